// The signed-in employee's notifications and their unread count.
import { apiClient } from "../../client";
import type { Notification } from "../../records/communication";
import type { CountReply } from "../../records/replies";
import { seg } from "../../url";
import { pageResource, type Id } from "../rest-resource";

export const notificationKeys = {
  all: ["notifications"],
  unreadCount: ["notifications", "unread-count"],
} as const;

export const notificationsApi = {
  getAll: pageResource<Notification>("/notifications").getAll,
  getUnreadCount: () => apiClient.get<CountReply>("/notifications/unread-count"),
  markAsRead: (id: Id) => apiClient.patch<Notification>(`/notifications/${seg(id)}/read`, {}),
  markAllAsRead: () => apiClient.post<unknown>("/notifications/mark-all-read", {}),
  delete: (id: Id) => apiClient.delete(`/notifications/${seg(id)}`),
};



