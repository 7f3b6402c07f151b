// Leave: its types, each employee's balances and the requests for time off.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { LeaveBalance, LeaveType, TimeOffRequest } from "../../records/time";
import type { QueryParams } from "../../url";
import {
  awaitedChangeHook,
  changeHook,
  countOf,
  crudHooks,
  listHook,
  type ReadOptions,
  type UpdateVariables,
} from "../query-factories";
import { idPageResource, pagedResource, withIds, type Id } from "../rest-resource";

export const leaveTypeKeys = { all: ["leaveTypes"] } as const;
export const leaveBalanceKeys = { all: ["leaveBalances"] } as const;
export const timeOffRequestKeys = { all: ["timeOffRequests"] } as const;

const leaveTypes = pagedResource<LeaveType>("/leave-types");
export const leaveTypesApi = leaveTypes;

export const leaveBalancesApi = idPageResource<LeaveBalance>("/leave-balances");

export const timeOffRequestsApi = {
  ...idPageResource<TimeOffRequest>("/time-off-requests"),
  reviewablePendingCount: () =>
    apiClient.get<{ count?: number } | number>("/time-off-requests/reviewable-count"),
};

const leaveTypeChanges = crudHooks(leaveTypeKeys.all, leaveTypesApi);
export const useCreateLeaveType = leaveTypeChanges.useCreate;
export const useUpdateLeaveType = leaveTypeChanges.useUpdate;
export const useDeleteLeaveType = leaveTypeChanges.useDelete;


export const useAllTimeOffRequests = listHook([...timeOffRequestKeys.all, "all"] as const, timeOffRequestsApi.getAllPages);

export function useReviewableTimeOffCount(options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...timeOffRequestKeys.all, "reviewable-count"],
    queryFn: async () => countOf(await timeOffRequestsApi.reviewablePendingCount()),
    enabled: options.enabled ?? true,
  });
}

const timeOffStale = [timeOffRequestKeys.all, leaveBalanceKeys.all] as const;
export const useCreateTimeOffRequest = changeHook((body: unknown) => timeOffRequestsApi.create(body), timeOffStale);
export const useUpdateTimeOffRequest = changeHook(
  ({ id, data }: UpdateVariables) => timeOffRequestsApi.update(id, data),
  timeOffStale,
);
export const useDeleteTimeOffRequest = changeHook((id: Id) => timeOffRequestsApi.delete(id), timeOffStale);

export function useLeaveBalances(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...leaveBalanceKeys.all, params],
    queryFn: async () => withIds(await leaveBalancesApi.getAll(params)),
    enabled: options.enabled ?? true,
  });
}
export const useCreateLeaveBalance = awaitedChangeHook((body: unknown) => leaveBalancesApi.create(body), [leaveBalanceKeys.all]);

export const useLeaveTypes = listHook(leaveTypeKeys.all, leaveTypesApi.getAll);

// The first page only, as the service returns it.
export function useTimeOffRequests(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...timeOffRequestKeys.all, params],
    queryFn: async () => withIds(await timeOffRequestsApi.getAll(params)),
    enabled: options.enabled ?? true,
  });
}

// Every page, for views that must not miss the balances beyond the first.
export const useAllLeaveBalances = listHook([...leaveBalanceKeys.all, "all"] as const, leaveBalancesApi.getAllPages);
