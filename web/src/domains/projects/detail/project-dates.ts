// The dates line of the project detail header: "MMM d, yyyy" in the
// interface language, two hyphens for a missing date, the text itself when
// it cannot be read. Date-only values are calendar days, formatted from
// their text so no time zone can move them.
import { format } from "date-fns";
import { bg, enUS } from "date-fns/locale";

import { dayNumberOf } from "../../../lib/calendar-days";

export function projectDateText(value: unknown, language: string): string {
  if (value === null || value === undefined || (typeof value === "string" && value.trim() === "")) return "--";
  const day = dayNumberOf(value);
  if (day === null) return String(value);
  const utc = new Date(day * 86_400_000);
  const local = new Date(utc.getUTCFullYear(), utc.getUTCMonth(), utc.getUTCDate());
  return format(local, "MMM d, yyyy", { locale: language.startsWith("bg") ? bg : enUS });
}

export function projectDatesText(start: unknown, end: unknown, language: string): string {
  return `${projectDateText(start, language)} → ${projectDateText(end, language)}`;
}
