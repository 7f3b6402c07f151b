// The company's holidays.
import { useQuery } from "@tanstack/react-query";

import type { CompanyHoliday } from "../../records/time";
import type { QueryParams } from "../../url";
import { crudHooks, type ReadOptions } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const companyHolidayKeys = { all: ["companyHolidays"] } as const;

export const companyHolidaysApi = pagedResource<CompanyHoliday>("/company-holidays");

const holidays = crudHooks(companyHolidayKeys.all, companyHolidaysApi);
export const useCreateCompanyHoliday = holidays.useCreate;
export const useUpdateCompanyHoliday = holidays.useUpdate;
export const useDeleteCompanyHoliday = holidays.useDelete;

export function useCompanyHolidays(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...companyHolidayKeys.all, params],
    queryFn: () => companyHolidaysApi.getAll(params),
    enabled: options.enabled ?? true,
  });
}
