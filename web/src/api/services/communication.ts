// Resource services of notifications, chat, meetings, approvals, workforce
// notices, the legal terms and the change-log feed.
import { RELEASE_ORIGIN } from "../../lib/config";
import { apiClient, fetchFeed } from "../client";
import type { ApprovalRequest, ChatMessage, ChatMessagePage, Conversation, Notification, StandingGrant, WorkforceNotice } from "../records/communication";
import { idText, withId } from "../records/identity";
import type { ChangelogEntry, CountReply, TermsStatus } from "../records/replies";
import type { MeetingSession } from "../records/time";
import { seg, type QueryParams } from "../url";
import { listOf, pageResource, type Id } from "./resource";

export const notificationsApi = {
  getAll: pageResource<Notification>("/notifications").getAll,
  getUnreadCount: () => apiClient.get<CountReply>("/notifications/unread-count"),
  markAsRead: (id: Id) => apiClient.patch<Notification>(`/notifications/${seg(id)}/read`, {}),
  markAllAsRead: () => apiClient.post<unknown>("/notifications/mark-all-read", {}),
  delete: (id: Id) => apiClient.delete(`/notifications/${seg(id)}`),
};

const conversation = (id: Id) => `/chat/conversations/${seg(id)}`;
const message = (id: Id, messageId: Id) => `${conversation(id)}/messages/${seg(messageId)}`;

export type MessagePageParams = { before?: string | null; limit?: number };

export const chatApi = {
  getConversations: (params?: QueryParams) => apiClient.fetchAllPages<Conversation>("/chat/conversations", params),
  createConversation: (body: unknown) => apiClient.post<Conversation>("/chat/conversations", body),
  createGroup: (body: unknown) => apiClient.post<Conversation>("/chat/groups", body),
  createInternal: (body: unknown) => apiClient.post<Conversation>("/chat/internal", body),
  createDm: (employeeId: string) => apiClient.post<Conversation>("/chat/dm", { employee_id: employeeId }),
  createAiThread: (employeeId: string) => apiClient.post<Conversation>("/chat/ai", { employee_id: employeeId }),
  renameConversation: (id: Id, title: string) => apiClient.patch<Conversation>(conversation(id), { title }),
  updateParticipants: (id: Id, body: unknown) => apiClient.patch<Conversation>(`${conversation(id)}/participants`, body),
  aiTeamRoster: (teamId: Id) => apiClient.get<unknown>(`/chat/ai-team/${seg(teamId)}/roster`),
  getConversation: (id: Id) => apiClient.get<Conversation>(conversation(id)),
  getMessages: (id: Id, params: MessagePageParams = {}) =>
    apiClient.get<ChatMessagePage>(`${conversation(id)}/messages`, params),
  sendMessage: (id: Id, body: unknown) => apiClient.post<ChatMessage>(`${conversation(id)}/messages`, body),
  deleteConversation: (id: Id) => apiClient.delete(conversation(id)),
  editMessage: (id: Id, messageId: Id, body: string) => apiClient.patch<ChatMessage>(message(id, messageId), { body }),
  deleteMessage: (id: Id, messageId: Id) => apiClient.delete<ChatMessage>(message(id, messageId)),
  toggleReaction: (id: Id, messageId: Id, emoji: string) =>
    apiClient.post<ChatMessage>(`${message(id, messageId)}/reactions`, { emoji }),
  markRead: (id: Id) => apiClient.post<unknown>(`${conversation(id)}/read`, {}),
  getUnreadCount: () => apiClient.get<CountReply>("/chat/unread-count"),
};

// A meeting session addressed by `id` as text, from `id` or `_id`.
export function normalizeSession(session: MeetingSession | undefined): MeetingSession {
  const record = (session ?? {}) as MeetingSession;
  return { ...record, id: idText(record.id) || idText(record._id) };
}

const session = (id: Id) => `/meetings/session/${seg(id)}`;

export const meetingsApi = {
  list: async (params?: QueryParams) => listOf<Record<string, unknown>>(await apiClient.get<unknown>("/meetings", params)),
  start: async (body: unknown) => normalizeSession(await apiClient.post<MeetingSession>("/meetings/start", body)),
  getSession: async (id: Id) => normalizeSession(await apiClient.get<MeetingSession>(session(id))),
  getMessages: (id: Id, params: MessagePageParams = {}) => apiClient.get<ChatMessagePage>(`${session(id)}/messages`, params),
  sendMessage: (id: Id, body: string) => apiClient.post<ChatMessage>(`${session(id)}/messages`, { body }),
  end: async (id: Id) => normalizeSession(await apiClient.post<MeetingSession>(`${session(id)}/end`)),
  saveMinutes: async (id: Id, minutes: unknown) =>
    normalizeSession(await apiClient.put<MeetingSession>(`${session(id)}/minutes`, minutes)),
};

