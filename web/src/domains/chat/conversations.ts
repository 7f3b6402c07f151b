// What chat pages share about a conversation: the reactions offered on a
// message, its kind and the title it is listed under.
import type { Conversation, ConversationKind } from "../../api/records/communication";
import { idText } from "../../api/records/identity";

export const CHAT_REACTION_EMOJIS = ["👍", "❤️", "😄", "🎉", "👀", "✅"] as const;

const TITLE_MAX = 60;

export function conversationKind(conversation: Pick<Conversation, "kind">): ConversationKind | (string & {}) {
  return conversation.kind || "client";
}

// Direct and AI threads are named after the other person; groups of people
// after their names, cut to one line.
export function conversationTitle(conversation: Conversation, ownEmployeeId: string | null | undefined): string {
  if (conversation.title) return conversation.title;
  const kind = conversationKind(conversation);
  const participants = conversation.participants ?? [];
  if (kind === "client" || kind === "group") return conversation.client_name ?? "";
  if (kind === "dm" || kind === "ai") {
    const employees = participants.filter((p) => p.kind === "employee");
    const own = idText(ownEmployeeId);
    const other = employees.find((p) => idText(p.employee_id) !== "" && idText(p.employee_id) !== own) ?? employees[0];
    return other?.name ?? "";
  }
  const names = participants
    .map((p) => p.name ?? "")
    .filter((name) => name !== "")
    .join(", ");
  return names.length > TITLE_MAX ? `${names.slice(0, TITLE_MAX - 3)}…` : names;
}
