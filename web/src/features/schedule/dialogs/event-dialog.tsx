// Creating or editing a calendar event: kind, time, repeat, who it is for,
// with the overlaps against the employee's day checked while typing. The
// dialog stays open until the page reports the save went through, so a
// failed save keeps everything typed.
import { format, parseISO } from "date-fns";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatDuration } from "../../../lib/format-duration";
import type { ScheduleEntry, ShiftBand } from "../entries";
import {
  blocks,
  clockText,
  durationHours,
  endForKind,
  endForPreset,
  endKeepingLength,
  findConflicts,
  overlappingBreaks,
  parseClock,
  type EditableKind,
  type EventFormValues,
} from "../event-rules";
import { parseRRule, type RecurrenceRule, type RecurrenceScope } from "../recurrence";
import { eventKindStyle } from "../grids/event-kinds";
import { useScheduleContext } from "../schedule-context";
import { BreakSplitDialog } from "./break-split-dialog";
import { EventEmployeeField } from "./event-employee-field";
import { ParticipantPicker } from "./participant-picker";
import { ProjectLinkField } from "./project-link-field";
import { QuarterHourTimeSelect } from "./quarter-hour-time-select";
import { RecurrenceEditor } from "./recurrence-editor";
import { RecurrenceScopeDialog } from "./recurrence-scope-dialog";
import { BreakPresets, KindTiles, labelClass, MeetingFormatField, OverlapNotices } from "./event-dialog-sections";

export type EventDialogValues = EventFormValues & { recurrence?: RecurrenceRule; scope?: RecurrenceScope };

// What the page's save handler gives back: whether everything was saved.
export type EventSave = (id: string | undefined, values: EventDialogValues) => Promise<boolean>;
// `created` holds the events earlier split tries of this dialog made, for
// the handler to reuse rather than make again.
export type EventSplit = (
  id: string | undefined,
  values: EventDialogValues,
  blocks: Array<{ startTime: string; endTime: string }>,
  created: string[],
) => Promise<boolean>;

export type EventDialogProps = {
  event?: ScheduleEntry;
  prefillDate?: string;
  prefillEmployeeId?: string;
  onClose: () => void;
  onSave: EventSave;
  onSplit: EventSplit;
  shiftBands: readonly ShiftBand[];
  allEvents: readonly ScheduleEntry[];
};


const PLACEHOLDERS: Record<string, string> = {
  task: "formPlaceholderTask",
  break: "formPlaceholderBreak",
  meeting: "formPlaceholderMeeting",
  training: "formPlaceholderTraining",
  other: "formPlaceholderOther",
};

const todayText = () => format(new Date(), "yyyy-MM-dd");

function initialValues(event: ScheduleEntry | undefined, prefillDate: string | undefined, employeeId: string): EventDialogValues {
  if (!event) {
    return {
      title: "",
      description: "",
      date: prefillDate || todayText(),
      startTime: "09:00",
      endTime: "10:00",
      type: "meeting",
      location: "",
      participants: [],
      employeeId,
      meetingFormat: "discussion",
    };
  }
  const format = event.meetingFormat === "standup" || event.meetingFormat === "planning" ? event.meetingFormat : "discussion";
  return {
    title: event.title,
    description: event.description,
    date: event.date,
    startTime: clockText(event.startHour, event.startMinute),
    endTime: clockText(event.endHour, event.endMinute),
    type: event.type,
    location: event.location ?? "",
    participants: (event.participants ?? []).filter((p) => p !== event.employeeId),
    employeeId: event.employeeId,
    meetingFormat: format,
    recurrence: parseRRule(event.rrule),
  };
}

