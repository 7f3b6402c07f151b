// Whether the company's settings allow invoicing: a default currency and a
// default tax rate (0 % is a rate). The issues come in a fixed order and
// name the settings sub-tab where each is set. Without a settings record
// (not loaded, or failed) both are missing. Pure.

export type BillingIssueKey = "currency" | "taxRate";
export type BillingSettingsSubTab = "general" | "leave" | "compliance" | "payroll";
export type BillingIssue = { key: BillingIssueKey; settingsSubTab: BillingSettingsSubTab };

export type BillingReadiness = {
  isReady: boolean;
  isLoading: boolean;
  issues: BillingIssue[];
};

export type BillingSettings = { default_currency?: unknown; default_tax_rate?: unknown };

export function billingIssues(settings: BillingSettings | null | undefined): BillingIssue[] {
  const issues: BillingIssue[] = [];
  const currency = settings?.default_currency;
  if (typeof currency !== "string" || currency.trim() === "") issues.push({ key: "currency", settingsSubTab: "general" });
  const rate = settings?.default_tax_rate;
  if (rate === undefined || rate === null) issues.push({ key: "taxRate", settingsSubTab: "general" });
  return issues;
}

export function billingReadiness(settings: BillingSettings | null | undefined, isLoading: boolean): BillingReadiness {
  const issues = billingIssues(settings);
  return { isReady: !isLoading && issues.length === 0, isLoading, issues };
}

export const issueLabelKey = (key: BillingIssueKey) => `billingReadinessIssue_${key}_label`;
export const issueDescriptionKey = (key: BillingIssueKey) => `billingReadinessIssue_${key}_desc`;
export const subTabLabelKey = (subTab: BillingSettingsSubTab) => `billingReadinessSubTab_${subTab}`;

// The settings sub-tabs the issues point to, each once, in order of first use.
export function issueSubTabs(issues: readonly BillingIssue[]): BillingSettingsSubTab[] {
  return [...new Set(issues.map((issue) => issue.settingsSubTab))];
}

// Where a settings sub-tab lives in the organization page.
export const settingsAddress = (subTab: BillingSettingsSubTab) => `/organization?tab=settings&sub=${subTab}`;
