// The notes below the assignment's choices (existing shifts that will be
// replaced, approved leave that will be removed) and the question of what
// to do with existing shifts.
import { AlertTriangle, Palmtree } from "lucide-react";
import { useTranslation } from "react-i18next";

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
  return (
    <>
      {existing.length > 0 ? (
        <div role="note" data-testid="existing-shifts-note" className="rounded-md border border-amber/40 bg-amber/10 px-3 py-2 text-sm">
          <p className="flex items-center gap-2 font-medium text-foreground">
            <AlertTriangle aria-hidden="true" className="h-4 w-4 text-amber" />
            {t("existingShiftsTitle")}
          </p>
          {existing.map((note) => (
            <p key={note.employeeId} className="mt-1 text-muted-foreground">
              {t("alreadyHasShiftsOn", { name: note.name, dates: note.dates.join(", ") })}
            </p>
          ))}
        </div>
      ) : null}
      {conflicts.length > 0 ? (
        <div role="note" data-testid="leave-conflict-note" className="rounded-md border border-rose/40 bg-rose/10 px-3 py-2 text-sm">
          <p className="flex items-center gap-2 font-medium text-foreground">
            <Palmtree aria-hidden="true" className="h-4 w-4 text-rose" />
            {t("leaveWillBeRemoved")}
          </p>
          {conflicts.map((note) => (
            <p key={note.employeeId} className="mt-1 text-muted-foreground">
              {t("leaveWillBeRemovedDesc", { name: note.name, dates: note.dates.join(", ") })}
            </p>
          ))}
          <label className="mt-2 flex items-center gap-2 text-foreground">
            <input type="checkbox" checked={acknowledged} onChange={(e) => onAcknowledge(e.target.checked)} />
            {t("schedulingConflictAck")}
          </label>
        </div>
      ) : null}
    </>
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
