// Which dialog of the schedule is open, and the dialogs themselves.
import type { ScheduleEntry, ShiftBand } from "../../../lib/schedule/entries";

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

export function ScheduleDialogs(_props: ScheduleDialogsProps) {
  return null;
}
