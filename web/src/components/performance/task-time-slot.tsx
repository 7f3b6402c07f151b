// Where a performance view shows the time booked to tasks for the employee,
// the day and the period it shows (the task time panel, shared with the
// member dialog). Until that panel is wired in, nothing is drawn here.
import type { PerformancePeriod } from "./performance-period";

export type TaskTimeSlotProps = { userId: string; date: string; period: PerformancePeriod };

export function TaskTimeSlot(_props: TaskTimeSlotProps) {
  return null;
}
