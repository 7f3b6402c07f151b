// The label of each bucket of a performance summary in the interface
// language: the hour (a day), the short weekday (a week), the day of the
// month from 1 (a month), the short month (a year).
import type { TFunction } from "i18next";

import { MONTH_SHORT_KEYS as MONTH_KEYS, WEEKDAY_KEYS } from "../../../ui/pickers/calendar-texts";
import type { BucketLabel } from "./performance-summary";
import type { PerformancePeriod } from "./performance-period";

export function bucketLabeler(period: PerformancePeriod, t: TFunction): BucketLabel {
  if (period === "day") return (i) => String(i);
  if (period === "week") return (i) => t(`common:${WEEKDAY_KEYS[i] ?? "dayMon"}`);
  if (period === "month") return (i) => String(i + 1);
  return (i) => t(`common:${MONTH_KEYS[i] ?? "monthJan"}`);
}
