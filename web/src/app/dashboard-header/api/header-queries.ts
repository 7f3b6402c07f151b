// The header's own reads and changes: the notifications of the bell.
import { useQuery } from "@tanstack/react-query";

import { notificationKeys, notificationsApi } from "../../../api/resources/communication/notifications";
import { changeHook, countOf, POLL_120_S, type ReadOptions } from "../../../api/resources/query-factories";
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

