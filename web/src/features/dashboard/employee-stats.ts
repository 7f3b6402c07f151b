// The signed-in employee's figures on the dashboard: tracked work today and
// this week, assigned tasks and those due today, and how many goals are on
// track. Tracked work is productive and overtime time only; idle and break
// time never count. Pure functions.
import type { Goal } from "../../api/records/people";
import type { TimeEntry } from "../../api/records/time";
import type { Task } from "../../api/records/work";
import { dayOf, localDateKey, weekStart } from "./local-dates";

const TRACKED_STATES = ["productive", "overtime"] as const;

export function trackedWorkSeconds(entry: TimeEntry): number {
  let total = 0;
  for (const hour of Object.values(entry.hours ?? {})) {
    if (!hour || typeof hour !== "object") continue;
    for (const state of TRACKED_STATES) {
      const duration = hour[state]?.duration;
      if (typeof duration === "number" && Number.isFinite(duration) && duration > 0) total += duration;
    }
  }
  return total;
}

export type EmployeeStats = {
  todaySeconds: number;
  weekSeconds: number;
  tasksAssigned: number;
  dueToday: number;
  goalsPercent: number | null;
  goalsOnTrack: number;
  goalsTotal: number;
};

const ON_TRACK = new Set(["on_track", "active"]);

export function employeeStats(entries: readonly TimeEntry[], tasks: readonly Task[], goals: readonly Goal[], now: Date): EmployeeStats {
  const today = localDateKey(now);
  const monday = localDateKey(weekStart(now));
  let todaySeconds = 0;
  let weekSeconds = 0;
  for (const entry of entries) {
    const day = dayOf(entry.date);
    const seconds = trackedWorkSeconds(entry);
    if (day === today) todaySeconds += seconds;
    if (day >= monday && day <= today) weekSeconds += seconds;
  }
  const goalsOnTrack = goals.filter((g) => typeof g.status === "string" && ON_TRACK.has(g.status)).length;
  return {
    todaySeconds,
    weekSeconds,
    tasksAssigned: tasks.length,
    dueToday: tasks.filter((t) => dayOf(t.due_date) === today).length,
    goalsPercent: goals.length > 0 ? Math.round((goalsOnTrack / goals.length) * 100) : null,
    goalsOnTrack,
    goalsTotal: goals.length,
  };
}

// Whole hours, the hour unit, a blank, two-digit minutes and the minute unit.
export function hoursAndMinutes(seconds: number, hourUnit: string, minuteUnit: string): string {
  const minutes = Math.floor(Math.max(0, seconds) / 60);
  const h = Math.floor(minutes / 60);
  const m = minutes % 60;
  return `${h}${hourUnit} ${String(m).padStart(2, "0")}${minuteUnit}`;
}
