// The profit page's period: a calendar year or one quarter of it, the
// report's bounds as calendar dates and the labels of periods. Dates are
// built from local calendar days and written as yyyy-MM-dd, so a zone west
// or east of UTC never moves a bound into the neighbouring day. Pure.
import type { TFunction } from "i18next";

import { isoDay } from "../../lib/period-range";
import { MONTH_MENU_KEYS as MONTH_KEYS } from "../../ui/pickers/calendar-texts";
import type { Quarter } from "../../ui/pickers/quarter-selector";

export type ProfitPeriod = { year: number; quarter: Quarter };

export type ProfitPeriodRange = { period_start: string; period_end: string };

// First and last month (0-11) of a quarter, or of the year for `full`.
function monthSpan(quarter: Quarter): [number, number] {
  if (quarter === "full") return [0, 11];
  const first = (Number(quarter.slice(1)) - 1) * 3;
  return [first, first + 2];
}

export function profitPeriodRange(year: number, quarter: Quarter): ProfitPeriodRange {
  const [first, last] = monthSpan(quarter);
  // Day 0 of the following month is the last day of the month, leap years included.
  return { period_start: isoDay(new Date(year, first, 1)), period_end: isoDay(new Date(year, last + 1, 0)) };
}

// "yyyy-MM" gives the short month name and the year; "yyyy-Qn" the quarter
// and the year; anything else stands as it came.
export function formatPeriodLabel(period: string, t: TFunction): string {
  const month = /^(\d{4})-(\d{2})$/.exec(period);
  if (month) {
    const index = Number(month[2]) - 1;
    const key = MONTH_KEYS[index];
    return key ? `${t(key, { ns: "common" })} ${month[1]}` : period;
  }
  const quarter = /^(\d{4})-(Q[1-4])$/.exec(period);
  if (quarter) return `${quarter[2]} ${quarter[1]}`;
  return period;
}

// The short month name, or the quarter, that heads a label.
export function firstWord(label: string): string {
  return label.split(" ")[0] ?? label;
}

export function periodLabelOf({ year, quarter }: ProfitPeriod, t: TFunction): string {
  return quarter === "full" ? t("fullYearLabel", { year }) : `${quarter} ${year}`;
}
