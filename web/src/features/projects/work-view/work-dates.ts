// How the work view writes an item's dates: "MMM d" on the chips, "MMM d,
// yyyy" in the tooltips, both in the interface language. A date text is
// read as its calendar day, so no time zone moves it. Pure.
import { format } from "date-fns";
import type { TFunction } from "i18next";

import { dateLocale } from "../../../lib/date-locale";
import { dayNumberOf } from "../../../lib/calendar-days";

// The calendar day of a date text in the pattern, or the text itself when
// it names no day; "--" when there is none.
export function formatWorkDate(value: string | null | undefined, pattern = "MMM d"): string {
  if (!value) return "--";
  const day = dayNumberOf(value);
  if (day === null) return value;
  const utc = new Date(day * 86_400_000);
  return format(new Date(utc.getUTCFullYear(), utc.getUTCMonth(), utc.getUTCDate()), pattern, { locale: dateLocale() });
}

export function dateRangeLabel(start: string | null | undefined, due: string | null | undefined, t: TFunction): string | null {
  if (start && due) return `${formatWorkDate(start)} → ${formatWorkDate(due)}`;
  if (due) return `${t("projects:dueLabel", { defaultValue: "Due" })} ${formatWorkDate(due)}`;
  if (start) return `${t("projects:fromLabel", { defaultValue: "From" })} ${formatWorkDate(start)}`;
  return null;
}
