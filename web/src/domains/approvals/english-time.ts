// The approval screens write their times in English in every interface
// language: a relative distance ("3 days ago"), a stamp ("Mar 4, 2026 · 09:30")
// and day ranges of time off ("4 Mar – 7 Mar"). Pure; `now` is passed in.
import { format, formatDistance, isValid, parse, parseISO } from "date-fns";
import { enUS } from "date-fns/locale";

const NONE = "—";

function instantOf(value: unknown): Date | null {
  if (typeof value !== "string" || value.trim() === "") return null;
  const date = parseISO(value.trim());
  return isValid(date) ? date : null;
}

export function relativeTime(value: unknown, now: number): string {
  const date = instantOf(value);
  if (!date) return NONE;
  return formatDistance(date, new Date(now), { addSuffix: true, locale: enUS });
}

export function stampText(value: unknown): string {
  const date = instantOf(value);
  if (!date) return NONE;
  return format(date, "MMM d, yyyy · HH:mm", { locale: enUS });
}

// A day that does not parse as yyyy-MM-dd is shown as stored.
function dayText(day: string): string {
  const date = parse(day.slice(0, 10), "yyyy-MM-dd", new Date(2000, 0, 1));
  return isValid(date) && /^\d{4}-\d{2}-\d{2}/.test(day) ? format(date, "d MMM", { locale: enUS }) : day;
}

export function leaveDateRange(days: readonly unknown[] | null | undefined): string {
  const sorted = (days ?? []).filter((d): d is string => typeof d === "string").sort();
  if (sorted.length === 0) return "";
  const first = dayText(sorted[0] as string);
  if (sorted.length === 1) return first;
  return `${first} – ${dayText(sorted[sorted.length - 1] as string)}`;
}

// The millisecond time of a record's stamp; 0 when missing or unparsable.
export function timeOrZero(value: unknown): number {
  const date = instantOf(value);
  return date ? date.getTime() : 0;
}
