// Which dialog of the schedule is open, the dialogs themselves, and the
// page's handlers behind them: saving an event (a repeating one with its
// scope), deleting an event or one occurrence, leaving a colleague's event,
// and changing or removing a break of an assigned shift.
import { useTranslation } from "react-i18next";

import { errorMessage, isApiError } from "../../../api/api-error";
import { entityId } from "../../../api/records/identity";
import { useUpdateAssignedShift } from "../../../api/resources/time/shifts";
import { eventsApi, useCreateEvent, useDeleteEvent, useLeaveEvent, useUpdateEvent } from "../../../api/resources/time/events";
import type { ScheduleEntry, ShiftBand } from "../entries";
import { eventBody, eventMoments, repeatingEventPatch, rewriteShiftBreaks, splitSteps, type BreakValues, type EventBody } from "../event-rules";
import { buildRRule, parseEventKey } from "../recurrence";
import { sendWindowEvent } from "../../../windows/window-events";
import { toast } from "../../../ui/toast/toast-store";
import { DayDetailDialog } from "./day-detail-dialog";
import { EventDetailDialog } from "./event-detail-dialog";
import { EventDialog, type EventDialogValues } from "./event-dialog";
import { useScheduleContext } from "../schedule-context";

export type ScheduleDialog =
  | null
  | { kind: "event-detail"; entry: ScheduleEntry }
  | { kind: "day-detail"; date: string; employeeId: string }
  | { kind: "event-create"; date?: string; employeeId?: string }
  | { kind: "event-edit"; entry: ScheduleEntry };

export type ScheduleDialogsProps = {
  dialog: ScheduleDialog;
  setDialog: (dialog: ScheduleDialog) => void;
  entries: readonly ScheduleEntry[];
  bands: readonly ShiftBand[];
};

