// Query hooks of notifications, chat, meetings, approvals, workforce notices,
// the legal terms and the change-log feed. Count hooks hand out { count }.
import { useInfiniteQuery, useMutation, useQuery, useQueryClient, type QueryKey } from "@tanstack/react-query";

import { ApiError } from "../api-error";
import type { ChatMessage, ChatMessagePage, Conversation } from "../records/communication";
import { idText } from "../records/identity";
import type { TermsStatus } from "../records/replies";
import type { MeetingSession } from "../records/time";
import {
  approvalRequestsApi,
  changelogApi,
  chatApi,
  legalApi,
  meetingsApi,
  notificationsApi,
  workforceNoticesApi,
} from "../services/communication";
import { listOf, type Id } from "../services/resource";
import type { QueryParams } from "../url";
import { appendChatMessage, messagesKey, replaceChatMessage } from "./chat-cache";
import { changeHook, countOf, markStale, POLL_120_S, type ReadOptions } from "./query-factories";

// ---------------------------------------------------------- notifications

export function useNotifications(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["notifications", params],
    queryFn: () => notificationsApi.getAll(params),
    enabled: options.enabled ?? true,
  });
}

export function useUnreadNotificationCount(options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["notifications", "unread-count"],
    queryFn: async () => countOf(await notificationsApi.getUnreadCount()),
    refetchInterval: POLL_120_S,
    enabled: options.enabled ?? true,
  });
}

export const useMarkNotificationRead = changeHook((id: Id) => notificationsApi.markAsRead(id), [["notifications"]]);
export const useMarkAllNotificationsRead = changeHook(() => notificationsApi.markAllAsRead(), [["notifications"]]);
export const useDeleteNotification = changeHook((id: Id) => notificationsApi.delete(id), [["notifications"]]);

// ------------------------------------------------------------------- chat

const conversationsKey = ["chat", "conversations"] as const;
const conversationKey = (id: Id) => ["chat", "conversation", id] as const;
const unreadKey = ["chat", "unread-count"] as const;

export function useConversations(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...conversationsKey, params],
    queryFn: () => chatApi.getConversations(params),
    enabled: options.enabled ?? true,
  });
}

export function useConversation(id: Id | null | undefined) {
  return useQuery({
    queryKey: conversationKey(id as Id),
    queryFn: () => chatApi.getConversation(id as Id),
    enabled: Boolean(id),
  });
}

export function useAiTeamRoster(teamId: Id | null | undefined) {
  return useQuery({
    queryKey: ["chat", "ai-team-roster", teamId],
    queryFn: () => chatApi.aiTeamRoster(teamId as Id),
    enabled: Boolean(teamId),
  });
}

export function useChatUnreadCount(options: ReadOptions = {}) {
  return useQuery({
    queryKey: unreadKey,
    queryFn: async () => countOf(await chatApi.getUnreadCount()),
    refetchInterval: POLL_120_S,
    enabled: options.enabled ?? true,
  });
}

export const MESSAGES_PAGE_SIZE = 50;

function messagePages(key: QueryKey, read: (before: string | null) => Promise<ChatMessagePage>, enabled: boolean) {
  return {
    queryKey: key,
    queryFn: ({ pageParam }: { pageParam: string | null }) => read(pageParam),
    initialPageParam: null as string | null,
    // Older pages while the last one said there are more and was not empty.
    getNextPageParam: (last: ChatMessagePage) =>
      last?.has_more && last.data.length > 0 ? (last.data[0]?._id ?? undefined) : undefined,
    enabled,
  };
}

export function useChatMessages(conversationId: string | null | undefined) {
  return useInfiniteQuery(
    messagePages(
      messagesKey(conversationId ?? ""),
      (before) => chatApi.getMessages(conversationId as string, { before, limit: MESSAGES_PAGE_SIZE }),
      Boolean(conversationId),
    ),
  );
}

export function useMeetingMessages(sessionId: string | null | undefined, conversationId: string | null | undefined) {
  return useInfiniteQuery(
    messagePages(
      messagesKey(conversationId ?? ""),
      (before) => meetingsApi.getMessages(sessionId as string, { before, limit: MESSAGES_PAGE_SIZE }),
      Boolean(sessionId) && Boolean(conversationId),
    ),
  );
}

