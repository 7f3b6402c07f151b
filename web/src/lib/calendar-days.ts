// Day counts over date-only values. A date-only value is a calendar day in
// the employee's zone, so it is read from its `yyyy-MM-dd` text and counted
// on day numbers, never through a local Date: the answer is the same in every
// time zone and across daylight-saving changes. Pure.

const DATE_TEXT = /^(\d{4})-(\d{2})-(\d{2})(?:$|T|\s)/;
const MS_PER_DAY = 86_400_000;

// Days since 1970-01-01 of a `yyyy-MM-dd` text (a longer ISO text is read by
// its date part), or null when it names no real calendar day.
export function dayNumberOf(value: unknown): number | null {
  if (typeof value !== "string") return null;
  const match = DATE_TEXT.exec(value.trim());
  if (!match) return null;
  const [, y, m, d] = match as unknown as [string, string, string, string];
  const year = Number(y);
  const month = Number(m);
  const day = Number(d);
  const ms = Date.UTC(year, month - 1, day);
  const back = new Date(ms);
  if (back.getUTCFullYear() !== year || back.getUTCMonth() !== month - 1 || back.getUTCDate() !== day) return null;
  return Math.round(ms / MS_PER_DAY);
}

// 0 is Sunday ... 6 is Saturday; day 0 (1970-01-01) was a Thursday.
function weekdayOf(dayNumber: number): number {
  return (((dayNumber + 4) % 7) + 7) % 7;
}

function span(start: unknown, end: unknown): [number, number] | null {
  const from = dayNumberOf(start);
  const to = dayNumberOf(end);
  if (from === null || to === null || from > to) return null;
  return [from, to];
}

export function calendarDaysInclusive(start: unknown, end: unknown): number {
  const days = span(start, end);
  return days ? days[1] - days[0] + 1 : 0;
}

export function businessDaysInclusive(start: unknown, end: unknown): number {
  const days = span(start, end);
  if (!days) return 0;
  const [from, to] = days;
  const total = to - from + 1;
  const fullWeeks = Math.floor(total / 7);
  let count = fullWeeks * 5;
  for (let day = from + fullWeeks * 7; day <= to; day += 1) {
    const weekday = weekdayOf(day);
    if (weekday !== 0 && weekday !== 6) count += 1;
  }
  return count;
}
