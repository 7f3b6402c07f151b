// The period a team or department page shows (a day, a Monday-to-Sunday
// week, a calendar month or a year) and the date inside it: stepping one unit
// back or forth, whether a step forward is offered, the period's text and the
// day the summaries are asked for. Dates are local calendar days. Pure.
import { endOfWeek, format, startOfDay, startOfWeek } from "date-fns";

import { shiftPeriod } from "../../../lib/period-steps";

export const TEAM_PERIODS = ["day", "week", "month", "year"] as const;
export type TeamPeriod = (typeof TEAM_PERIODS)[number];

const WEEK = { weekStartsOn: 1 } as const;

export function isTeamPeriod(value: unknown): value is TeamPeriod {
  return typeof value === "string" && (TEAM_PERIODS as readonly string[]).includes(value);
}

export function stepBack(date: Date, period: TeamPeriod): Date {
  return shiftPeriod(date, period, -1);
}

// Forward is offered only while the chosen day lies before today.
export function canStepForward(date: Date, today: Date = new Date()): boolean {
  return startOfDay(date).getTime() < startOfDay(today).getTime();
}

// A step forward never lands after today: a week on from yesterday is today,
// so the page shows the period that holds today rather than one to come.
export function stepForward(date: Date, period: TeamPeriod, today: Date = new Date()): Date {
  if (!canStepForward(date, today)) return date;
  const next = shiftPeriod(date, period, 1);
  return startOfDay(next).getTime() > startOfDay(today).getTime() ? today : next;
}

// English month names whatever the interface language, as the pages' texts
// around it are ("Jan 5 - 11, 2026", "Dec 29 - Jan 4, 2026").
export function periodLabel(date: Date, period: TeamPeriod): string {
  if (period === "day") return format(date, "MMM d, yyyy");
  if (period === "month") return format(date, "MMMM yyyy");
  if (period === "year") return format(date, "yyyy");
  const monday = startOfWeek(date, WEEK);
  const sunday = endOfWeek(date, WEEK);
  const end = monday.getMonth() === sunday.getMonth() ? format(sunday, "d, yyyy") : format(sunday, "MMM d, yyyy");
  return `${format(monday, "MMM d")} - ${end}`;
}

// The `date` parameter of the summary requests: the chosen local day.
export function summaryDate(date: Date): string {
  return format(date, "yyyy-MM-dd");
}
