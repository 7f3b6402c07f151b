// `useBillingReadiness`: whether the company may invoice, read from the one
// shared company-settings query, so every screen follows the same cache.
import { useCompanySettings } from "../../api/resources/company/company-settings";
import { companySettingsRecord } from "../company/finance-readiness";
import { billingReadiness, type BillingReadiness } from "./readiness";

export function useBillingReadiness(): BillingReadiness {
  const query = useCompanySettings();
  return billingReadiness(companySettingsRecord(query.data), query.isLoading);
}
