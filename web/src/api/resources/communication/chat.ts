// Chat: conversations (with clients, groups, colleagues and AI threads),
// their messages read in pages newest first (the first page holds the latest
// messages, each page oldest first) and the unread count. New and changed
// messages go straight into the cached pages without a request.
import {
  useInfiniteQuery,
  useMutation,
  useQuery,
  useQueryClient,
  type InfiniteData,
  type QueryClient,
  type QueryKey,
} from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { ChatMessage, ChatMessagePage, Conversation } from "../../records/communication";
import { idText } from "../../records/identity";
import type { CountReply } from "../../records/replies";
import { seg, type QueryParams } from "../../url";
import { changeHook, countOf, markStale, POLL_120_S, type ReadOptions } from "../query-factories";
import type { Id } from "../rest-resource";
import { notificationKeys } from "./notifications";

export const chatKeys = {
  all: ["chat"],
  conversations: ["chat", "conversations"],
  conversation: ["chat", "conversation"],
  conversationOf: (id: Id) => ["chat", "conversation", id] as const,
  aiTeamRoster: ["chat", "ai-team-roster"],
  unreadCount: ["chat", "unread-count"],
  messages: ["chat", "messages"],
} as const;

export const messagesKey = (conversationId: string) => [...chatKeys.messages, conversationId] as const;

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

// ------------------------------------------------------- cached messages

export type MessagePages = InfiniteData<ChatMessagePage, string | null>;

// Every message once, oldest first.
export function flattenMessagePages(pages: readonly ChatMessagePage[] | undefined): ChatMessage[] {
  if (!pages) return [];
  const seen = new Set<string>();
  const out: ChatMessage[] = [];
  for (let i = pages.length - 1; i >= 0; i -= 1) {
    for (const message of pages[i]?.data ?? []) {
      if (seen.has(message._id)) continue;
      seen.add(message._id);
      out.push(message);
    }
  }
  return out;
}

function holds(data: MessagePages, id: string): boolean {
  return data.pages.some((page) => page.data.some((m) => m._id === id));
}

// Adds the message at the end of the newest page, unless some page holds it
// already or nothing of that conversation is cached.
export function appendChatMessage(queryClient: QueryClient, message: ChatMessage): void {
  if (!message?._id || !message.conversation_id) return;
  queryClient.setQueryData<MessagePages>(messagesKey(message.conversation_id), (data) => {
    if (!data || data.pages.length === 0 || holds(data, message._id)) return data;
    const [newest, ...older] = data.pages;
    return { ...data, pages: [{ ...newest!, data: [...newest!.data, message] }, ...older] };
  });
}

// Puts the message in place of the cached one with its id; nothing when no
// page holds it.
export function replaceChatMessage(queryClient: QueryClient, message: ChatMessage): void {
  if (!message?._id || !message.conversation_id) return;
  queryClient.setQueryData<MessagePages>(messagesKey(message.conversation_id), (data) => {
    if (!data || !holds(data, message._id)) return data;
    return {
      ...data,
      pages: data.pages.map((page) => ({
        ...page,
        data: page.data.map((m) => (m._id === message._id ? message : m)),
      })),
    };
  });
}

// ------------------------------------------------------------------ hooks

const conversationsKey = chatKeys.conversations;
const conversationKey = chatKeys.conversationOf;
const unreadKey = chatKeys.unreadCount;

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
    queryKey: [...chatKeys.aiTeamRoster, teamId],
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

export function messagePages(key: QueryKey, read: (before: string | null) => Promise<ChatMessagePage>, enabled: boolean) {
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

export function useChatChange<V, R>(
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
  (id) => [unreadKey, conversationsKey, conversationKey(id), notificationKeys.all],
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
