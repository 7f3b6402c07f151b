// Whether the company settings that money and ratio figures rely on are set:
// a default currency, a default tax rate, and standard working hours per day
// and per week. Pages show a banner pointing to the settings while one is
// missing.
import { useCompanySettings } from "../../api/resources/company/company-settings";
import type { CompanySettings } from "../../api/records/time";

export type FinanceReadiness = {
  isLoading: boolean;
  hasCurrency: boolean;
  hasTaxRate: boolean;
  hasWorkingHours: boolean;
};

// The settings come as a list (the first record counts) or as the record.
export function companySettingsRecord(reply: unknown): CompanySettings | null {
  const value = Array.isArray(reply)
    ? reply[0]
    : reply && typeof reply === "object" && Array.isArray((reply as { data?: unknown }).data)
      ? (reply as { data: unknown[] }).data[0]
      : reply;
  return value && typeof value === "object" ? (value as CompanySettings) : null;
}

const positive = (value: unknown) => typeof value === "number" && Number.isFinite(value) && value > 0;

export function financeReadiness(settings: CompanySettings | null): Omit<FinanceReadiness, "isLoading"> {
  const currency = settings?.default_currency;
  const taxRate = settings?.default_tax_rate;
  return {
    hasCurrency: typeof currency === "string" && currency.trim() !== "",
    hasTaxRate: taxRate !== undefined && taxRate !== null,
    hasWorkingHours: positive(settings?.standard_hours_per_day) && positive(settings?.standard_hours_per_week),
  };
}

export function useFinanceReadiness(): FinanceReadiness {
  const query = useCompanySettings();
  return { isLoading: query.isLoading, ...financeReadiness(companySettingsRecord(query.data)) };
}
