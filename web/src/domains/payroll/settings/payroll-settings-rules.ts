// The company's payroll cycle as its card and dialog show it. One pay day
// governs each cycle, in the dialog and on the card alike: weekly and
// bi-weekly pay fall on a weekday, monthly pay on a day of the month.
import { flagOr, textOr } from "../../company/draft-numbers/draft-numbers";

export const PAY_FREQUENCIES = ["weekly", "biweekly", "monthly"] as const;
export type PayFrequency = (typeof PAY_FREQUENCIES)[number];

export const PAY_FREQUENCY_LABEL_KEYS: Record<PayFrequency, string> = {
  weekly: "payFrequencyWeekly",
  biweekly: "payFrequencyBiweekly",
  monthly: "payFrequencyMonthly",
};

export const PAY_WEEKDAY_LABEL_KEYS: Record<string, string> = {
  "1": "weekdayMonday",
  "2": "weekdayTuesday",
  "3": "weekdayWednesday",
  "4": "weekdayThursday",
  "5": "weekdayFriday",
  "6": "weekdaySaturday",
  "7": "weekdaySunday",
};

export const PAYROLL_CURRENCIES = ["EUR", "USD", "GBP", "BGN"] as const;

export type PayrollSettingsRecord = { id?: string } & Record<string, unknown>;

export type PayrollSettingsDraft = {
  pay_frequency: string;
  monthly_pay_day: string;
  weekly_pay_day: string;
  default_currency: string;
  fiscal_year_start: string;
  country: string;
  show_employer_costs: boolean;
};

export function paysOnWeekday(frequency: string): boolean {
  return frequency === "weekly" || frequency === "biweekly";
}

export function ordinalSuffix(day: number): string {
  const lastTwo = day % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  const last = day % 10;
  if (last === 1) return "st";
  if (last === 2) return "nd";
  if (last === 3) return "rd";
  return "th";
}

// The day-of-month choice: "1st" to "30th", and 31 as the month's last day.
export function monthDayLabel(day: number, t: (key: string) => string): string {
  return day === 31 ? t("lastDayOfMonth") : `${day}${ordinalSuffix(day)}`;
}

type PayDayRecord = Record<string, unknown>;

// The pay day in words: "25th of each month", "Last day of month", "Friday".
export function payDayText(record: PayDayRecord, t: (key: string) => string): string {
  const frequency = textOr(record.pay_frequency) || "monthly";
  if (!paysOnWeekday(frequency)) {
    const raw = record.monthly_pay_day;
    const day = Number.parseInt(raw === undefined || raw === null || raw === "" ? "25" : String(raw), 10);
    if (!Number.isFinite(day)) return "—";
    return day === 31 ? t("lastDayOfMonth") : `${day}${ordinalSuffix(day)} ${t("ofEachMonth")}`;
  }
  const weekday = record.weekly_pay_day === undefined || record.weekly_pay_day === null ? "5" : String(record.weekly_pay_day);
  if (weekday === "") return "—";
  const key = PAY_WEEKDAY_LABEL_KEYS[weekday];
  return key ? t(key) : weekday;
}

export function payrollSettingsDraft(record: PayrollSettingsRecord): PayrollSettingsDraft {
  const day = (value: unknown, fallback: string) => (value === undefined || value === null || value === "" ? fallback : String(value));
  return {
    pay_frequency: textOr(record.pay_frequency) || "monthly",
    monthly_pay_day: day(record.monthly_pay_day, "25"),
    weekly_pay_day: day(record.weekly_pay_day, "5"),
    default_currency: textOr(record.default_currency) || "EUR",
    fiscal_year_start: textOr(record.fiscal_year_start) || "01-01",
    country: textOr(record.country),
    show_employer_costs: flagOr(record.show_employer_costs, true),
  };
}

// Both pay days go, whichever the cycle shows, so switching back keeps them.
export function payrollSettingsBody(draft: PayrollSettingsDraft): Record<string, unknown> {
  return { ...draft, country: draft.country.trim().toUpperCase(), fiscal_year_start: draft.fiscal_year_start.trim() };
}

export type PayrollSettingsProblem = "fiscalYearStartInvalid";

// "MM-DD" of a day that exists in some year (02-29 included).
export function isMonthDay(text: string): boolean {
  const match = /^(\d{2})-(\d{2})$/.exec(text.trim());
  if (!match) return false;
  const [month, day] = [Number(match[1]), Number(match[2])];
  const days = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
  return month >= 1 && month <= 12 && day >= 1 && day <= (days[month - 1] ?? 0);
}

export function payrollSettingsProblem(draft: PayrollSettingsDraft): PayrollSettingsProblem | null {
  return isMonthDay(draft.fiscal_year_start) ? null : "fiscalYearStartInvalid";
}
