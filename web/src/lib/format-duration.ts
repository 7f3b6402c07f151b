// Durations in the one compact form every page shows (3h 20m, 2d 4h, 1y 6m).
// Pure apart from the unit letters, which come from the common translations
// at each call so a language switch applies at once.
import i18next from "i18next";

import { numericOr } from "./finite-number";

const UNIT_FALLBACK = { hoursAbbrev: "h", minutesAbbrev: "m", daysAbbrev: "d", yearsAbbrev: "y" } as const;

type UnitKey = keyof typeof UNIT_FALLBACK;

function unit(key: UnitKey): string {
  const text = i18next.isInitialized ? i18next.t(`common:${key}`) : "";
  return text && text !== key && text !== `common:${key}` ? text : UNIT_FALLBACK[key];
}

export function roundTo(value: number | string, n = 2): number {
  const x = numericOr(value);
  const factor = 10 ** n;
  const rounded = Math.round((x + Math.sign(x) * Number.EPSILON) * factor) / factor;
  return rounded === 0 ? 0 : rounded;
}

export function formatHours(value: number | string | null | undefined): string {
  if (typeof value === "number") return `${roundTo(value)}${unit("hoursAbbrev")}`;
  const text = value === null || value === undefined || value === "" ? "0" : String(value);
  return `${text}${unit("hoursAbbrev")}`;
}

export function formatMinutes(value: number | string): string {
  return `${value}${unit("minutesAbbrev")}`;
}

export function formatDays(value: number | string): string {
  return `${value}${unit("daysAbbrev")}`;
}

export function formatYears(value: number | string): string {
  return `${value}${unit("yearsAbbrev")}`;
}

export function formatHoursMinutes(hours: number, minutes: number): string {
  let h = Math.trunc(numericOr(hours));
  let m = Math.round(numericOr(minutes));
  if (m >= 60) {
    h += Math.floor(m / 60);
    m %= 60;
  }
  if (h === 0 && m === 0) return `0${unit("minutesAbbrev")}`;
  if (h === 0) return `${m}${unit("minutesAbbrev")}`;
  if (m === 0) return formatHours(h);
  return `${formatHours(h)} ${m}${unit("minutesAbbrev")}`;
}

export type FormatDurationOptions = { zeroUnit?: "h" | "m" };

export function formatDuration(decimalHours: number | string, options: FormatDurationOptions = {}): string {
  const x = numericOr(decimalHours);
  const totalMinutes = Math.round(Math.abs(x) * 60);
  if (totalMinutes === 0) return options.zeroUnit === "m" ? `0${unit("minutesAbbrev")}` : `0${unit("hoursAbbrev")}`;
  const sign = x < 0 ? "-" : "";
  return sign + formatHoursMinutes(Math.floor(totalMinutes / 60), totalMinutes % 60);
}

export function formatDaysHours(days: number, hours: number): string {
  if (!days && !hours) return `0${unit("hoursAbbrev")}`;
  if (!days) return formatHours(hours);
  if (!hours) return formatDays(days);
  return `${formatDays(days)} ${formatHours(hours)}`;
}

export function formatYearsMonths(years: number, months: number): string {
  if (!years && !months) return `0${unit("minutesAbbrev")}`;
  if (!years) return `${months}${unit("minutesAbbrev")}`;
  if (!months) return formatYears(years);
  return `${formatYears(years)} ${months}${unit("minutesAbbrev")}`;
}

// Hours to one decimal in the interface language's digits (0.5h, 0,5ч), for
// the tracked and estimated hours of task rows.
export function formatTenthHours(value: number): string {
  const language = i18next.isInitialized && i18next.language?.startsWith("bg") ? "bg-BG" : "en-US";
  const digits = new Intl.NumberFormat(language, { minimumFractionDigits: 1, maximumFractionDigits: 1, useGrouping: false });
  return `${digits.format(numericOr(value))}${unit("hoursAbbrev")}`;
}