function useChatChange<V, R>(
  run: (variables: V) => Promise<R>,
  after: (queryClient: ReturnType<typeof useQueryClient>, result: R, variables: V) => void,
) {
  const queryClient = useQueryClient();
  return useMutation<R, Error, V>({ mutationFn: run, onSuccess: (result, variables) => after(queryClient, result, variables) });
}

export function useSendChatMessage() {
  return useChatChange(
    ({ conversationId, body, visibility }: { conversationId: string; body: string; visibility?: string }) =>
      chatApi.sendMessage(conversationId, visibility === undefined ? { body } : { body, visibility }),
    (queryClient, message, { conversationId }) => {
      appendChatMessage(queryClient, { ...message, conversation_id: message.conversation_id ?? conversationId });
      void markStale(queryClient, [conversationsKey, conversationKey(conversationId)]);
    },
  );
}

function createConversationHook<V>(run: (variables: V) => Promise<Conversation>) {
  return function useCreate() {
    return useChatChange(run, (queryClient, conversation) => {
      const id = idText(conversation?._id) || idText(conversation?.id);
      if (id) queryClient.setQueryData(conversationKey(id), conversation);
      void markStale(queryClient, [conversationsKey]);
    });
  };
}

export const useCreateConversation = createConversationHook((body: { client_id: string }) => chatApi.createConversation(body));
export const useCreateGroupConversation = createConversationHook((body: unknown) => chatApi.createGroup(body));
export const useCreateInternalConversation = createConversationHook((body: unknown) => chatApi.createInternal(body));
export const useCreateDmConversation = createConversationHook((employeeId: string) => chatApi.createDm(employeeId));
export const useCreateAiThread = createConversationHook((employeeId: string) => chatApi.createAiThread(employeeId));

export function useRenameConversation() {
  return useChatChange(
    ({ id, title }: { id: Id; title: string }) => chatApi.renameConversation(id, title),
    (queryClient, reply, { id, title }) => {
      queryClient.setQueryData<Conversation>(conversationKey(id), (cached) =>
        cached ? { ...cached, title: reply?.title ?? title } : cached,
      );
      void markStale(queryClient, [conversationsKey, conversationKey(id)]);
    },
  );
}

export const useUpdateConversationParticipants = changeHook(
  ({ id, data }: { id: Id; data: unknown }) => chatApi.updateParticipants(id, data),
  ({ id }) => [conversationsKey, conversationKey(id)],
);
export const useDeleteConversation = changeHook((id: Id) => chatApi.deleteConversation(id), [conversationsKey, unreadKey]);
export const useMarkConversationRead = changeHook(
  (id: Id) => chatApi.markRead(id),
  (id) => [unreadKey, conversationsKey, conversationKey(id), ["notifications"]],
);

type MessageTarget = { conversationId: string; messageId: string };

function messageChangeHook<V extends MessageTarget>(run: (variables: V) => Promise<ChatMessage | undefined>) {
  return function useMessageChange() {
    return useChatChange(run, (queryClient, message, { conversationId }) => {
      if (message) replaceChatMessage(queryClient, { ...message, conversation_id: message.conversation_id ?? conversationId });
    });
  };
}

export const useEditChatMessage = messageChangeHook(({ conversationId, messageId, body }: MessageTarget & { body: string }) =>
  chatApi.editMessage(conversationId, messageId, body),
);
export const useDeleteChatMessage = messageChangeHook(({ conversationId, messageId }: MessageTarget) =>
  chatApi.deleteMessage(conversationId, messageId),
);
export const useToggleChatReaction = messageChangeHook(({ conversationId, messageId, emoji }: MessageTarget & { emoji: string }) =>
  chatApi.toggleReaction(conversationId, messageId, emoji),
);

// --------------------------------------------------------------- meetings

const sessionKey = (id: Id) => ["meetings", "session", id] as const;

export function useMeetings(params?: QueryParams) {
  return useQuery({ queryKey: ["meetings", params], queryFn: () => meetingsApi.list(params), enabled: Boolean(params) });
}

export function useMeetingSession(id: Id | null | undefined) {
  return useQuery({
    queryKey: sessionKey(id as Id),
    queryFn: () => meetingsApi.getSession(id as Id),
    enabled: Boolean(id),
    retry: false,
    // Asked again while the meeting runs or its minutes are still missing.
    refetchInterval: (query) => {
      const session = query.state.data;
      return session && (session.status === "live" || !session.minutes) ? 60_000 : false;
    },
  });
}

