// Whether the company settings that payroll needs are in place, and which
// settings sub-tab mends each missing piece. Pure; the hook reads the four
// queries.
import { listOf } from "../../api/resources/rest-resource";
import { settingsRecordOf } from "../company/settings/settings-reply";

export type PayrollSettingsSubTab = "general" | "leave" | "compliance" | "payroll";
export type PayrollReadinessIssueKey = "components" | "currency" | "workingHours" | "laborLawRates";
export type PayrollReadinessIssue = { key: PayrollReadinessIssueKey; settingsSubTab: PayrollSettingsSubTab };
export type PayrollReadiness = { isReady: boolean; isLoading: boolean; issues: PayrollReadinessIssue[] };

export const PAYROLL_SETTINGS_SUBTAB_LABELS: Readonly<Record<PayrollSettingsSubTab, string>> = {
  general: "payrollReadinessSubTab_general",
  leave: "payrollReadinessSubTab_leave",
  compliance: "payrollReadinessSubTab_compliance",
  payroll: "payrollReadinessSubTab_payroll",
};

const SUB_TAB: Readonly<Record<PayrollReadinessIssueKey, PayrollSettingsSubTab>> = {
  components: "payroll",
  currency: "payroll",
  workingHours: "general",
  laborLawRates: "compliance",
};

export const issueLabelKey = (key: PayrollReadinessIssueKey) => `payrollReadinessIssue_${key}_label`;
export const issueDescriptionKey = (key: PayrollReadinessIssueKey) => `payrollReadinessIssue_${key}_desc`;

const hoursSet = (value: unknown) => {
  const n = Number(value ?? 0);
  return Number.isFinite(n) && n !== 0;
};

export function payrollReadiness(
  replies: { company: unknown; payroll: unknown; components: unknown; rates: unknown },
  isLoading: boolean,
): PayrollReadiness {
  const company = settingsRecordOf(replies.company);
  const payroll = settingsRecordOf(replies.payroll);
  const keys: PayrollReadinessIssueKey[] = [];
  if (listOf(replies.components).length === 0) keys.push("components");
  const currency = payroll && "default_currency" in payroll ? payroll.default_currency : company?.default_currency;
  if (typeof currency !== "string" || currency.trim() === "") keys.push("currency");
  if (!hoursSet(company?.standard_hours_per_day) || !hoursSet(company?.standard_hours_per_week)) keys.push("workingHours");
  if (listOf(replies.rates).length === 0) keys.push("laborLawRates");
  const issues = keys.map((key) => ({ key, settingsSubTab: SUB_TAB[key] }));
  return { isReady: !isLoading && issues.length === 0, isLoading, issues };
}

// The sub-tabs the issues name, in the order they first appear.
export function subTabsOf(issues: readonly PayrollReadinessIssue[]): PayrollSettingsSubTab[] {
  return [...new Set(issues.map((i) => i.settingsSubTab))];
}
