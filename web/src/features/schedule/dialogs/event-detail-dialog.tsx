// One calendar item: what, when, for whom, who takes part and how it
// repeats, with what the user may do to it: delete (asking which occurrences
// for a repeating event), remove oneself from a colleague's event, open the
// meeting room, or change a shift's break in place.
import { format, parseISO } from "date-fns";
import { Pencil, Repeat, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { buttonDanger, buttonPrimary, buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { ShiftTimePicker } from "../../../domains/shifts/shift-time-picker";
import { dateLocale } from "../../../lib/date-locale";
import { formatHoursMinutes } from "../../../lib/format-duration";
import { meetingOccurrencePath } from "../../../domains/schedule/meeting-keys";
import type { ScheduleEntry } from "../entries";
import { clockText, detailRights, type BreakValues } from "../event-rules";
import { hoursSpan } from "../layout";
import { describeRecurrence, parseRRule, type RecurrenceScope } from "../recurrence";
import { formatTimeRange, isWeekend } from "../time-format";
import { eventKindStyle, tint } from "../grids/event-kinds";
import { PersonAvatar, useEntryTitle } from "../grids/grid-parts";
import { useScheduleContext } from "../schedule-context";
import { RecurrenceScopeDialog } from "./recurrence-scope-dialog";

export type EventDetailDialogProps = {
  event: ScheduleEntry;
  onClose: () => void;
  onEdit: () => void;
  onDelete: (id: string, scope?: RecurrenceScope) => void;
  onRemoveSelf: (entry: ScheduleEntry) => void;
  onSaveBreak: (entry: ScheduleEntry, values: BreakValues) => Promise<void>;
  onDeleteBreak: (entry: ScheduleEntry) => void;
};

const BREAK_LABELS = [
  ["Lunch", "shifts:breakLunch"],
  ["Rest", "shifts:breakRest"],
  ["Break", "schedule:eventBreak"],
] as const;
const BREAK_MINUTES = [10, 15, 20, 30, 45, 60];

function breakMinutes(entry: ScheduleEntry): number {
  let minutes = entry.endHour * 60 + entry.endMinute - (entry.startHour * 60 + entry.startMinute);
  if (minutes <= 0) minutes += 1440;
  return minutes;
}

export function EventDetailDialog({ event, onClose, onEdit, onDelete, onRemoveSelf, onSaveBreak, onDeleteBreak }: EventDetailDialogProps) {
  const { t } = useTranslation("schedule");
  const navigate = useNavigate();
  const { currentUserId, canEditEvents, canManageEmployee, allEmployees } = useScheduleContext();
  const title = useEntryTitle();
  const [confirm, setConfirm] = useState<"delete" | "leave" | null>(null);
  const [scopeOpen, setScopeOpen] = useState(false);
  const [editingBreak, setEditingBreak] = useState(false);
  const [breakValues, setBreakValues] = useState<BreakValues>(() => ({
    label: event.title || "Break",
    start_time: clockText(event.startHour, event.startMinute),
    duration_minutes: breakMinutes(event),
  }));
  const [saving, setSaving] = useState(false);

  const kind = eventKindStyle(event.type);
  const rights = detailRights(event, currentUserId, canEditEvents, canManageEmployee);
  const fixedKind = ["shift", "time-off", "break"].includes(event.type);
  const [start, end] = hoursSpan(event);
  const length = end - start;
  const day = parseISO(event.date);
  const rule = event.recurring ? parseRRule(event.rrule) : undefined;
  const ruleStart = event.occurrenceStart ? new Date(event.occurrenceStart) : day;
  const nameOf = (id: string) => allEmployees.find((e) => e.id === id)?.name ?? id;
  const meetingRoom = (event.type === "meeting" || event.type === "training") && event.seriesId && event.occurrenceStart && (rights.own || rights.guest);
  const showDelete = rights.mayChange && !rights.plainGuest && !fixedKind;
  const showLeave = rights.plainGuest;

  const close = () => onClose();
  const remove = () => {
    if (event.recurring) {
      setScopeOpen(true);
      return;
    }
    onDelete(event.id);
    close();
  };

  const footer = editingBreak ? (
    <div className="flex w-full items-center gap-2">
      {confirm === "delete" ? (
        <>
          <span className="text-sm text-foreground">{t("deleteEventConfirm")}</span>
          <button type="button" className={buttonDanger} onClick={() => { onDeleteBreak(event); close(); }}>
            {t("common:delete")}
          </button>
          <button type="button" className={buttonSecondary} onClick={() => setConfirm(null)}>
            {t("common:cancel")}
          </button>
        </>
      ) : (
        <button type="button" className={buttonDanger} onClick={() => setConfirm("delete")}>
          {t("common:delete")}
        </button>
      )}
      <span className="flex-1" />
      <button type="button" className={buttonSecondary} onClick={() => setEditingBreak(false)}>
        {t("common:cancel")}
      </button>
      <button
        type="button"
        className={buttonPrimary}
        disabled={saving}
        onClick={async () => {
          setSaving(true);
          try {
            await onSaveBreak(event, breakValues);
            close();
          } finally {
            setSaving(false);
          }
        }}
      >
        {t("common:save")}
      </button>
    </div>
  ) : showDelete || showLeave ? (
    <div className="flex w-full items-center gap-2">
      {showDelete ? (
        confirm === "delete" ? (
          <>
            <span className="text-sm text-foreground">{t("deleteEventConfirm")}</span>
            <button type="button" className={buttonDanger} onClick={() => { onDelete(event.id); close(); }}>
              {t("common:delete")}
            </button>
            <button type="button" className={buttonSecondary} onClick={() => setConfirm(null)}>
              {t("common:cancel")}
            </button>
          </>
        ) : (
          <button type="button" className={buttonDanger} onClick={() => (event.recurring ? remove() : setConfirm("delete"))}>
            {t("common:delete")}
          </button>
        )
      ) : null}
      <span className="flex-1" />
      {showLeave ? (
        confirm === "leave" ? (
          <>
            <span className="text-sm text-foreground">{t("removeFromCalendarConfirm")}</span>
            <button type="button" className={buttonDanger} onClick={() => { onRemoveSelf(event); close(); }}>
              {t("common:remove")}
            </button>
            <button type="button" className={buttonSecondary} onClick={() => setConfirm(null)}>
              {t("common:cancel")}
            </button>
          </>
        ) : (
          <button type="button" className={buttonSecondary} onClick={() => setConfirm("leave")}>
            {t("leaveEventBtn")}
          </button>
        )
      ) : null}
    </div>
  ) : undefined;

  const header = (
    <div className="flex items-start gap-3">
      <span aria-hidden="true" className="mt-1 h-10 w-1.5 shrink-0 rounded" style={{ backgroundColor: kind.color }} />
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-2">
          <h2 className="text-lg font-semibold text-foreground">{editingBreak ? t("editBreak") : title(event)}</h2>
          <span className="rounded px-1.5 py-0.5 text-xs" style={{ backgroundColor: tint(kind.color, 0.15), color: kind.color }}>
            {t(kind.labelKey)}
          </span>
        </div>
        <p className="flex items-center gap-2 text-sm text-muted-foreground">
          {format(day, "EEEE, MMM d, yyyy", { locale: dateLocale() })}
          {isWeekend(day) ? <span className="rounded bg-idle/15 px-1.5 text-xs text-idle">{t("weekendBadge")}</span> : null}
        </p>
      </div>
      {!fixedKind && rights.mayChange && !rights.plainGuest ? (
        <button type="button" className={iconButton} aria-label={t("editEvent")} onClick={onEdit}>
          <Pencil className="h-4 w-4" />
        </button>
      ) : null}
      {event.type === "break" && rights.mayChange && !editingBreak ? (
        <button type="button" className={iconButton} aria-label={t("editBreak")} title={t("editBreak")} onClick={() => setEditingBreak(true)}>
          <Pencil className="h-4 w-4" />
        </button>
      ) : null}
      <button type="button" className={iconButton} aria-label={t("common:close")} onClick={close}>
        <X className="h-4 w-4" />
      </button>
    </div>
  );

  return (
    <>
      <Modal open onClose={close} size="md" header={header} footer={footer}>
        {editingBreak ? (
          <div className="grid grid-cols-3 gap-3 text-sm">
            <label className="flex flex-col gap-1">
              <span className="text-muted-foreground">{t("breakLabel")}</span>
              <select className="rounded-md border border-border bg-card px-2 py-1.5" value={breakValues.label} onChange={(e) => setBreakValues((v) => ({ ...v, label: e.target.value }))}>
                {BREAK_LABELS.map(([value, key]) => (
                  <option key={value} value={value}>
                    {t(key)}
                  </option>
                ))}
              </select>
            </label>
            <div className="flex flex-col gap-1">
              <span className="text-muted-foreground">{t("breakStart")}</span>
              <ShiftTimePicker aria-label={t("breakStart")} value={breakValues.start_time} onChange={(start_time) => setBreakValues((v) => ({ ...v, start_time }))} />
            </div>
            <label className="flex flex-col gap-1">
              <span className="text-muted-foreground">{t("breakDuration")}</span>
              <select className="rounded-md border border-border bg-card px-2 py-1.5" value={breakValues.duration_minutes} onChange={(e) => setBreakValues((v) => ({ ...v, duration_minutes: Number(e.target.value) }))}>
                {[...new Set([...BREAK_MINUTES, breakValues.duration_minutes])].sort((a, b) => a - b).map((m) => (
                  <option key={m} value={m}>{`${m} min`}</option>
                ))}
              </select>
            </label>
          </div>
        ) : (
          <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-2 text-sm">
            <dt className="text-muted-foreground">{t("eventPopoverTime")}</dt>
            <dd className="text-foreground">{formatTimeRange(event.startHour, event.startMinute, event.endHour, event.endMinute)}</dd>
            <dt className="text-muted-foreground">{t("eventPopoverDuration")}</dt>
            <dd className="text-foreground">{formatHoursMinutes(Math.floor(length), Math.round((length % 1) * 60))}</dd>
            <dt className="text-muted-foreground">{t("eventPopoverEmployee")}</dt>
            <dd className="flex items-center gap-2 text-foreground">
              <PersonAvatar name={event.employeeName} size="sm" />
              {event.employeeName}
            </dd>
            {event.location ? (
              <>
                <dt className="text-muted-foreground">{t("eventPopoverLocation")}</dt>
                <dd className="text-foreground">{event.location}</dd>
              </>
            ) : null}
            {event.description ? (
              <>
                <dt className="text-muted-foreground">{t("common:description")}</dt>
                <dd className="space-y-1 text-foreground">
                  {event.description.split(/\n+/).map((p, i) => (
                    <p key={i}>{p}</p>
                  ))}
                </dd>
              </>
            ) : null}
            {rule ? (
              <dd className="col-span-2 flex items-center gap-2 text-muted-foreground">
                <Repeat aria-hidden="true" className="h-4 w-4" />
                {describeRecurrence(rule, ruleStart, t)}
              </dd>
            ) : null}
            {event.participants?.length ? (
              <div className="col-span-2 mt-2">
                <p className="mb-1 text-xs font-medium text-muted-foreground">{t("participantsCount", { count: event.participants.length })}</p>
                <ul className="flex flex-wrap gap-2">
                  {event.participants.map((id) => (
                    <li key={id} className="flex items-center gap-1.5 rounded-full bg-muted px-2 py-0.5 text-xs text-foreground">
                      <PersonAvatar name={nameOf(id)} size="sm" />
                      {nameOf(id)}
                    </li>
                  ))}
                </ul>
              </div>
            ) : null}
            {meetingRoom ? (
              <div className="col-span-2 mt-2">
                <button type="button" className={buttonSecondary} onClick={() => navigate(meetingOccurrencePath(event.seriesId ?? "", event.occurrenceStart ?? ""))}>
                  {t("openMeetingRoom")}
                </button>
              </div>
            ) : null}
            {event.type === "shift" ? <p className="col-span-2 text-muted-foreground">{t("shiftEntryHint")}</p> : null}
          </dl>
        )}
      </Modal>
      <RecurrenceScopeDialog
        open={scopeOpen}
        mode="delete"
        onClose={() => setScopeOpen(false)}
        onPick={(scope) => {
          setScopeOpen(false);
          onDelete(event.id, scope);
          close();
        }}
      />
    </>
  );
}
