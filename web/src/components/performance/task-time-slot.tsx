// Where a performance view shows the time booked to tasks for the employee,
// the day and the period it shows: the task time panel, shared with the
// member dialog.
import { TaskTimePanel } from "../time-allocation/task-time-panel";
import type { PerformancePeriod } from "./performance-period";

export type TaskTimeSlotProps = { userId: string; date: string; period: PerformancePeriod };

export function TaskTimeSlot({ userId, date, period }: TaskTimeSlotProps) {
  return <TaskTimePanel userId={userId} date={date} period={period} />;
}
