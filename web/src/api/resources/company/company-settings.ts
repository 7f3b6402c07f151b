// The company's settings; applying a country's defaults also sets its
// holidays, pay rates, leave types, termination rules and payroll components.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { CompanySettings } from "../../records/time";
import { changeHook, type ReadOptions, type UpdateVariables } from "../query-factories";
import { pageResource } from "../rest-resource";
import { companyHolidayKeys } from "../time/company-holidays";
import { leaveTypeKeys } from "../time/leave";
import { laborLawPayRateKeys } from "./labor-law-pay-rates";
import { payrollComponentKeys } from "./payroll";
import { terminationSettingKeys } from "./termination-settings";

export const companySettingKeys = { all: ["companySettings"] } as const;

export const companySettingsApi = {
  ...pageResource<CompanySettings>("/company-settings"),
  getMine: () => apiClient.get<CompanySettings>("/company-settings/mine"),
  applyCountryDefaults: (country: string) =>
    apiClient.post<unknown>("/company-settings/apply-country-defaults", { country }),
  populateHolidays: (year: number) =>
    apiClient.post<{ count?: number }>("/company-settings/populate-holidays", { year }),
};

export function useCompanySettings(options: ReadOptions = {}) {
  return useQuery({
    queryKey: companySettingKeys.all,
    queryFn: () => companySettingsApi.getAll(),
    enabled: options.enabled ?? true,
  });
}

export const useUpdateCompanySettings = changeHook(
  ({ id, data }: UpdateVariables) => companySettingsApi.update(id, data),
  [companySettingKeys.all],
);
export const useApplyCountryDefaults = changeHook(
  (country: string) => companySettingsApi.applyCountryDefaults(country),
  [
    companySettingKeys.all,
    companyHolidayKeys.all,
    laborLawPayRateKeys.all,
    leaveTypeKeys.all,
    terminationSettingKeys.all,
    payrollComponentKeys.all,
  ],
);
export const usePopulateHolidays = changeHook((year: number) => companySettingsApi.populateHolidays(year), [companyHolidayKeys.all]);
