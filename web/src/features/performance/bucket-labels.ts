// The label of each bucket of a performance summary in the interface
// language: the hour (a day), the short weekday (a week), the day of the
// month from 1 (a month), the short month (a year).
import type { TFunction } from "i18next";

import type { BucketLabel } from "./performance-summary";
import type { PerformancePeriod } from "./performance-period";

const WEEKDAY_KEYS = ["dayMon", "dayTue", "dayWed", "dayThu", "dayFri", "daySat", "daySun"] as const;
const MONTH_KEYS = [
  "monthJan",
  "monthFeb",
  "monthMar",
  "monthApr",
  "monthMayShort",
  "monthJun",
  "monthJul",
  "monthAug",
  "monthSep",
  "monthOct",
  "monthNov",
  "monthDec",
] as const;

export function bucketLabeler(period: PerformancePeriod, t: TFunction): BucketLabel {
  if (period === "day") return (i) => String(i);
  if (period === "week") return (i) => t(`common:${WEEKDAY_KEYS[i] ?? "dayMon"}`);
  if (period === "month") return (i) => String(i + 1);
  return (i) => t(`common:${MONTH_KEYS[i] ?? "monthJan"}`);
}
