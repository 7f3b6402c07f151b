// `usePayrollReadiness`: the payroll setup check, read from the shared
// settings, components and pay-rate queries.
import { useCompanySettings } from "../../api/resources/company/company-settings";
import { useLaborLawPayRates } from "../../api/resources/company/labor-law-pay-rates";
import { usePayrollComponents, usePayrollSettings } from "../../api/resources/company/payroll";
import { payrollReadiness, type PayrollReadiness } from "./readiness";

export function usePayrollReadiness(): PayrollReadiness {
  const company = useCompanySettings();
  const payroll = usePayrollSettings();
  const components = usePayrollComponents();
  const rates = useLaborLawPayRates();
  const loading = company.isLoading || payroll.isLoading || components.isLoading || rates.isLoading;
  return payrollReadiness({ company: company.data, payroll: payroll.data, components: components.data, rates: rates.data }, loading);
}
