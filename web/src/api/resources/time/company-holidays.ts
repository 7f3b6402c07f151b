// The company's holidays.
import type { CompanyHoliday } from "../../records/time";
import { crudHooks, listHook } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const companyHolidayKeys = { all: ["companyHolidays"] } as const;

export const companyHolidaysApi = pagedResource<CompanyHoliday>("/company-holidays");

const holidays = crudHooks(companyHolidayKeys.all, companyHolidaysApi);
export const useCreateCompanyHoliday = holidays.useCreate;
export const useUpdateCompanyHoliday = holidays.useUpdate;
export const useDeleteCompanyHoliday = holidays.useDelete;

export const useCompanyHolidays = listHook(companyHolidayKeys.all, companyHolidaysApi.getAll);