const approvals = pageResource<ApprovalRequest>("/approval-requests");
const approval = (id: Id) => `/approval-requests/${seg(id)}`;

const standingGrantList = async (path: string, params: QueryParams) =>
  listOf<StandingGrant>(await apiClient.get<unknown>(path, params)).map((g) => ({ ...withId(g), id: idText(withId(g).id) }));

export const approvalRequestsApi = {
  getAll: approvals.getAll,
  getAllPages: approvals.getAllPages,
  getPendingCount: () => apiClient.get<CountReply>("/approval-requests/pending-count"),
  aiDecisionsStatus: () => apiClient.get<Record<string, unknown>>("/approval-requests/ai-decisions/status"),
  getById: (id: Id, live = false) =>
    apiClient.get<ApprovalRequest>(approval(id), live ? { live: 1 } : undefined),
  create: approvals.create,
  getOverseen: (params?: QueryParams) =>
    apiClient.fetchAllPages<ApprovalRequest>("/approval-requests", { ...params, role: "overseer" }),
  approve: (id: Id, body?: unknown) => apiClient.patch<ApprovalRequest>(`${approval(id)}/approve`, body ?? {}),
  reject: (id: Id, body?: unknown) => apiClient.patch<ApprovalRequest>(`${approval(id)}/reject`, body ?? {}),
  cancel: (id: Id, body?: unknown) => apiClient.patch<ApprovalRequest>(`${approval(id)}/cancel`, body ?? {}),
  holds: () => apiClient.get<unknown>("/approval-requests/holds"),
  liftHold: (id: Id) => apiClient.patch<{ still_held?: boolean }>(`${approval(id)}/lift-hold`, {}),
  takeOver: (id: Id) => apiClient.patch<ApprovalRequest>(`${approval(id)}/take-over`, {}),
  undo: (id: Id) => apiClient.post<ApprovalRequest>(`${approval(id)}/undo`, {}),
  setAiDecider: (employeeId: Id, on: boolean) =>
    apiClient.put<unknown>(`/approval-requests/ai-deciders/${seg(employeeId)}`, { on }),
  standingGrants: {
    eligible: (requestId: Id) =>
      standingGrantList("/approval-requests/standing-grants/eligible", { request_id: String(requestId) }),
    list: (repositoryId: Id) =>
      standingGrantList("/approval-requests/standing-grants", { repository_id: String(repositoryId) }),
    revoke: (id: Id) => apiClient.patch<unknown>(`/approval-requests/standing-grants/${seg(id)}/revoke`, {}),
  },
  alwaysAsk: (projectId: Id, body: { repository_id?: string; on: boolean }) =>
    apiClient.patch<unknown>(`/projects/${seg(projectId)}/ai-always-ask`, body),
};

export const workforceNoticesApi = {
  getPublished: async () => listOf<WorkforceNotice>(await apiClient.get<unknown>("/workforce-notices/published")),
  getPending: async () => listOf<WorkforceNotice>(await apiClient.get<unknown>("/workforce-notices/pending")),
  acknowledge: (id: Id) => apiClient.post<unknown>(`/workforce-notices/${seg(id)}/acknowledge`, {}),
};

// The acceptable-use policy version this build presents.
export const CURRENT_AUP_VERSION = "v1.0";

function latest(status: TermsStatus, name: "tos" | "privacy" | "dpa"): unknown {
  return status[`${name}_version_latest`] ?? status[`${name}_version_required`];
}

export const legalApi = {
  getTermsStatus: () => apiClient.get<TermsStatus>("/auth/terms-status"),
  getContent: (key: string) => apiClient.get<unknown>(`/legal/${seg(key)}`),
  acceptTerms: async (body: Record<string, unknown> = {}, knownStatus?: TermsStatus | null) => {
    const status = knownStatus ?? (await apiClient.get<TermsStatus>("/auth/terms-status")) ?? {};
    return apiClient.post<TermsStatus>("/auth/accept-terms", {
      ...body,
      tos_version: latest(status, "tos"),
      privacy_version: latest(status, "privacy"),
      dpa_version: latest(status, "dpa"),
      aup_version: CURRENT_AUP_VERSION,
      accepted_at: typeof body.accepted_at === "string" ? body.accepted_at : new Date().toISOString(),
    });
  },
};

export const changelogApi = {
  list: async (): Promise<ChangelogEntry[]> => {
    const reply = await fetchFeed(`${RELEASE_ORIGIN}/changelog.json`);
    if (!reply.ok) throw new Error(`Changelog fetch failed: ${reply.status}`);
    return Array.isArray(reply.json) ? (reply.json as ChangelogEntry[]) : [];
  },
};

// Fire and forget: the team and organisation pages report their figures.
export function postDebugFlow(surface: string, fields: Record<string, unknown>): void {
  apiClient.post<unknown>("/debug/flow", { ...fields, surface }).catch(() => undefined);
}
