// The header's own reads and changes: the notifications of the bell, the
// approvals waiting for a decision, and the roles and placement of the
// newcomers' dialog.
import { useQuery } from "@tanstack/react-query";

import { approvalRequestKeys, approvalRequestsApi } from "../../../api/resources/communication/approval-requests";
import { notificationKeys, notificationsApi } from "../../../api/resources/communication/notifications";
import { employeeKeys, employeesApi, teamKeys } from "../../../api/resources/people/organisation";
import { roleKeys, rolesApi } from "../../../api/resources/people/roles";
import {
  changeHook,
  countOf,
  listHook,
  POLL_120_S,
  type ReadOptions,
  type UpdateVariables,
} from "../../../api/resources/query-factories";
import type { Id } from "../../../api/resources/rest-resource";
import type { QueryParams } from "../../../api/url";

export function useNotifications(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...notificationKeys.all, params],
    queryFn: () => notificationsApi.getAll(params),
    enabled: options.enabled ?? true,
  });
}

export function useUnreadNotificationCount(options: ReadOptions = {}) {
  return useQuery({
    queryKey: notificationKeys.unreadCount,
    queryFn: async () => countOf(await notificationsApi.getUnreadCount()),
    refetchInterval: POLL_120_S,
    enabled: options.enabled ?? true,
  });
}

export const useMarkNotificationRead = changeHook((id: Id) => notificationsApi.markAsRead(id), [notificationKeys.all]);

export const useMarkAllNotificationsRead = changeHook(() => notificationsApi.markAllAsRead(), [notificationKeys.all]);

export const useDeleteNotification = changeHook((id: Id) => notificationsApi.delete(id), [notificationKeys.all]);

export function useApprovalPendingCount(options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...approvalRequestKeys.all, "pending-count"],
    queryFn: async () => countOf(await approvalRequestsApi.getPendingCount()),
    refetchInterval: POLL_120_S,
    enabled: options.enabled ?? true,
  });
}

export const useRoles = listHook(roleKeys.all, rolesApi.getAll);

export const usePlaceEmployee = changeHook(
  ({ id, data }: UpdateVariables) => employeesApi.place(id, data),
  [employeeKeys.all, teamKeys.all],
);
