// The chat page's rules that need no screen: relative times in the rail, the
// unread badge, how selecting a conversation treats the history, the read
// mark, day separators, the last message's line, and who may moderate,
// rename or delete.
import type { ChatMessage, Conversation, ConversationKind } from "../../api/records/communication";
import { localDayText } from "../../lib/local-day";
import { markdownPlainText } from "../../ui/markdown/markdown-text";
import { conversationKind } from "./conversations";

export const CHAT_KIND_TABS = [
  { id: "all", labelKey: "chat:tabAll" },
  { id: "client", labelKey: "chat:tabClients" },
  { id: "group", labelKey: "chat:tabGroups" },
  { id: "private", labelKey: "chat:tabInternal" },
] as const;
export type ChatKindTab = (typeof CHAT_KIND_TABS)[number]["id"];

export const RAIL_COLLAPSED_KEY = "corvane_chat_rail_collapsed";

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

export type RelativeTime =
  | { unit: "now" }
  | { unit: "m" | "h" | "d"; count: number }
  | { unit: "date"; date: Date }
  | { unit: "none" };

// The age of a conversation's last message as the rail shows it.
export function relativeTime(at: string | null | undefined, now: number): RelativeTime {
  if (!at) return { unit: "none" };
  const date = new Date(at);
  const time = date.getTime();
  if (Number.isNaN(time)) return { unit: "none" };
  const age = now - time;
  if (age < MINUTE) return { unit: "now" };
  if (age < HOUR) return { unit: "m", count: Math.floor(age / MINUTE) };
  if (age < DAY) return { unit: "h", count: Math.floor(age / HOUR) };
  if (age < 7 * DAY) return { unit: "d", count: Math.floor(age / DAY) };
  return { unit: "date", date };
}

export function unreadBadge(count: number | null | undefined): string | null {
  if (!count || count <= 0) return null;
  return count > 99 ? "99+" : String(count);
}

// Switching between conversations replaces the address; opening one from
// the list pushes an entry, so the back step returns to the list.
export function selectionStep(current: string, next: string): "none" | "replace" | "push" {
  if (next === current) return "none";
  return current ? "replace" : "push";
}

export type RailPreview = { internal: boolean; text: string };

// AI employees write markdown, which the conversation draws; the rail's one
// line shows its words.
const MARKDOWN_KINDS: ReadonlySet<string> = new Set(["ai", "ai_team"]);

export function railPreview(conversation: Conversation): RailPreview | null {
  const last = conversation.last_message;
  if (!last || typeof last !== "object") return null;
  const author = typeof last.author_name === "string" ? last.author_name : "";
  const body = typeof last.body_preview === "string" ? last.body_preview : "";
  const text = MARKDOWN_KINDS.has(conversationKind(conversation)) ? markdownPlainText(body) : body;
  return { internal: last.type === "internal", text: `${author}: ${text}` };
}

export function backStep(pushed: boolean): "history-back" | "clear" {
  return pushed ? "history-back" : "clear";
}

export function readMark(conversationId: string, messages: readonly ChatMessage[]): string {
  const newest = messages[messages.length - 1];
  return `${conversationId}:${newest?._id ?? "none"}`;
}

const PRIVATE_KINDS: ReadonlySet<string> = new Set(["internal", "dm", "war_room", "ai", "ai_team"]);

export function isPrivateKind(kind: string): boolean {
  return PRIVATE_KINDS.has(kind);
}

export function mayModerate(kind: string | null, accessLevel: number | null | undefined): boolean {
  if (!kind) return false;
  return (accessLevel === 1 || accessLevel === 2) && (kind === "client" || kind === "group");
}

export function mayDeleteConversation(kind: string | null): boolean {
  return Boolean(kind) && kind !== "client" && kind !== "war_room" && kind !== "ai_team";
}

export function mayRename(kind: string | null, loaded: boolean): boolean {
  return loaded && Boolean(kind) && kind !== "dm" && kind !== "war_room" && kind !== "ai_team";
}

export function isOwnMessage(message: ChatMessage, ownEmployeeId: string): boolean {
  return message.author_kind === "employee" && Boolean(ownEmployeeId) && String(message.author_employee_id ?? "") === ownEmployeeId;
}

// The local calendar day a message belongs to; a time that does not read as
// a date is compared as written.
function dayOf(at: string | undefined): { key: string; date: Date | null } {
  const text = at ?? "";
  const date = new Date(text);
  if (!text || Number.isNaN(date.getTime())) return { key: text, date: null };
  return { key: localDayText(date), date };
}

export type DayLabel = { kind: "today" | "yesterday" } | { kind: "date"; date: Date };

export type MessageItem =
  | { type: "day"; key: string; label: DayLabel | null }
  | { type: "message"; key: string; message: ChatMessage; isOwn: boolean; showAuthor: boolean };

function dayLabel(date: Date | null, now: Date): DayLabel | null {
  if (!date) return null;
  const today = dayOf(now.toISOString()).key;
  const yesterdayDate = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 12);
  const key = dayOf(date.toISOString()).key;
  if (key === today) return { kind: "today" };
  if (key === dayOf(yesterdayDate.toISOString()).key) return { kind: "yesterday" };
  return { kind: "date", date };
}

// The list as drawn: a separator before the first message and wherever the
// day changes; an author line where the author changes or a day begins.
export function messageItems(messages: readonly ChatMessage[], ownEmployeeId: string, now: Date): MessageItem[] {
  const out: MessageItem[] = [];
  let previous: ChatMessage | undefined;
  let previousDay: string | undefined;
  for (const message of messages) {
    const day = dayOf(message.created_at);
    const newDay = previous === undefined || day.key !== previousDay;
    if (newDay) out.push({ type: "day", key: `day-${message._id}`, label: dayLabel(day.date, now) });
    const isOwn = isOwnMessage(message, ownEmployeeId);
    const authorChanged = !previous || String(previous.author_id ?? "") !== String(message.author_id ?? "");
    out.push({ type: "message", key: message._id, message, isOwn, showAuthor: !isOwn && (authorChanged || newDay) });
    previous = message;
    previousDay = day.key;
  }
  return out;
}

export type ParticipantRules = {
  staffEditable: boolean;
  contactsShown: boolean;
  contactsEditable: boolean;
  leave: boolean;
  teamNote: boolean;
};

const NOTHING: ParticipantRules = { staffEditable: false, contactsShown: false, contactsEditable: false, leave: false, teamNote: false };

export function participantRules(kind: ConversationKind | string): ParticipantRules {
  switch (kind) {
    case "group":
      return { staffEditable: true, contactsShown: true, contactsEditable: true, leave: true, teamNote: false };
    case "internal":
      return { ...NOTHING, staffEditable: true, leave: true };
    case "client":
      return { ...NOTHING, contactsShown: true };
    case "ai_team":
      return { ...NOTHING, teamNote: true };
    default:
      return NOTHING;
  }
}