function sessionChangeHook<V>(run: (variables: V) => Promise<MeetingSession>) {
  return function useSessionChange() {
    return useChatChange(run, (queryClient, session) => {
      if (session.id) queryClient.setQueryData(sessionKey(session.id), session);
      void markStale(queryClient, [["meetings"]]);
    });
  };
}

export const useStartMeeting = sessionChangeHook((body: unknown) => meetingsApi.start(body));
export const useEndMeeting = sessionChangeHook((id: Id) => meetingsApi.end(id));
export const useSaveMeetingMinutes = sessionChangeHook(({ id, data }: { id: Id; data: unknown }) => meetingsApi.saveMinutes(id, data));

export function useSendMeetingMessage() {
  return useChatChange(
    ({ sessionId, body }: { sessionId: string; body: string }) => meetingsApi.sendMessage(sessionId, body),
    (queryClient, message) => appendChatMessage(queryClient, message),
  );
}

// -------------------------------------------------------------- approvals

export const APPROVAL_DECISION_MUTATION_KEY = ["approvalDecision"] as const;

export function useApprovalRequests(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["approvalRequests", params],
    queryFn: () => approvalRequestsApi.getAll(params),
    enabled: options.enabled ?? true,
  });
}

export function useAllApprovalRequests(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["approvalRequests", "all", params],
    queryFn: () => approvalRequestsApi.getAllPages(params),
    enabled: options.enabled ?? true,
  });
}

export function useApprovalPendingCount(options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["approvalRequests", "pending-count"],
    queryFn: async () => countOf(await approvalRequestsApi.getPendingCount()),
    refetchInterval: POLL_120_S,
    enabled: options.enabled ?? true,
  });
}

export function useApprovalRequest(id: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: ["approvalRequests", id],
    queryFn: () => approvalRequestsApi.getById(id as Id),
    enabled: enabled && Boolean(id),
  });
}

export function useLiveApprovalRequest(id: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: ["approvalRequests", id, "live"],
    queryFn: () => approvalRequestsApi.getById(id as Id, true),
    enabled: enabled && Boolean(id),
    staleTime: 30_000,
  });
}

export function useOverseenApprovals(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["approvalRequests", "overseer", params],
    queryFn: () => approvalRequestsApi.getOverseen(params),
    enabled: options.enabled ?? true,
  });
}

export function useApprovalHolds(enabled = true) {
  return useQuery({
    queryKey: ["approvalRequests", "holds"],
    queryFn: async () => listOf(await approvalRequestsApi.holds()),
    enabled,
  });
}

export type AiLevers = { deciders: boolean; merges: boolean; undoOpen: boolean };

const NO_LEVERS: AiLevers = { deciders: false, merges: false, undoOpen: false };

// Each lever is on only when the service says exactly true; all are off
// while loading and after a failure.
export function useAiLevers(): AiLevers {
  const { data } = useQuery({
    queryKey: ["aiLevers"],
    queryFn: async (): Promise<AiLevers> => {
      const status = (await approvalRequestsApi.aiDecisionsStatus()) ?? {};
      return { deciders: status.enabled === true, merges: status.merge === true, undoOpen: status.undo_open === true };
    },
    staleTime: 300_000,
    retry: false,
  });
  return data ?? NO_LEVERS;
}

export function useAiDecidersEnabled(): boolean {
  return useAiLevers().deciders;
}

export function useAiMergesEnabled(): boolean {
  return useAiLevers().merges;
}

export function useStandingGrants(repositoryId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: ["approvalRequests", "standing-grants", repositoryId],
    queryFn: () => approvalRequestsApi.standingGrants.list(repositoryId as Id),
    enabled: enabled && Boolean(repositoryId),
  });
}

export function useEligibleStandingGrants(requestId: Id | null | undefined) {
  return useQuery({
    queryKey: ["approvalRequests", "standing-grants", "eligible", requestId],
    queryFn: () => approvalRequestsApi.standingGrants.eligible(requestId as Id),
    enabled: Boolean(requestId),
    retry: false,
  });
}

// A decision that lost the race (409) still refreshes the request list.
function decisionHook<V>(name: string | null, run: (variables: V) => Promise<unknown>, stale: readonly QueryKey[]) {
  return function useDecision() {
    const queryClient = useQueryClient();
    return useMutation<unknown, Error, V>({
      ...(name ? { mutationKey: [...APPROVAL_DECISION_MUTATION_KEY, name] } : {}),
      mutationFn: run,
      onSuccess: () => void markStale(queryClient, stale),
      onError: (error) => {
        if (error instanceof ApiError && error.status === 409) void markStale(queryClient, [["approvalRequests"]]);
      },
    });
  };
}

