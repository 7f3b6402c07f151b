// The company's working-time policy as the template editor and details read
// it: the first company-settings record, each field a number with its
// default when missing. Without any record there is no policy, and so no
// checks.
import { useMemo } from "react";

import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { settingsRecordOf } from "../../company/settings/settings-reply";

export type TemplatePolicy = {
  standardHoursPerDay: number;
  standardHoursPerWeek: number;
  breakRequiredAfterHours: number;
  breakDurationMinutes: number;
  minRestBetweenShiftsHours: number;
  maxConsecutiveWorkDays: number;
};

const FIELDS: readonly [keyof TemplatePolicy, string, number][] = [
  ["standardHoursPerDay", "standard_hours_per_day", 8],
  ["standardHoursPerWeek", "standard_hours_per_week", 40],
  ["breakRequiredAfterHours", "break_required_after_hours", 6],
  ["breakDurationMinutes", "break_duration_minutes", 30],
  ["minRestBetweenShiftsHours", "min_rest_between_shifts_hours", 11],
  ["maxConsecutiveWorkDays", "max_consecutive_work_days", 6],
];

// A field that is not a number (missing, blank, text) takes its default.
function numberOr(value: unknown, fallback: number): number {
  if (value === undefined || value === null || value === "") return fallback;
  const n = Number(value);
  return Number.isFinite(n) ? n : fallback;
}

export function templatePolicyOf(settingsReply: unknown): TemplatePolicy | null {
  const record = settingsRecordOf(settingsReply);
  if (!record) return null;
  return Object.fromEntries(FIELDS.map(([key, field, fallback]) => [key, numberOr(record[field], fallback)])) as TemplatePolicy;
}

export function useTemplatePolicy(): TemplatePolicy | null {
  const { data } = useCompanySettings();
  return useMemo(() => templatePolicyOf(data), [data]);
}
