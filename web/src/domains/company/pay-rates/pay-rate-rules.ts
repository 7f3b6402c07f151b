// The labour-law pay rate of a country as the company settings edit it:
// the dialog's draft with its number fields held as typed, the body it
// sends and the texts of the list. Standard hours keep their decimals
// (7.5 a day is a real statutory value).
import { roundTo } from "../../../lib/format-duration";
import { decimalOr, numberOr, numberText, textOr, wholeOrNull } from "../draft-numbers/draft-numbers";

export type PayRateRecord = { id?: string } & Record<string, unknown>;

export const PAY_RATE_DECIMALS = [
  "standard_daily_hours",
  "standard_weekly_hours",
  "overtime_rate_regular",
  "overtime_rate_weekend",
  "overtime_rate_holiday",
  "overtime_rate_holiday_overtime",
  "night_differential_rate",
] as const;
export const PAY_RATE_CAPS = ["max_overtime_hours_per_week", "max_overtime_hours_per_month", "max_overtime_hours_per_year"] as const;

type DecimalField = (typeof PAY_RATE_DECIMALS)[number];
type CapField = (typeof PAY_RATE_CAPS)[number];

const NEW_RATE: Record<DecimalField, number> = {
  standard_daily_hours: 8,
  standard_weekly_hours: 40,
  overtime_rate_regular: 1.5,
  overtime_rate_weekend: 1.75,
  overtime_rate_holiday: 2,
  overtime_rate_holiday_overtime: 4,
  night_differential_rate: 0.15,
};

export type PayRateDraft = Record<DecimalField | CapField, string> & {
  country_code: string;
  country_name: string;
  night_start_time: string;
  night_end_time: string;
  weekend_days: number[];
  notes: string;
  legal_reference: string;
};

export function payRateDraft(record: PayRateRecord | null | undefined, companyCountry: string): PayRateDraft {
  const r = record ?? {};
  const numbers = Object.fromEntries(PAY_RATE_DECIMALS.map((f) => [f, String(numberOr(r[f], NEW_RATE[f]))])) as Record<DecimalField, string>;
  const caps = Object.fromEntries(PAY_RATE_CAPS.map((f) => [f, numberText(r[f])])) as Record<CapField, string>;
  return {
    ...numbers,
    ...caps,
    country_code: textOr(r.country_code) || companyCountry,
    country_name: textOr(r.country_name),
    night_start_time: textOr(r.night_start_time) || "22:00",
    night_end_time: textOr(r.night_end_time) || "06:00",
    weekend_days: Array.isArray(r.weekend_days) ? r.weekend_days.filter((d): d is number => typeof d === "number") : [6, 7],
    notes: textOr(r.notes),
    legal_reference: textOr(r.legal_reference),
  };
}

// Empty or unreadable multipliers and hours send 0; an emptied cap sends
// null (no cap).
export function payRateBody(draft: PayRateDraft): Record<string, unknown> {
  const numbers = Object.fromEntries(PAY_RATE_DECIMALS.map((f) => [f, decimalOr(draft[f], 0)]));
  const caps = Object.fromEntries(PAY_RATE_CAPS.map((f) => [f, wholeOrNull(draft[f])]));
  return {
    country_code: draft.country_code.trim(),
    country_name: draft.country_name.trim(),
    ...numbers,
    night_start_time: draft.night_start_time,
    night_end_time: draft.night_end_time,
    ...caps,
    weekend_days: [...draft.weekend_days],
    notes: draft.notes,
    legal_reference: draft.legal_reference,
  };
}

export type PayRateProblem = "countryRequired";

export function payRateProblem(draft: PayRateDraft): PayRateProblem | null {
  return draft.country_code.trim() === "" ? "countryRequired" : null;
}

const SHORT_WEEKDAY_KEYS = ["weekdayMon", "weekdayTue", "weekdayWed", "weekdayThu", "weekdayFri", "weekdaySat", "weekdaySun"] as const;

// Weekend days in stored order; 1 Monday to 7 Sunday, any other n "Day n".
export function weekendText(days: unknown, t: (key: string) => string): string {
  if (!Array.isArray(days)) return "";
  return days
    .map((d) => {
      const key = typeof d === "number" && Number.isInteger(d) ? SHORT_WEEKDAY_KEYS[d - 1] : undefined;
      return key ? t(key) : `${t("payTierDay")} ${String(d)}`;
    })
    .join(", ");
}

export function hoursNumberText(value: unknown): string {
  return typeof value === "number" && Number.isFinite(value) ? String(roundTo(value)) : "";
}

export function nightDiffPercent(value: unknown): number {
  return Math.round(numberOr(value, 0) * 100);
}
