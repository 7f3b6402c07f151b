// Whether shifts and schedule events can be planned: the company's standard
// working hours must be set first.
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import type { CompanySettings } from "../../../api/records/time";
import { companySettingsRecord } from "../../../domains/company/finance-readiness";

export type ShiftsReadinessIssue = { key: "workingHours"; settingsSubTab: "general" };
export type ShiftsReadiness = { isReady: boolean; isLoading: boolean; issues: ShiftsReadinessIssue[] };

const set = (value: unknown) => typeof value === "number" && Number.isFinite(value) && value !== 0;

export function shiftsReadinessIssues(settings: CompanySettings | null): ShiftsReadinessIssue[] {
  return set(settings?.standard_hours_per_day) && set(settings?.standard_hours_per_week) ? [] : [{ key: "workingHours", settingsSubTab: "general" }];
}

export function useShiftsReadiness(): ShiftsReadiness {
  const query = useCompanySettings();
  const issues = query.isLoading ? [] : shiftsReadinessIssues(companySettingsRecord(query.data));
  return { isLoading: query.isLoading, isReady: !query.isLoading && issues.length === 0, issues };
}
