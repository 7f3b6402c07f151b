// The start and due date of a milestone, task or subtask, each kept within
// the parent's dates, the due date also not before the chosen start.
import { format } from "date-fns";
import { CalendarDays } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { Modal } from "../../../../ui/dialogs/modal";
import { DatePicker } from "../../../../ui/pickers/date-picker";
import { parseIsoDay } from "../../../../ui/pickers/calendar-math";
import { dateLocale } from "../../../../lib/date-locale";
import { toast } from "../../../../ui/toast/toast-store";
import { dateLimits, datesBody, dayOf, mayChangeDates, startAfterDue, type DateBounds, type DatedKind } from "./date-edits";
import { EditDialogFooter } from "./edit-dialog-footer";
import { failureText, useWorkItemUpdate } from "./work-item-update";
import { LabelledField } from "../../../../ui/selects/select-field";

export type DatesTarget = {
  kind: DatedKind;
  id: string;
  title: string;
  start_date?: string | null;
  due_date?: string | null;
  bounds: DateBounds;
};

export type DatesDialogProps = {
  target: DatesTarget | null;
  readOnly: boolean;
  readOnlyMilestones: boolean;
  onClose: () => void;
};

const PARENT_WORD: Record<DatedKind, string> = {
  subtask: "entityTaskWord",
  task: "entityMilestoneWord",
  milestone: "entityProjectWord",
};

export function DatesDialog(props: DatesDialogProps) {
  if (!props.target) return null;
  return <OpenDatesDialog key={`${props.target.kind}:${props.target.id}`} {...props} target={props.target} />;
}

function boundText(value: string | null | undefined): string {
  const day = parseIsoDay(dayOf(value));
  return day ? format(day, "MMM d, yyyy", { locale: dateLocale() }) : "—";
}

function OpenDatesDialog({ target, readOnly, readOnlyMilestones, onClose }: DatesDialogProps & { target: DatesTarget }) {
  const { t } = useTranslation(["projects", "common"]);
  const [start, setStart] = useState(dayOf(target.start_date));
  const [due, setDue] = useState(dayOf(target.due_date));
  const { update, pending } = useWorkItemUpdate();
  const limits = dateLimits(target.bounds, start);
  const conflict = startAfterDue(start, due);

  const save = async () => {
    if (pending || conflict || !mayChangeDates(target.kind, { readOnly, readOnlyMilestones })) return;
    try {
      await update(target.kind, target.id, datesBody(start, due));
      toast.success(t("projects:datesUpdatedToast"));
      onClose();
    } catch (error) {
      toast.error(failureText(error, t("projects:failedToUpdateDatesToast")));
    }
  };

  const startId = `dates-start-${target.id}`;
  const dueId = `dates-due-${target.id}`;
  return (
    <Modal
      open
      size="sm"
      onClose={onClose}
      title={t("projects:datesDialogTitle", { title: target.title })}
      footer={<EditDialogFooter pending={pending} blocked={conflict} onCancel={onClose} onSave={() => void save()} />}
    >
      <div className="flex flex-col gap-4">
        {target.bounds ? (
          <p className="flex items-center gap-2 text-xs text-muted-foreground">
            <CalendarDays aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
            <span>
              {`${t(`projects:${PARENT_WORD[target.kind]}`)} ${t("projects:datesColonText")} ${boundText(target.bounds.start)} → ${boundText(target.bounds.due)}`}
            </span>
          </p>
        ) : null}
        <div className="grid grid-cols-2 gap-3">
          <LabelledField id={startId} label={t("projects:startDateLabel")}>
            {({ id }) => <DatePicker id={id} value={start} onChange={setStart} min={limits.startMin} max={limits.startMax} placeholder={t("projects:startDateLabel")} />}
          </LabelledField>
          <LabelledField id={dueId} label={t("projects:dueDateLabel")}>
            {({ id }) => <DatePicker id={id} value={due} onChange={setDue} min={limits.dueMin} max={limits.dueMax} placeholder={t("projects:dueDateLabel")} invalid={conflict} />}
          </LabelledField>
        </div>
        {conflict ? (
          <p role="alert" className="text-sm text-destructive">
            {t("projects:startDateCannotBeAfterDueDate")}
          </p>
        ) : null}
      </div>
    </Modal>
  );
}
