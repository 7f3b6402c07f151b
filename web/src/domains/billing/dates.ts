// Dates as the billing modals write them. Record dates are calendar days
// ("yyyy-MM-dd", the date part of a stored value), read in the local
// calendar so no time zone moves them. Pure.
import { format, type Locale } from "date-fns";

export function calendarDate(text: string | null | undefined): Date | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})/.exec(text ?? "");
  return match ? new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3])) : null;
}

// "Mar 4, 2025"; English month names unless a locale is given. A text that
// is no date is shown as it is.
export function shortDate(text: string | null | undefined, locale?: Locale): string {
  const date = calendarDate(text);
  if (!date) return text ?? "";
  return format(date, "MMM d, yyyy", locale ? { locale } : undefined);
}
