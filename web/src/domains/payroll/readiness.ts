// Whether the company settings that payroll needs are in place, and which
// settings sub-tab mends each missing piece. Pure; the hook reads the four
// queries.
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

export function settingsRecordOf(reply: unknown): Record<string, unknown> | null {
  let value: unknown = reply;
  if (Array.isArray(reply)) value = reply[0];
  else if (reply && typeof reply === "object" && "data" in reply) {
    const data = (reply as { data?: unknown }).data;
    value = Array.isArray(data) ? data[0] : data;
  }
  return value && typeof value === "object" ? (value as Record<string, unknown>) : null;
}

export function recordsOf(reply: unknown): unknown[] {
  if (Array.isArray(reply)) return reply;
  if (reply && typeof reply === "object" && Array.isArray((reply as { data?: unknown }).data)) return (reply as { data: unknown[] }).data;
  return [];
}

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
  if (recordsOf(replies.components).length === 0) keys.push("components");
  const currency = payroll && "default_currency" in payroll ? payroll.default_currency : company?.default_currency;
  if (typeof currency !== "string" || currency.trim() === "") keys.push("currency");
  if (!hoursSet(company?.standard_hours_per_day) || !hoursSet(company?.standard_hours_per_week)) keys.push("workingHours");
  if (recordsOf(replies.rates).length === 0) keys.push("laborLawRates");
  const issues = keys.map((key) => ({ key, settingsSubTab: SUB_TAB[key] }));
  return { isReady: !isLoading && issues.length === 0, isLoading, issues };
}

// The sub-tabs the issues name, in the order they first appear.
export function subTabsOf(issues: readonly PayrollReadinessIssue[]): PayrollSettingsSubTab[] {
  return [...new Set(issues.map((i) => i.settingsSubTab))];
}
