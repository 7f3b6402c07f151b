// The period the organization page reports on and its date: one unit back
// or forth (a day, seven days, a calendar month, twelve calendar months),
// whether a step forward is offered, and the date button's text. Unlike the
// team pages, a step forward is not held back at today: from yesterday a week
// ahead lands a week ahead, and only then is forward refused. Pure.
import { endOfWeek, format, startOfDay, startOfMonth, startOfWeek, type Locale } from "date-fns";

import { shiftPeriod } from "../../../lib/period-steps";
import type { TeamPeriod } from "../../people/team-figures/team-period";

export type OrgPeriod = TeamPeriod;

export const PERIOD_OPTIONS = [
  { value: "day", labelKey: "periodDay" },
  { value: "week", labelKey: "periodWeek" },
  { value: "month", labelKey: "periodMonth" },
  { value: "year", labelKey: "periodYear" },
] as const satisfies readonly { value: OrgPeriod; labelKey: string }[];

const WEEK = { weekStartsOn: 1 } as const;

export { shiftPeriod as stepPeriod } from "../../../lib/period-steps";

// Forward is offered while the chosen day lies before today's midnight.
export function canStepForward(date: Date, now: Date = new Date()): boolean {
  return date.getTime() < startOfDay(now).getTime();
}

export function stepForward(date: Date, period: OrgPeriod, now: Date = new Date()): Date {
  return canStepForward(date, now) ? shiftPeriod(date, period, 1) : date;
}

export function periodLabel(date: Date, period: OrgPeriod, locale?: Locale): string {
  const options = locale ? { locale } : undefined;
  if (period === "day") return format(date, "MMM d, yyyy", options);
  if (period === "month") return format(startOfMonth(date), "MMMM yyyy", options);
  if (period === "year") return format(date, "yyyy", options);
  const monday = startOfWeek(date, WEEK);
  const sunday = endOfWeek(date, WEEK);
  return `${format(monday, "MMM d", options)} - ${format(sunday, "MMM d, yyyy", options)}`;
}