export const useApproveRequest = decisionHook(
  "approve",
  ({ id, comment, approved_items, standing }: { id: Id; comment?: string; approved_items?: unknown; standing?: unknown }) =>
    approvalRequestsApi.approve(id, dropAbsent({ comment, approved_items, standing })),
  [["approvalRequests"], ["notifications"], ["tasks"], ["projects"], ["projectAssignments"]],
);

export const useRejectRequest = decisionHook(
  "reject",
  ({ id, comment, hold_scope }: { id: Id; comment?: string; hold_scope?: boolean }) =>
    approvalRequestsApi.reject(id, hold_scope ? { comment, hold_scope } : dropAbsent({ comment })),
  [["approvalRequests"], ["notifications"]],
);

export const useCancelApprovalRequest = changeHook(
  ({ id, comment }: { id: Id; comment?: string }) => approvalRequestsApi.cancel(id, dropAbsent({ comment })),
  [["approvalRequests"], ["notifications"]],
);

export function useTakeOverApproval() {
  const queryClient = useQueryClient();
  return useMutation<unknown, Error, Id>({
    mutationFn: (id) => approvalRequestsApi.takeOver(id),
    onSuccess: () => void markStale(queryClient, [["approvalRequests"], ["notifications"]]),
    onError: () => void markStale(queryClient, [["approvalRequests"]]),
  });
}

export function useLiftApprovalHold() {
  const queryClient = useQueryClient();
  return useMutation<{ still_held?: boolean }, Error, Id>({
    mutationFn: (id) => approvalRequestsApi.liftHold(id),
    onSettled: () => void markStale(queryClient, [["approvalRequests"]]),
  });
}

export const useUndoApproval = changeHook(
  (id: Id) => approvalRequestsApi.undo(id),
  [["approvalRequests"], ["notifications"], ["tasks"], ["projects"], ["aiEmployees"]],
);
export const useSetAiDecider = changeHook(
  ({ employeeId, on }: { employeeId: Id; on: boolean }) => approvalRequestsApi.setAiDecider(employeeId, on),
  [["aiEmployees"], ["approvalRequests"]],
);
export const useRevokeStandingGrant = changeHook(
  (id: Id) => approvalRequestsApi.standingGrants.revoke(id),
  [["approvalRequests", "standing-grants"]],
);
export const useSetProjectAlwaysAsk = changeHook(
  ({ projectId, repository_id, on }: { projectId: Id; repository_id?: string; on: boolean }) =>
    approvalRequestsApi.alwaysAsk(projectId, repository_id === undefined ? { on } : { repository_id, on }),
  [["projects"]],
);

function dropAbsent(body: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(body).filter(([, v]) => v !== undefined));
}

// ----------------------------------------------- notices, terms, feeds

export function usePublishedWorkforceNotices() {
  return useQuery({ queryKey: ["workforce-notices", "published"], queryFn: workforceNoticesApi.getPublished });
}

export function usePendingWorkforceNotices() {
  return useQuery({ queryKey: ["workforce-notices", "pending"], queryFn: workforceNoticesApi.getPending });
}

export const useAcknowledgeWorkforceNotice = changeHook((id: Id) => workforceNoticesApi.acknowledge(id), [["workforce-notices"]]);

const termsKey = ["legal", "terms-status"] as const;

export function useTermsStatus(options: ReadOptions = {}) {
  return useQuery({ queryKey: termsKey, queryFn: legalApi.getTermsStatus, staleTime: 60_000, enabled: options.enabled ?? true });
}

export function useAcceptTerms() {
  const queryClient = useQueryClient();
  return useMutation<TermsStatus, Error, { body?: Record<string, unknown>; status?: TermsStatus | null } | void>({
    mutationFn: (variables) => legalApi.acceptTerms(variables?.body ?? {}, variables?.status ?? null),
    onSuccess: (reply) => queryClient.setQueryData(termsKey, reply),
    onError: () => void queryClient.refetchQueries({ queryKey: termsKey }),
  });
}

export function useChangelog() {
  return useQuery({ queryKey: ["changelog"], queryFn: changelogApi.list, staleTime: 300_000 });
}
