// The parts of a message row that chat and meetings share: trailing-@
// mentions in a composer, reactions grouped by emoji, where a message's
// menu opens, and the title a conversation shows.
import type { TFunction } from "i18next";

import type { ChatMessage, Conversation } from "../../api/records/communication";
import { CHAT_REACTION_EMOJIS, conversationKind, conversationTitle } from "./conversations";

export type MentionCandidate = { name: string; handle: string };

// The "@" must open the text or follow white space.
const TRAILING_MENTION = /(^|\s)@([\p{L}\p{N}_-]*)$/u;

export function mentionQuery(text: string): string | undefined {
  const match = TRAILING_MENTION.exec(text);
  return match ? (match[2] ?? "").toLowerCase() : undefined;
}

export function mentionOptions<T extends MentionCandidate>(text: string, candidates: readonly T[]): T[] {
  const query = mentionQuery(text);
  if (query === undefined) return [];
  const rank = (c: T) => {
    const handle = c.handle.toLowerCase();
    if (handle === query) return 0;
    return handle.startsWith(query) ? 1 : 2;
  };
  return candidates
    .map((candidate, index) => ({ candidate, index }))
    .filter(({ candidate }) => candidate.handle.toLowerCase().startsWith(query) || candidate.name.toLowerCase().startsWith(query))
    .sort((a, b) => rank(a.candidate) - rank(b.candidate) || a.index - b.index)
    .map(({ candidate }) => candidate);
}

export function applyMention(text: string, handle: string): string {
  const match = TRAILING_MENTION.exec(text);
  if (!match) return text;
  const at = match.index + (match[1] ?? "").length;
  return `${text.slice(0, at)}@${handle} `;
}

export type ReactionGroup = { emoji: string; count: number; names: string; mine: boolean };

type Reaction = { emoji?: unknown; reactor_id?: unknown; reactor_name?: unknown };

export function groupReactions(reactions: ChatMessage["reactions"] | undefined, myUserId: string): ReactionGroup[] {
  const groups = new Map<string, { count: number; names: string[]; mine: boolean }>();
  const list = Array.isArray(reactions) ? (reactions as Reaction[]) : [];
  for (const r of list) {
    if (!r || typeof r.emoji !== "string" || !r.emoji) continue;
    const group = groups.get(r.emoji) ?? { count: 0, names: [], mine: false };
    group.count += 1;
    if (typeof r.reactor_name === "string" && r.reactor_name) group.names.push(r.reactor_name);
    if (myUserId && String(r.reactor_id ?? "") === myUserId) group.mine = true;
    groups.set(r.emoji, group);
  }
  const place = (emoji: string) => {
    const i = (CHAT_REACTION_EMOJIS as readonly string[]).indexOf(emoji);
    return i < 0 ? CHAT_REACTION_EMOJIS.length : i;
  };
  return [...groups]
    .map(([emoji, g], order) => ({ emoji, count: g.count, names: g.names.join(", "), mine: g.mine, order }))
    .sort((a, b) => place(a.emoji) - place(b.emoji) || a.order - b.order)
    .map(({ order: _order, ...group }) => group);
}

export type Rect = { top: number; bottom: number; right: number };

// Right-aligned with its anchor, 8 pixels inside the window; below when it
// fits, else above.
export function anchoredMenuPosition(anchor: Rect, width: number, estimatedHeight: number, viewport: { width: number; height: number }) {
  const left = Math.max(8, Math.min(anchor.right - width, viewport.width - width - 8));
  const below = viewport.height - anchor.bottom - 4 >= estimatedHeight;
  const top = below ? anchor.bottom + 4 : Math.max(8, anchor.top - estimatedHeight - 4);
  return { left, top };
}

export function messageMenuHeight(entries: number): number {
  return 46 + (entries > 0 ? 9 + 36 * entries : 0);
}

const KIND_FALLBACK_KEYS: Readonly<Record<string, string>> = {
  group: "groupChatFallback",
  internal: "internalChatFallback",
  dm: "dmFallback",
  war_room: "warRoomFallback",
  ai: "kindAi",
  ai_team: "kindAiTeam",
};

export function conversationDisplayTitle(conversation: Conversation, ownEmployeeId: string, t: TFunction): string {
  const kind = conversationKind(conversation);
  if (kind === "group" && !conversation.title) {
    return conversation.client_name ? t("chat:groupDefaultTitle", { client: conversation.client_name }) : t("chat:groupChatFallback");
  }
  const title = conversationTitle(conversation, ownEmployeeId);
  if (title) return title;
  const key = KIND_FALLBACK_KEYS[kind];
  return key ? t(`chat:${key}`) : "";
}

export type MessageLine = { message: ChatMessage; isOwn: boolean; showAuthor: boolean };

// Own messages are the user's as an employee; another's author line shows
// where the author changes.
export function messageLines(messages: readonly ChatMessage[], ownEmployeeId: string): MessageLine[] {
  return messages.map((message, i) => {
    const isOwn = message.author_kind === "employee" && Boolean(ownEmployeeId) && String(message.author_employee_id ?? "") === ownEmployeeId;
    const previous = messages[i - 1];
    const showAuthor = !isOwn && (!previous || String(previous.author_id ?? "") !== String(message.author_id ?? ""));
    return { message, isOwn, showAuthor };
  });
}
