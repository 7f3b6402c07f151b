// The notes below the assignment's choices (existing shifts that will be
// replaced, approved leave that will be removed) and the question of what
// to do with existing shifts.
import { AlertTriangle, Palmtree } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import type { DaysOfEmployee } from "./assign-rules";

export type AssignWarningsProps = {
  existing: readonly DaysOfEmployee[];
  conflicts: readonly DaysOfEmployee[];
  acknowledged: boolean;
  onAcknowledge: (on: boolean) => void;
};

export function AssignWarnings({ existing, conflicts, acknowledged, onAcknowledge }: AssignWarningsProps) {
  const { t } = useTranslation("shifts");
  const dates = (note: DaysOfEmployee) => ({ name: note.name, dates: note.dates.join(", ") });
  return (
    <>
      {existing.length > 0 ? (
        <DaysNote testId="existing-shifts-note" frame="border-amber/40 bg-amber/10" icon={<AlertTriangle aria-hidden="true" className="h-4 w-4 text-amber" />} title={t("existingShiftsTitle")} notes={existing} line={(note) => t("alreadyHasShiftsOn", dates(note))} />
      ) : null}
      {conflicts.length > 0 ? (
        <DaysNote testId="leave-conflict-note" frame="border-rose/40 bg-rose/10" icon={<Palmtree aria-hidden="true" className="h-4 w-4 text-rose" />} title={t("leaveWillBeRemoved")} notes={conflicts} line={(note) => t("leaveWillBeRemovedDesc", dates(note))}>
          <label className="mt-2 flex items-center gap-2 text-foreground">
            <input type="checkbox" checked={acknowledged} onChange={(e) => onAcknowledge(e.target.checked)} />
            {t("schedulingConflictAck")}
          </label>
        </DaysNote>
      ) : null}
    </>
  );
}

type DaysNoteProps = { testId: string; frame: string; icon: ReactNode; title: string; notes: readonly DaysOfEmployee[]; line: (note: DaysOfEmployee) => string; children?: ReactNode };

// One note: a title, then a line per person naming the days it concerns.
function DaysNote({ testId, frame, icon, title, notes, line, children }: DaysNoteProps) {
  return (
    <div role="note" data-testid={testId} className={cn("rounded-md border px-3 py-2 text-sm", frame)}>
      <p className="flex items-center gap-2 font-medium text-foreground">
        {icon}
        {title}
      </p>
      {notes.map((note) => (
        <p key={note.employeeId} className="mt-1 text-muted-foreground">
          {line(note)}
        </p>
      ))}
      {children}
    </div>
  );
}

export type ExistingShiftsChoiceProps = { open: boolean; count: number; onReplace: () => void; onAlongside: () => void; onCancel: () => void };

export function ExistingShiftsChoice({ open, count, onReplace, onAlongside, onCancel }: ExistingShiftsChoiceProps) {
  const { t } = useTranslation(["shifts", "common"]);
  return (
    <Modal
      open={open}
      size="sm"
      onClose={onCancel}
      title={t("existingShiftsFoundTitle")}
      footer={
        <div className="flex flex-wrap justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={onCancel}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonSecondary} onClick={onAlongside}>
            {t("addAlongsideExisting")}
          </button>
          <button type="button" className={buttonPrimary} onClick={onReplace}>
            {t("replaceExistingShifts")}
          </button>
        </div>
      }
    >
      <p className="text-sm text-muted-foreground">{t("existingShiftsFoundDesc", { count })}</p>
    </Modal>
  );
}