export function EventDialog({ event, prefillDate, prefillEmployeeId, onClose, onSave, onSplit, shiftBands, allEvents }: EventDialogProps) {
  const { t } = useTranslation("schedule");
  const { currentUserId, canEditEvents, canManageEmployee } = useScheduleContext();
  const [values, setValues] = useState<EventDialogValues>(() =>
    initialValues(event, prefillDate, prefillEmployeeId && canManageEmployee(prefillEmployeeId) ? prefillEmployeeId : currentUserId),
  );
  const [titleFilled, setTitleFilled] = useState(false);
  const [asking, setAsking] = useState<null | "scope" | "split">(null);
  const [saving, setSaving] = useState(false);
  const splitCreated = useRef<string[]>([]);
  const set = (patch: Partial<EventDialogValues>) => setValues((v) => ({ ...v, ...patch }));

  const kind = values.type;
  const employeeId = values.employeeId || currentUserId;
  const times = { date: values.date, startTime: values.startTime, endTime: values.endTime, employeeId };
  const breaks = kind === "break" ? [] : overlappingBreaks(times, shiftBands);
  const conflicts = findConflicts({ ...times, type: kind }, allEvents, event?.id);
  const blocked = blocks(conflicts);
  const hours = durationHours(values.startTime, values.endTime);
  const day = parseISO(values.date);
  const [sh, sm] = parseClock(values.startTime, "09:00");
  const start = new Date(day.getFullYear(), day.getMonth(), day.getDate(), sh, sm);
  const repeating = Boolean(event && (event.recurring || event.id.includes("@")));
  const withPeople = kind === "meeting" || kind === "training";

  const changeKind = (next: EditableKind) => {
    const patch: Partial<EventDialogValues> = { type: next, endTime: endForKind(values.startTime, next) };
    if (next !== "task") Object.assign(patch, { projectId: undefined, taskId: undefined, subtaskId: undefined });
    if (next !== "meeting" && next !== "training") Object.assign(patch, { location: "", participants: [] });
    if (titleFilled) {
      patch.title = "";
      setTitleFilled(false);
    }
    set(patch);
  };

  const save = async (scope?: RecurrenceScope) => {
    setAsking(null);
    setSaving(true);
    const ok = await onSave(event?.id, scope ? { ...values, scope } : values);
    setSaving(false);
    if (ok) onClose();
  };

  const proceed = () => {
    if (repeating) setAsking("scope");
    else void save();
  };

  const onSubmit = () => {
    if (!values.title.trim()) return;
    if (breaks.length) {
      setAsking("split");
      return;
    }
    proceed();
  };

  const split = async (blocksOut: Array<{ startTime: string; endTime: string }>) => {
    setAsking(null);
    setSaving(true);
    const ok = await onSplit(event?.id, values, blocksOut, splitCreated.current);
    setSaving(false);
    if (ok) onClose();
  };

  const kindLabel = t(eventKindStyle(kind).labelKey);
  const durationText = formatDuration(hours);

  const footer = (
    <div className="flex w-full items-center justify-between gap-3">
      <span className="text-sm text-muted-foreground">
        {kindLabel} · {durationText} · {format(day, "MMM d", { locale: dateLocale() })}
      </span>
      <div className="flex gap-2">
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("common:cancel")}
        </button>
        <button type="button" className={buttonPrimary} disabled={!values.title.trim() || blocked || saving} onClick={onSubmit}>
          {t(event ? "common:save" : "common:create")}
        </button>
      </div>
    </div>
  );

  return (
    <>
      <Modal
        open
        onClose={onClose}
        size="xl"
        className="max-w-[672px]"
        title={t(event ? "editEvent" : "newEvent")}
        description={format(day, "EEEE, MMMM d, yyyy", { locale: dateLocale() })}
        footer={footer}
      >
        <div className="flex flex-col gap-4">
          <KindTiles kind={kind} onChange={changeKind} />

          {kind === "break" && (
            <BreakPresets
              title={values.title}
              onPick={(preset) => {
                set({ title: preset.label, endTime: endForPreset(values.startTime, preset.minutes) });
                setTitleFilled(true);
              }}
            />
          )}

          {kind === "task" && (
            <ProjectLinkField
              value={{ projectId: values.projectId, taskId: values.taskId, subtaskId: values.subtaskId }}
              onChange={(link, title) => {
                const patch: Partial<EventDialogValues> = { projectId: link.projectId, taskId: link.taskId, subtaskId: link.subtaskId };
                if (typeof title === "string") {
                  patch.title = title;
                  setTitleFilled(true);
                } else if (title === null && titleFilled) {
                  patch.title = "";
                  setTitleFilled(false);
                }
                set(patch);
              }}
            />
          )}

          <label className="flex flex-col gap-1">
            <span className={labelClass}>{t("formTitle")}</span>
            <input
              className={field}
              autoFocus={kind !== "task"}
              placeholder={t(PLACEHOLDERS[kind] ?? "formPlaceholderOther")}
              value={values.title}
              onChange={(e) => {
                set({ title: e.target.value });
                setTitleFilled(false);
              }}
            />
          </label>

          <div className="flex flex-col gap-1">
            <span className={labelClass}>{t("formWhen")}</span>
            <div className="flex flex-wrap items-end gap-3">
              <DatePicker className="w-48" value={values.date} clearable={false} onChange={(date) => date && set({ date })} />
              <QuarterHourTimeSelect label={t("formStart")} value={values.startTime} onChange={(startTime) => set({ startTime, endTime: endKeepingLength(values.startTime, values.endTime, startTime) })} />
              <QuarterHourTimeSelect label={t("formEnd")} value={values.endTime} onChange={(endTime) => set({ endTime })} />
              <span className="pb-2 text-sm text-muted-foreground" data-testid="event-duration">
                {durationText}
              </span>
            </div>
          </div>

          <RecurrenceEditor value={values.recurrence} onChange={(recurrence) => set({ recurrence })} start={start} labelClass={labelClass} />

          <OverlapNotices breaks={breaks} conflicts={conflicts} blocked={blocked} />

          {kind === "meeting" && <MeetingFormatField value={values.meetingFormat} onChange={(meetingFormat) => set({ meetingFormat })} />}

          {withPeople && (
            <>
              <label className="flex flex-col gap-1">
                <span className={labelClass}>{t("formLocation")}</span>
                <input className={field} placeholder={t("locationPlaceholder")} value={values.location} onChange={(e) => set({ location: e.target.value })} />
              </label>
              <ParticipantPicker
                label={t("formParticipants")}
                value={values.participants}
                excludeId={employeeId}
                onChange={(participants) => set({ participants })}
              />
            </>
          )}

          {canEditEvents ? (
            <div className="flex flex-col gap-1">
              <span className={labelClass}>{t("formEmployee")}</span>
              <EventEmployeeField
                value={employeeId}
                onChange={(id) => set({ employeeId: id, participants: values.participants.filter((p) => p !== id) })}
              />
            </div>
          ) : (
            <div className="flex flex-col gap-1">
              <span className={labelClass}>{t("formEmployee")}</span>
              <span className="text-sm text-muted-foreground">{t("forYourselfText")}</span>
            </div>
          )}

          <label className="flex flex-col gap-1">
            <span className={labelClass}>{t("formNotes")}</span>
            <textarea
              className={cn(field, "h-auto py-2")}
              rows={2}
              placeholder={t("notesPlaceholder")}
              value={values.description}
              onChange={(e) => set({ description: e.target.value })}
            />
          </label>
        </div>
      </Modal>
      <RecurrenceScopeDialog open={asking === "scope"} mode="edit" onPick={(scope) => void save(scope)} onClose={() => setAsking(null)} />
      {asking === "split" && (
        <BreakSplitDialog
          startTime={values.startTime}
          endTime={values.endTime}
          breaks={breaks}
          onSplit={(b) => void split(b)}
          onKeep={proceed}
          onClose={() => setAsking(null)}
        />
      )}
    </>
  );
}
