// The fields of a shift in edit mode: status, start and end, the timeline of
// work and breaks, the breaks, the notes and the net hours they give.
import { useTranslation } from "react-i18next";

import { formatDuration } from "../../../lib/format-duration";
import { field } from "../../../ui/design/recipes";
import { LabelledField } from "../../../ui/selects/select-field";
import { Select } from "../../../ui/selects/select";
import { buildShiftSegments, type ShiftBreak } from "../breaks";
import { shiftColorStyle } from "../shift-colors";
import { ShiftTimePicker } from "../shift-time-picker";
import { ShiftTimelineBar } from "../shift-timeline-bar";
import { BreaksEditor } from "../breaks-editor";
import { editedHours, SHIFT_STATUSES, STATUS_LABEL_KEY, withAddedBreak } from "./shift-changes";

export type ShiftEdit = { status: string; start_time: string; end_time: string; breaks: ShiftBreak[]; notes: string };

export type ShiftDetailFormProps = { edit: ShiftEdit; color: string; onChange: (edit: ShiftEdit) => void };

export function ShiftDetailForm({ edit, color, onChange }: ShiftDetailFormProps) {
  const { t } = useTranslation("shifts");
  const set = (patch: Partial<ShiftEdit>) => onChange({ ...edit, ...patch });
  const hours = editedHours(edit.start_time, edit.end_time, edit.breaks);
  const { segments } = buildShiftSegments(edit.start_time, edit.end_time, edit.breaks, t);
  const statuses = [...SHIFT_STATUSES, ...(SHIFT_STATUSES.includes(edit.status as (typeof SHIFT_STATUSES)[number]) ? [] : [edit.status])].map((s) => ({ value: s, label: STATUS_LABEL_KEY[s] ? t(STATUS_LABEL_KEY[s]) : s }));

  return (
    <div className="flex flex-col gap-4" data-testid="shift-detail-form">
      <LabelledField label={t("shiftDetailStatus")}>{({ id }) => <Select id={id} value={edit.status} options={statuses} onChange={(status) => set({ status })} />}</LabelledField>
      <div className="grid grid-cols-2 gap-3">
        <div className="flex flex-col gap-1.5">
          <span className="text-sm font-medium text-foreground">{t("shiftDetailStart")}</span>
          <ShiftTimePicker className="w-full" aria-label={t("shiftDetailStart")} value={edit.start_time} onChange={(start_time) => set({ start_time })} />
        </div>
        <div className="flex flex-col gap-1.5">
          <span className="text-sm font-medium text-foreground">{t("shiftDetailEnd")}</span>
          <ShiftTimePicker className="w-full" aria-label={t("shiftDetailEnd")} value={edit.end_time} onChange={(end_time) => set({ end_time })} />
        </div>
      </div>
      {hours.gross > 0 ? <ShiftTimelineBar segments={segments} grossHours={hours.gross} colorObj={shiftColorStyle(color)} startTime={edit.start_time} endTime={edit.end_time} /> : null}
      <BreaksEditor
        breaks={edit.breaks}
        onAdd={() => set({ breaks: withAddedBreak(edit.breaks, edit.start_time, edit.end_time) })}
        onChangeBreak={(index, change) => set({ breaks: edit.breaks.map((b, at) => (at === index ? { ...b, ...change } : b)) })}
        onRemove={(index) => set({ breaks: edit.breaks.filter((_, at) => at !== index) })}
      />
      <LabelledField label={t("shiftDetailNotesLabel")}>
        {({ id }) => <textarea id={id} rows={3} className={`${field} h-auto py-2`} value={edit.notes} onChange={(e) => set({ notes: e.target.value })} />}
      </LabelledField>
      <p className="text-sm text-muted-foreground">
        {t("shiftDetailNetHoursLabel")} <span className="font-semibold text-foreground tabular-nums" data-testid="edited-net-hours">{formatDuration(hours.net)}</span>
      </p>
    </div>
  );
}