export function ScheduleDialogs({ dialog, setDialog, entries, bands }: ScheduleDialogsProps) {
  const { t } = useTranslation("schedule");
  const deleteEvent = useDeleteEvent();
  const leaveEvent = useLeaveEvent();
  const updateShift = useUpdateAssignedShift();
  const createEvent = useCreateEvent();
  const updateEvent = useUpdateEvent();
  const { currentUserId, canEditEvents } = useScheduleContext();

  const saveFailed = (error: unknown, editing: boolean) => {
    const data = isApiError(error) ? error.data : undefined;
    const code = data && typeof data === "object" ? (data as { code?: unknown }).code : undefined;
    if (code === "SHIFTS_NOT_READY") toast.error(t("shifts:errorShiftsNotReady"));
    else if (code === "EVENT_RECURRENCE_INVALID") toast.error(t("recurrenceInvalid"));
    else toast.error(`${editing ? "Failed to update event: " : "Failed to create event: "}${errorMessage(error, "Unknown error")}`);
  };

  // Sends one event; true when the service took it. The edited entry is the
  // one the dialog was opened for.
  const sendEvent = async (edited: ScheduleEntry | undefined, values: EventDialogValues): Promise<boolean> => {
    const body = eventBody(values, { userId: currentUserId, canEditEvents }, !edited);
    if (body === "own-events-only") {
      toast.error(t("canOnlyCreateOwnEvents"));
      return false;
    }
    const timeZone = Intl.DateTimeFormat().resolvedOptions().timeZone;
    const { start, end } = eventMoments(values);
    const withRule = (b: EventBody): EventBody => (values.recurrence ? { ...b, recurrence: { rrule: buildRRule(values.recurrence, start), tz: timeZone } } : b);
    try {
      if (!edited) {
        await createEvent.mutateAsync(withRule(body));
        toast.success(t("eventCreated"));
        return true;
      }
      if (values.scope) {
        const { seriesId } = parseEventKey(edited.id);
        const series = values.scope === "all" ? await eventsApi.getById(seriesId) : undefined;
        const patch = repeatingEventPatch({
          body,
          entry: edited,
          scope: values.scope,
          editedRule: values.recurrence,
          newStart: start,
          newEnd: end,
          seriesStart: series?.start_date ? new Date(series.start_date) : undefined,
          timeZone,
        });
        await updateEvent.mutateAsync({ id: patch.seriesId, data: patch.body });
      } else {
        await updateEvent.mutateAsync({ id: parseEventKey(edited.id).seriesId, data: withRule(body) });
      }
      toast.success(t("eventUpdated"));
      return true;
    } catch (error) {
      saveFailed(error, Boolean(edited));
      return false;
    }
  };

  // One block of a split: created, or sent again to the event an earlier
  // try created for it. The new event's id, or null when it failed.
  const sendBlock = async (values: EventDialogValues, knownId: string | undefined): Promise<string | null> => {
    const body = eventBody(values, { userId: currentUserId, canEditEvents }, !knownId);
    if (body === "own-events-only") {
      toast.error(t("canOnlyCreateOwnEvents"));
      return null;
    }
    const { start } = eventMoments(values);
    const timeZone = Intl.DateTimeFormat().resolvedOptions().timeZone;
    const data = values.recurrence ? { ...body, recurrence: { rrule: buildRRule(values.recurrence, start), tz: timeZone } } : body;
    try {
      if (knownId) {
        await updateEvent.mutateAsync({ id: knownId, data });
        return knownId;
      }
      const saved = await createEvent.mutateAsync(data);
      return entityId(saved as { id?: string; _id?: string }) || "";
    } catch (error) {
      saveFailed(error, Boolean(knownId));
      return null;
    }
  };

  // Splitting an edited event moves the event itself to the first block, so
  // the original time is not left behind next to the new blocks; a repeating
  // event is split for this occurrence only. `created` lives as long as the
  // dialog: a try after a failure half-way updates the blocks made before
  // instead of making them twice.
  const splitEvent = async (edited: ScheduleEntry | undefined, values: EventDialogValues, parts: Array<{ startTime: string; endTime: string }>, created: string[]) => {
    const repeating = Boolean(edited && (edited.recurring || edited.id.includes("@")));
    if (parts.length === 0) return false;
    const { steps, surplus } = splitSteps(parts.length, Boolean(edited), created);
    for (const step of steps) {
      const part = parts[step.block]!;
      if (step.send === "edited") {
        if (!(await sendEvent(edited, { ...values, ...part, scope: repeating ? "this" : undefined }))) return false;
        continue;
      }
      const blockValues = { ...values, ...part, scope: undefined, recurrence: repeating ? undefined : values.recurrence };
      const id = await sendBlock(blockValues, step.send === "update" ? step.id : undefined);
      if (id === null) return false;
      created[step.slot] = id;
    }
    for (const id of surplus) {
      try {
        await deleteEvent.mutateAsync({ id });
      } catch (error) {
        saveFailed(error, true);
        return false;
      }
    }
    created.length = Math.min(created.length, steps.filter((s) => s.send !== "edited").length);
    // An edited event has said so already.
    if (!edited) toast.success(t("eventCreated"));
    return true;
  };

  const onDelete = (id: string, scope?: string) => {
    const { seriesId, occurrenceStart } = parseEventKey(id);
    deleteEvent.mutate(
      { id: seriesId, scope: scope ?? null, occurrenceStart: occurrenceStart ?? null },
      { onSuccess: () => toast.success(t("eventDeleted")), onError: () => toast.error(t("failedToDeleteEvent")) },
    );
  };

  const onRemoveSelf = (entry: ScheduleEntry) => {
    leaveEvent.mutate(entry.seriesId ?? entry.id, {
      onSuccess: () => toast.success(t("removedFromCalendar")),
      onError: () => toast.error(t("failedToUpdateEvent")),
    });
  };

  const writeBreaks = async (entry: ScheduleEntry, change: BreakValues | "delete") => {
    const band = entry.sourceShiftId ? bands.find((b) => b.id === entry.sourceShiftId) : undefined;
    if (!band) return;
    try {
      await updateShift.mutateAsync({ id: band.id, data: rewriteShiftBreaks(band, entry, change) });
      toast.success(t("shifts:shiftUpdated"));
      // The timer window re-reads the shifts for its work context.
      sendWindowEvent("shifts-changed", null);
    } catch (error) {
      toast.error(`${t("failedToUpdateEvent")}: ${errorMessage(error, "Unknown error")}`);
    }
  };

  if (!dialog) return null;
  if (dialog.kind === "event-detail") {
    // The newest copy of the entry, or the clicked one when it is gone.
    const entry = entries.find((e) => e.id === dialog.entry.id) ?? dialog.entry;
    return (
      <EventDetailDialog
        key={entry.id}
        event={entry}
        onClose={() => setDialog(null)}
        onEdit={() => setDialog({ kind: "event-edit", entry })}
        onDelete={onDelete}
        onRemoveSelf={onRemoveSelf}
        onSaveBreak={(e, values) => writeBreaks(e, values)}
        onDeleteBreak={(e) => void writeBreaks(e, "delete")}
      />
    );
  }
  if (dialog.kind === "day-detail") {
    return (
      <DayDetailDialog
        date={dialog.date}
        employeeId={dialog.employeeId}
        events={entries}
        shiftBands={bands}
        onClose={() => setDialog(null)}
        onEventClick={(entry) => setDialog({ kind: "event-detail", entry })}
        onNewEvent={(date, employeeId) => setDialog({ kind: "event-create", date, employeeId })}
      />
    );
  }
  if (dialog.kind === "event-create" || dialog.kind === "event-edit") {
    const edited = dialog.kind === "event-edit" ? dialog.entry : undefined;
    return (
      <EventDialog
        event={edited}
        prefillDate={dialog.kind === "event-create" ? dialog.date : undefined}
        prefillEmployeeId={dialog.kind === "event-create" ? dialog.employeeId : undefined}
        shiftBands={bands}
        allEvents={entries}
        onClose={() => setDialog(null)}
        onSave={(_id, values) => sendEvent(edited, values)}
        onSplit={(_id, values, parts, created) => splitEvent(edited, values, parts, created)}
      />
    );
  }
  return null;
}
