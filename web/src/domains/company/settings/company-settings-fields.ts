// The company's details and working time as one form edits them: the choices
// offered, the defaults a record without a value takes, the rules a value
// must meet, and the change that is sent. Shared by every form that edits
// the company settings record (the organisation settings and the wizard's
// company-profile step). Rule messages are keys of the `onboarding` namespace.
import { z } from "zod";

import type { CompanySettings } from "../../../api/records/time";

export type ChoiceOption = { value: string; label: string };

export const COUNTRY_OPTIONS: readonly ChoiceOption[] = [
  { value: "US", label: "United States" },
  { value: "GB", label: "United Kingdom" },
  { value: "BG", label: "Bulgaria" },
  { value: "DE", label: "Germany" },
  { value: "FR", label: "France" },
  { value: "ES", label: "Spain" },
  { value: "IT", label: "Italy" },
  { value: "NL", label: "Netherlands" },
  { value: "IE", label: "Ireland" },
  { value: "PL", label: "Poland" },
  { value: "SE", label: "Sweden" },
  { value: "CA", label: "Canada" },
  { value: "AU", label: "Australia" },
  { value: "NZ", label: "New Zealand" },
  { value: "IN", label: "India" },
  { value: "SG", label: "Singapore" },
  { value: "JP", label: "Japan" },
  { value: "BR", label: "Brazil" },
  { value: "ZA", label: "South Africa" },
  { value: "AE", label: "United Arab Emirates" },
];

export const INDUSTRY_OPTIONS: readonly ChoiceOption[] = [
  "Technology",
  "Consulting",
  "Design",
  "Marketing",
  "Finance",
  "Healthcare",
  "Education",
  "Hospitality & Tourism",
  "Retail",
  "Manufacturing",
  "Real Estate",
  "Media & Entertainment",
  "Legal",
  "Construction",
  "Logistics & Transportation",
  "Food & Beverage",
  "Non-profit",
  "Government",
  "Energy & Utilities",
  "Automotive",
  "Other",
].map((name) => ({ value: name, label: name }));

export const CURRENCY_OPTIONS: readonly ChoiceOption[] = [
  { value: "EUR", label: "EUR — Euro" },
  { value: "USD", label: "USD — US Dollar" },
  { value: "GBP", label: "GBP — British Pound" },
  { value: "BGN", label: "BGN — Bulgarian Lev" },
];

export const COMMON_TIMEZONES: readonly string[] = [
  "Europe/London",
  "Europe/Berlin",
  "Europe/Sofia",
  "Europe/Paris",
  "Europe/Madrid",
  "America/New_York",
  "America/Chicago",
  "America/Los_Angeles",
  "America/Sao_Paulo",
  "Asia/Tokyo",
  "Asia/Shanghai",
  "Asia/Dubai",
  "Asia/Kolkata",
  "Australia/Sydney",
];

export const WORK_DAYS = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"] as const;
export type WorkDay = (typeof WORK_DAYS)[number];

export type CompanySettingsValues = {
  company_name: string;
  industry: string;
  country: string;
  default_currency: string;
  timezone: string;
  default_tax_rate: number;
  default_tax_label: string;
  standard_hours_per_day: number;
  standard_hours_per_week: number;
  break_required_after_hours: number;
  break_duration_minutes: number;
  work_days: WorkDay[];
};

export const COMPANY_SETTINGS_DEFAULTS: Readonly<CompanySettingsValues> = {
  company_name: "",
  industry: "",
  country: "",
  default_currency: "EUR",
  timezone: "",
  default_tax_rate: 0,
  default_tax_label: "VAT",
  standard_hours_per_day: 8,
  standard_hours_per_week: 40,
  break_required_after_hours: 6,
  break_duration_minutes: 30,
  work_days: ["monday", "tuesday", "wednesday", "thursday", "friday"],
};

