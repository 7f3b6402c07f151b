// Which company settings billing, payroll and shifts need before they work,
// and whether the workspace has them. `setupPrereqs` decides from the four
// replies; `useSetupReadiness` reads them through the query hooks. A reply
// may be a list or an envelope holding the list under `data`; its first
// element is the record. Render thread only for the hook.
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { usePayrollComponents, usePayrollSettings } from "../../../api/resources/company/payroll";
import { listOf } from "../../../api/resources/rest-resource";
import { useLaborLawPayRates } from "./api/setup-queries";

export type SetupModule = "billing" | "payroll" | "shifts";
export type SettingsSubTab = "general" | "payroll" | "compliance";
export type SetupPrereqKey = "currency" | "taxRate" | "workingHours" | "payrollComponents" | "laborLawRates";

export type SetupPrereq = {
  key: SetupPrereqKey;
  satisfied: boolean;
  affectedModules: SetupModule[];
  settingsSubTab: SettingsSubTab;
};

export type SetupReplies = {
  companySettings: unknown;
  payrollSettings: unknown;
  payrollComponents: unknown;
  laborLawRates: unknown;
};

type Fields = Record<string, unknown>;

function firstRecord(reply: unknown): Fields {
  const first = listOf<unknown>(reply)[0];
  return first && typeof first === "object" ? (first as Fields) : {};
}

const isText = (value: unknown) => typeof value === "string" && value.trim() !== "";
const isPositive = (value: unknown) => typeof value === "number" && Number.isFinite(value) && value > 0;

export function setupPrereqs(replies: SetupReplies): SetupPrereq[] {
  const company = firstRecord(replies.companySettings);
  const payroll = firstRecord(replies.payrollSettings);
  // The company's currency stands in for a payroll currency that is missing or blank.
  const currency = isText(payroll.default_currency) ? payroll.default_currency : company.default_currency;
  const taxRate = company.default_tax_rate;
  return [
    { key: "currency", satisfied: isText(currency), affectedModules: ["billing", "payroll"], settingsSubTab: "general" },
    {
      key: "taxRate",
      satisfied: typeof taxRate === "number" && Number.isFinite(taxRate),
      affectedModules: ["billing"],
      settingsSubTab: "general",
    },
    {
      key: "workingHours",
      satisfied: isPositive(company.standard_hours_per_day) && isPositive(company.standard_hours_per_week),
      affectedModules: ["payroll", "shifts"],
      settingsSubTab: "general",
    },
    {
      key: "payrollComponents",
      satisfied: listOf(replies.payrollComponents).length > 0,
      affectedModules: ["payroll"],
      settingsSubTab: "payroll",
    },
    {
      key: "laborLawRates",
      satisfied: listOf(replies.laborLawRates).length > 0,
      affectedModules: ["payroll"],
      settingsSubTab: "compliance",
    },
  ];
}

export type SetupReadiness = {
  isLoading: boolean;
  prereqs: SetupPrereq[];
  satisfiedCount: number;
  totalCount: number;
  isComplete: boolean;
};

export function readinessOf(prereqs: SetupPrereq[], isLoading: boolean): SetupReadiness {
  const satisfiedCount = prereqs.filter((p) => p.satisfied).length;
  return {
    isLoading,
    prereqs,
    satisfiedCount,
    totalCount: prereqs.length,
    isComplete: !isLoading && satisfiedCount === prereqs.length,
  };
}

// The four replies, read through the shared queries, and whether any of them
// is still on its way.
export function useSetupReplies(): { replies: SetupReplies; isLoading: boolean } {
  const company = useCompanySettings();
  const payroll = usePayrollSettings();
  const components = usePayrollComponents();
  const rates = useLaborLawPayRates();
  return {
    replies: { companySettings: company.data, payrollSettings: payroll.data, payrollComponents: components.data, laborLawRates: rates.data },
    isLoading: company.isLoading || payroll.isLoading || components.isLoading || rates.isLoading,
  };
}

export function useSetupReadiness(): SetupReadiness {
  const { replies, isLoading } = useSetupReplies();
  return readinessOf(setupPrereqs(replies), isLoading);
}
