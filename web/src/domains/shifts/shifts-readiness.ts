// Whether shifts and shift events can be planned: the company's standard
// working hours are the baseline of shift lengths and overtime, so they must
// be set first. The service refuses the same operations meanwhile
// (`SHIFTS_NOT_READY`).
import { useMemo } from "react";

import { useCompanySettings } from "../../api/resources/company/company-settings";
import { settingsRecordOf } from "../company/settings/settings-reply";

export type ShiftsSettingsSubTab = "general" | "leave" | "compliance" | "payroll";
export type ShiftsReadinessIssue = { key: "workingHours"; settingsSubTab: ShiftsSettingsSubTab };
export type ShiftsReadiness = { isReady: boolean; isLoading: boolean; issues: ShiftsReadinessIssue[] };

// A missing field counts as 0 and a text is read as a number; any other
// number, a negative one too, counts as set.
const isSet = (value: unknown) => {
  const n = value === undefined || value === null || value === "" ? 0 : Number(value);
  return Number.isFinite(n) && n !== 0;
};

export function shiftsReadinessIssues(settings: Record<string, unknown> | null): ShiftsReadinessIssue[] {
  return isSet(settings?.standard_hours_per_day) && isSet(settings?.standard_hours_per_week)
    ? []
    : [{ key: "workingHours", settingsSubTab: "general" }];
}

export function shiftsReadinessOf(data: unknown, isLoading: boolean): ShiftsReadiness {
  const issues = isLoading ? [] : shiftsReadinessIssues(settingsRecordOf(data));
  return { isLoading, isReady: !isLoading && issues.length === 0, issues };
}

export function useShiftsReadiness(): ShiftsReadiness {
  const query = useCompanySettings();
  return useMemo(() => shiftsReadinessOf(query.data, query.isLoading), [query.data, query.isLoading]);
}

// The reason the planning actions are disabled, from the issues' labels.
export function shiftsBlockedItems(readiness: ShiftsReadiness): ShiftsReadinessIssue["key"][] | null {
  if (readiness.isLoading || readiness.isReady) return null;
  return readiness.issues.map((issue) => issue.key);
}
