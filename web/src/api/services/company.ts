// Resource services of company settings, payroll and finance.
import { apiClient } from "../client";
import type { ProfitAndLoss } from "../records/replies";
import type {
  CompanyAsset,
  CompanySettings,
  LaborLawPayRate,
  OperatingExpense,
  PayrollComponent,
  PayrollRun,
  PayrollSettings,
  Payslip,
  TerminationSettings,
  Transaction,
  VendorBill,
} from "../records/time";
import type { QueryParams } from "../url";
import { pagedResource, pageResource } from "./resource";

export const companySettingsApi = {
  ...pageResource<CompanySettings>("/company-settings"),
  getMine: () => apiClient.get<CompanySettings>("/company-settings/mine"),
  applyCountryDefaults: (country: string) =>
    apiClient.post<unknown>("/company-settings/apply-country-defaults", { country }),
  populateHolidays: (year: number) =>
    apiClient.post<{ count?: number }>("/company-settings/populate-holidays", { year }),
};

export const terminationSettingsApi = {
  get: () => apiClient.get<TerminationSettings | null>("/termination-settings"),
  update: (body: unknown) => apiClient.patch<TerminationSettings>("/termination-settings", body),
};

export const companyAssetsApi = pagedResource<CompanyAsset>("/company-assets");
export const payrollSettingsApi = pagedResource<PayrollSettings>("/payroll-settings");
export const payrollComponentsApi = pagedResource<PayrollComponent>("/payroll-components");
export const payrollRunsApi = pagedResource<PayrollRun>("/payroll-runs");
export const payslipsApi = pagedResource<Payslip>("/payslips");
export const laborLawPayRatesApi = pagedResource<LaborLawPayRate>("/labor-law-pay-rates");
export const transactionsApi = pagedResource<Transaction>("/transactions");
export const operatingExpensesApi = pagedResource<OperatingExpense>("/operating-expenses");
export const vendorBillsApi = pagedResource<VendorBill>("/vendor-bills");

export const reportsApi = {
  getProfitAndLoss: (params?: QueryParams) => apiClient.get<ProfitAndLoss>("/reports/profit-and-loss", params),
};
