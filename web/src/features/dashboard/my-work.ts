// The signed-in employee's own reads for the dashboard: this week's time
// entries (Monday to today), the tasks assigned to them, their goals and their
// shifts of the next 60 days. Replies are narrowed to the employee here as
// well, so a service that ignores a filter shows no one else's work.
// Render thread only.
import { useAssignedShifts } from "../../api/resources/time/shifts";
import type { Goal } from "../../api/records/people";
import type { AssignedShift, TimeEntry } from "../../api/records/time";
import type { Task } from "../../api/records/work";
import { idText } from "../../api/records/identity";
import { listOf } from "../../api/resources/rest-resource";
import { useAuthStore } from "../../stores/auth-store";
import { useGoals, useTasks, useTimeEntries } from "./api/dashboard-queries";
import { addDays, localDateKey, weekStart } from "./local-dates";
import { UPCOMING_SHIFT_DAYS } from "./shift-days";

const END_OF_DAY = "T23:59:59.999Z";

export function useMyId(): string {
  return useAuthStore((s) => s.employee?.id ?? "");
}

function mine<T>(reply: unknown, id: string, owner: (item: T) => unknown): T[] {
  return listOf<T>(reply).filter((item) => {
    const value = owner(item);
    return value === undefined || idText(value) === id;
  });
}

export function useMyTimeEntries(now: Date) {
  const id = useMyId();
  const query = useTimeEntries(
    { user_id: id, date_from: localDateKey(weekStart(now)), date_to: `${localDateKey(now)}${END_OF_DAY}` },
    { enabled: id !== "" },
  );
  return { ...query, entries: mine<TimeEntry>(query.data, id, (e) => e.user_id) };
}

export function useMyTasks() {
  const id = useMyId();
  const query = useTasks({ assignee_id: id }, { enabled: id !== "" });
  // Unlike the others, a task without an assignee is nobody's.
  return { ...query, tasks: listOf<Task>(query.data).filter((t) => idText(t.assignee_id) === id) };
}

export function useMyGoals() {
  const id = useMyId();
  const query = useGoals({ user_id: id }, { enabled: id !== "" });
  return { ...query, goals: listOf<Goal>(query.data).filter((g) => idText(g.user_id) === id) };
}

export function useMyShifts(now: Date) {
  const id = useMyId();
  const query = useAssignedShifts(
    { employeeId: id, date_from: localDateKey(now), date_to: localDateKey(addDays(now, UPCOMING_SHIFT_DAYS)) },
    { enabled: id !== "" },
  );
  return { ...query, shifts: mine<AssignedShift>(query.data, id, (s) => s.employeeId) };
}
