// Meetings: their sessions, minutes and the messages sent during them (kept
// in the cached pages of the meeting's conversation).
import { useInfiniteQuery, useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { ChatMessage, ChatMessagePage } from "../../records/communication";
import { idText } from "../../records/identity";
import type { MeetingSession } from "../../records/time";
import { seg, type QueryParams } from "../../url";
import { markStale } from "../query-factories";
import { listOf, type Id } from "../rest-resource";
import { appendChatMessage, messagePages, messagesKey, MESSAGES_PAGE_SIZE, useChatChange, type MessagePageParams } from "./chat";

export const meetingKeys = {
  all: ["meetings"],
  sessionOf: (id: Id) => ["meetings", "session", id] as const,
} as const;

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

const sessionKey = meetingKeys.sessionOf;

export function useMeetings(params?: QueryParams) {
  return useQuery({ queryKey: [...meetingKeys.all, params], queryFn: () => meetingsApi.list(params), enabled: Boolean(params) });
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
      void markStale(queryClient, [meetingKeys.all]);
    });
  };
}

export const useStartMeeting = sessionChangeHook((body: unknown) => meetingsApi.start(body));
export const useEndMeeting = sessionChangeHook((id: Id) => meetingsApi.end(id));
export const useSaveMeetingMinutes = sessionChangeHook(({ id, data }: { id: Id; data: unknown }) => meetingsApi.saveMinutes(id, data));

export function useMeetingMessages(sessionId: string | null | undefined, conversationId: string | null | undefined) {
  return useInfiniteQuery(
    messagePages(
      messagesKey(conversationId ?? ""),
      (before) => meetingsApi.getMessages(sessionId as string, { before, limit: MESSAGES_PAGE_SIZE }),
      Boolean(sessionId) && Boolean(conversationId),
    ),
  );
}


// A reply without its conversation is filed under the session's.
export function useSendMeetingMessage() {
  return useChatChange(
    ({ sessionId, body }: { sessionId: string; body: string; conversationId?: string | null }) => meetingsApi.sendMessage(sessionId, body),
    (queryClient, message, { conversationId }) =>
      appendChatMessage(queryClient, { ...message, conversation_id: message?.conversation_id ?? conversationId ?? undefined }),
  );
}