export const RULE_MESSAGES = {
  required: "companySettings.rules.required",
  min0: "companySettings.rules.min0",
  min1: "companySettings.rules.min1",
  max24: "companySettings.rules.max24",
  max100: "companySettings.rules.max100",
  max168: "companySettings.rules.max168",
  oneDay: "companySettings.rules.oneDay",
} as const;

const text = () => z.string().trim().min(1, RULE_MESSAGES.required);
// An emptied number field arrives as NaN: it has no value, so it is required.
const amount = () => z.number({ error: RULE_MESSAGES.required }).refine(Number.isFinite, RULE_MESSAGES.required);

export const companySettingsSchema = z.object({
  company_name: text(),
  industry: text(),
  country: text(),
  default_currency: text(),
  timezone: text(),
  default_tax_rate: amount().pipe(z.number().min(0, RULE_MESSAGES.min0).max(100, RULE_MESSAGES.max100)),
  default_tax_label: text(),
  standard_hours_per_day: amount().pipe(z.number().min(1, RULE_MESSAGES.min1).max(24, RULE_MESSAGES.max24)),
  standard_hours_per_week: amount().pipe(z.number().min(1, RULE_MESSAGES.min1).max(168, RULE_MESSAGES.max168)),
  break_required_after_hours: amount().pipe(z.number().min(0, RULE_MESSAGES.min0)),
  break_duration_minutes: amount().pipe(z.number().min(0, RULE_MESSAGES.min0)),
  work_days: z.array(z.enum(WORK_DAYS)).min(1, RULE_MESSAGES.oneDay),
});

// The first message per field, or nothing when the values pass.
export function companySettingsErrors(values: CompanySettingsValues): Partial<Record<keyof CompanySettingsValues, string>> {
  const result = companySettingsSchema.safeParse(values);
  if (result.success) return {};
  const errors: Partial<Record<keyof CompanySettingsValues, string>> = {};
  for (const issue of result.error.issues) {
    const field = issue.path[0] as keyof CompanySettingsValues;
    errors[field] ??= issue.message;
  }
  return errors;
}

function textOf(value: unknown, fallback: string): string {
  return typeof value === "string" ? value : fallback;
}

function numberOf(value: unknown, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) ? value : fallback;
}

function workDaysOf(value: unknown): WorkDay[] {
  if (!Array.isArray(value)) return [...COMPANY_SETTINGS_DEFAULTS.work_days];
  return WORK_DAYS.filter((day) => value.includes(day));
}

// The record's values, each missing one taking its default.
export function companySettingsValues(record: CompanySettings | null | undefined): CompanySettingsValues {
  const d = COMPANY_SETTINGS_DEFAULTS;
  const r = record ?? {};
  return {
    company_name: textOf(r.company_name, d.company_name),
    industry: textOf(r.industry, d.industry),
    country: textOf(r.country, d.country),
    default_currency: textOf(r.default_currency, d.default_currency) || d.default_currency,
    timezone: textOf(r.timezone, d.timezone),
    default_tax_rate: numberOf(r.default_tax_rate, d.default_tax_rate),
    default_tax_label: textOf(r.default_tax_label, d.default_tax_label),
    standard_hours_per_day: numberOf(r.standard_hours_per_day, d.standard_hours_per_day),
    standard_hours_per_week: numberOf(r.standard_hours_per_week, d.standard_hours_per_week),
    break_required_after_hours: numberOf(r.break_required_after_hours, d.break_required_after_hours),
    break_duration_minutes: numberOf(r.break_duration_minutes, d.break_duration_minutes),
    work_days: workDaysOf(r.work_days),
  };
}

// What is sent: every value, except an empty time zone, which the service
// would otherwise store as no zone at all.
export function companySettingsPatch(values: CompanySettingsValues): Partial<CompanySettingsValues> {
  const { timezone, ...rest } = values;
  return timezone.trim() === "" ? rest : { ...rest, timezone };
}
