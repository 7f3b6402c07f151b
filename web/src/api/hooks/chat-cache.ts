// The cached pages of a conversation's messages. Pages are read newest
// first (the first page holds the latest messages, each page oldest first);
// new and changed messages go straight into the cache without a request.
import type { InfiniteData, QueryClient } from "@tanstack/react-query";

import type { ChatMessage, ChatMessagePage } from "../records/communication";

export type MessagePages = InfiniteData<ChatMessagePage, string | null>;

export const messagesKey = (conversationId: string) => ["chat", "messages", conversationId] as const;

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
