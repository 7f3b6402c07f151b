// The tint of a day in every grid: today wins over a holiday, a holiday over
// a weekend.
import { isToday } from "date-fns";

import type { ShiftPolicy } from "../../../domains/shifts/policy";
import { dayKey, findHolidayOnDate, isWeekendDay, type CalendarHoliday } from "../../../domains/shifts/shift-time";

export function dayShade(date: Date, holidays: readonly CalendarHoliday[], policy: ShiftPolicy, part: "head" | "body"): string {
  const head = part === "head";
  if (isToday(date)) return head ? "bg-primary/10" : "bg-primary/[0.06]";
  if (findHolidayOnDate(dayKey(date), holidays)) return head ? "bg-rose/[0.12]" : "bg-rose/[0.06]";
  if (isWeekendDay(date, policy.weekend_days)) return head ? "bg-muted/50" : "bg-muted/25";
  return "";
}

// Saturday opens the weekend with a thicker border whatever the policy says.
export const saturdayEdge = (date: Date) => (date.getDay() === 6 ? "border-l-2 border-l-border-strong" : "border-l border-l-border");
