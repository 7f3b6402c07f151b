// The breakdown of a period into hours, weekdays, days of the month or
// months, from the team performance summaries (minutes per bucket, one reply
// per team): every bucket of the period, a bucket a reply lacks at zero, the
// values summed over the replies and floored to whole minutes; and how the
// buckets are labelled. Pure apart from the texts passed in.
import type { TFunction } from "i18next";

import { numericOr } from "../../../lib/finite-number";
import { floorToMinute, hourSlotLabel } from "../../../lib/hour-chart";
import { periodPartCount } from "../../../lib/period-steps";
import { MONTH_SHORT_KEYS as MONTH_KEYS, WEEKDAY_KEYS } from "../../../ui/pickers/calendar-texts";
import { replyRows } from "./member-activity";
import { STATES, type StateHours } from "./performance-figures";
import type { TeamPeriod } from "./team-period";

// A negative figure counts as none.
const minutes = (value: unknown): number => Math.max(0, numericOr(value));

export type HourBucket = StateHours & { index: number };

export function breakdownBuckets(replies: readonly unknown[], period: TeamPeriod, date: Date): HourBucket[] {
  const sums = Array.from({ length: periodPartCount(period, date) }, () => ({ productive: 0, idle: 0, break: 0, overtime: 0 }));
  for (const reply of replies) {
    for (const row of replyRows(reply)) {
      const index = Number(row.period);
      const bucket = Number.isInteger(index) ? sums[index] : undefined;
      if (!bucket) continue;
      for (const state of STATES) bucket[state] += minutes(row[state]);
    }
  }
  return sums.map((sum, index) => ({
    index,
    productive: floorToMinute(sum.productive / 60),
    idle: floorToMinute(sum.idle / 60),
    break: floorToMinute(sum.break / 60),
    overtime: floorToMinute(sum.overtime / 60),
  }));
}

export function hasTrackedBucket(buckets: readonly HourBucket[]): boolean {
  return buckets.some((b) => STATES.some((s) => b[s] > 0));
}

export function bucketLabel(period: TeamPeriod, index: number, t: TFunction): string {
  if (period === "day") return String(index);
  if (period === "week") return t(`common:${WEEKDAY_KEYS[index] ?? "dayMon"}`);
  if (period === "month") return String(index + 1);
  return t(`common:${MONTH_KEYS[index] ?? "monthJan"}`);
}

export function bucketHeading(period: TeamPeriod, index: number, t: TFunction): string {
  return period === "day" ? hourSlotLabel(index) : bucketLabel(period, index, t);
}

// Which axis labels show: all of a week or a year, every fifth day of a
// month (1, 6, 11, ...), and of a day as many hours as fit, the first and
// the last always kept.
export function axisInterval(period: TeamPeriod): number | "preserveStartEnd" {
  if (period === "day") return "preserveStartEnd";
  if (period === "month") return 4;
  return 0;
}

export const floorHours = (hours: StateHours): StateHours => ({
  productive: floorToMinute(hours.productive),
  idle: floorToMinute(hours.idle),
  break: floorToMinute(hours.break),
  overtime: floorToMinute(hours.overtime),
});

export function breakdownTitleKey(period: TeamPeriod): "hourlyBreakdown" | "monthlyBreakdown" | "dailyBreakdown" {
  if (period === "day") return "hourlyBreakdown";
  if (period === "year") return "monthlyBreakdown";
  return "dailyBreakdown";
}

export function breakdownBars(buckets: readonly HourBucket[], period: TeamPeriod, t: TFunction) {
  return buckets.map((b) => ({ ...b, key: String(b.index), label: bucketLabel(period, b.index, t), heading: bucketHeading(period, b.index, t) }));
}
