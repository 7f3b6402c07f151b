// Due dates as the employee's calendar reads them. A date alone is a
// calendar day of the employee's zone, compared as its `yyyy-MM-dd` text, so
// a task due today is overdue from the start of that day wherever the machine
// thinks it is; a date with a time of day is a moment. Pure.
import { dateInZone, zonedTimeToInstant } from "../../timer/time-zone";

const DATE_ONLY = /^(\d{4}-\d{2}-\d{2})$/;
const LOCAL_TIME = /^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2})(?::\d{2}(?:\.\d+)?)?$/;

export type Today = { now: number; zone: string | null };

// The moment a due text stands for, or null when it cannot be read.
export function dueMoment(due: string, zone: string | null): number | null {
  const day = DATE_ONLY.exec(due);
  if (day) return zonedTimeToInstant(day[1] as string, "00:00", zone);
  const local = LOCAL_TIME.exec(due);
  if (local) return zonedTimeToInstant(local[1] as string, local[2] as string, zone);
  const parsed = Date.parse(due);
  return Number.isNaN(parsed) ? null : parsed;
}

export function isDuePassed(due: string | null | undefined, today: Today): boolean {
  if (!due) return false;
  if (DATE_ONLY.test(due)) return due <= dateInZone(today.now, today.zone);
  const moment = dueMoment(due, today.zone);
  return moment !== null && moment < today.now;
}

const CLOSED_STATUSES = new Set(["Completed", "Cancelled"]);

export function isRowOverdue(row: { due_date: string; status_name: string }, today: Today): boolean {
  return !CLOSED_STATUSES.has(row.status_name) && isDuePassed(row.due_date, today);
}

export function isSubtaskOverdue(subtask: { due_date?: string; is_completed: boolean }, today: Today): boolean {
  return !subtask.is_completed && isDuePassed(subtask.due_date, today);
}

// The calendar day of a service date text ("2026-03-20", or the day part of
// "2026-03-20T10:00:00"), or null when it is not one.
export function calendarDay(value: string | null | undefined): string | null {
  if (!value) return null;
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(value);
  if (!m) return null;
  const [y, mo, d] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const check = new Date(Date.UTC(y, mo - 1, d));
  if (check.getUTCMonth() !== mo - 1 || check.getUTCDate() !== d) return null;
  return `${m[1]}-${m[2]}-${m[3]}`;
}
