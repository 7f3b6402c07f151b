// Which dialog of the schedule is open, the dialogs themselves, and the
// page's handlers behind them: deleting an event or one occurrence, leaving
// a colleague's event, and changing or removing a break of an assigned shift.
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { useUpdateAssignedShift } from "../../../api/resources/time/shifts";
import { useDeleteEvent, useLeaveEvent } from "../../../api/resources/time/events";
import type { ScheduleEntry, ShiftBand } from "../../../lib/schedule/entries";
import { rewriteShiftBreaks, type BreakValues } from "../../../lib/schedule/event-rules";
import { parseEventKey } from "../../../lib/schedule/recurrence";
import { sendWindowEvent } from "../../../lib/windows/window-events";
import { toast } from "../../../stores/toast-store";
import { DayDetailDialog } from "./day-detail-dialog";
import { EventDetailDialog } from "./event-detail-dialog";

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
  return null;
}
