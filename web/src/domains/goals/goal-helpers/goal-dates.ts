// Goal dates: a date text without a time is local midnight of that day, and
// whole days are counted in local time (a day across a clock change is still
// one day), truncated toward zero. A page works these out for every goal it
// shows on each change, so the common forms take a short way that gives what
// date-fns' parseISO and differenceInDays give, without their copies of
// each date.
import { isValid, parseISO } from "date-fns";

const DAY_MS = 86_400_000;
const DATE_ONLY = /^(\d{4})-(\d{2})-(\d{2})$/;

// A `yyyy-MM-dd` text as local midnight (or the first moment of that day
// where midnight is skipped), null for a day that does not exist.
function localDay(text: string): Date | null {
  const m = DATE_ONLY.exec(text);
  if (!m) return null;
  const year = Number(m[1]);
  const month = Number(m[2]) - 1;
  const day = Number(m[3]);
  const date = new Date(2000, 0, 1);
  date.setFullYear(year, month, day);
  return date.getFullYear() === year && date.getMonth() === month && date.getDate() === day ? date : null;
}

export function parseGoalDate(value: string | null | undefined): Date | null {
  if (typeof value !== "string") return null;
  const text = value.trim();
  if (text === "") return null;
  if (DATE_ONLY.test(text)) return localDay(text);
  const date = parseISO(text);
  return isValid(date) ? date : null;
}

// -1, 0 or 1 as `a`'s local date and time of day lie before, at or after
// `b`'s; two instants of one local time (the repeated hour) are equal.
function compareLocal(a: Date, b: Date): number {
  const diff =
    a.getFullYear() - b.getFullYear() ||
    a.getMonth() - b.getMonth() ||
    a.getDate() - b.getDate() ||
    a.getHours() - b.getHours() ||
    a.getMinutes() - b.getMinutes() ||
    a.getSeconds() - b.getSeconds() ||
    a.getMilliseconds() - b.getMilliseconds();
  return diff < 0 ? -1 : diff > 0 ? 1 : diff;
}

const calendarDays = (later: Date, earlier: Date) =>
  Math.round((Date.UTC(later.getFullYear(), later.getMonth(), later.getDate()) - Date.UTC(earlier.getFullYear(), earlier.getMonth(), earlier.getDate())) / DAY_MS);

// Complete days from `from` to `to`; negative when `to` lies before `from`:
// the calendar days between them, less the last when its time of day is
// not yet reached.
export function wholeDays(from: Date, to: Date): number {
  const sign = compareLocal(to, from);
  const difference = Math.abs(calendarDays(to, from));
  const moved = new Date(to.getTime());
  moved.setDate(moved.getDate() - sign * difference);
  const lastDayNotFull = Number(compareLocal(moved, from) === -sign);
  const result = sign * (difference - lastDayNotFull);
  return result === 0 ? 0 : result;
}
