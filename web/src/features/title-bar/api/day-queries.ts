// The title bar's own reads: the day's events, the company's holidays, the
// leave types and the requests for time off.
import { useQuery } from "@tanstack/react-query";

import { listHook, type ReadOptions } from "../../../api/resources/query-factories";
import { withIds } from "../../../api/resources/rest-resource";
import { companyHolidayKeys, companyHolidaysApi } from "../../../api/resources/time/company-holidays";
import { eventKeys, eventsApi } from "../../../api/resources/time/events";
import { leaveTypeKeys, leaveTypesApi, timeOffRequestKeys, timeOffRequestsApi } from "../../../api/resources/time/leave";
import type { QueryParams } from "../../../api/url";

export function useEvents(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...eventKeys.all, "all", params],
    queryFn: () => eventsApi.getAllPages(params),
    enabled: options.enabled ?? true,
  });
}

export const useCompanyHolidays = listHook(companyHolidayKeys.all, companyHolidaysApi.getAll);

export const useLeaveTypes = listHook(leaveTypeKeys.all, leaveTypesApi.getAll);

export function useTimeOffRequests(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...timeOffRequestKeys.all, params],
    queryFn: async () => withIds(await timeOffRequestsApi.getAll(params)),
    enabled: options.enabled ?? true,
  });
}
