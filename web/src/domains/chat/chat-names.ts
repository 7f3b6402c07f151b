// The names the chat page and its conversation view use for the shared
// message parts, and the initials of a conversation or person.
export { MessageRow as ChatMessageBubble } from "./message-row";
export { MessageEditBox as ChatMessageEditor } from "./message-edit-box";
export { useMentionOptions as useAiMentions, MentionList as MentionSuggestions } from "./mentions";
export { CLIENT_ROLE_LABEL_KEYS as PARTICIPANT_ROLE_LABELS } from "./conversation-kinds";

// The first letters of the first and the last word, upper-cased; "?" for an
// empty name.
export function chatInitials(name: string | null | undefined): string {
  const words = (name ?? "").trim().split(/\s+/u).filter(Boolean);
  if (words.length === 0) return "?";
  const first = Array.from(words[0]!)[0] ?? "";
  const last = words.length > 1 ? (Array.from(words[words.length - 1]!)[0] ?? "") : "";
  return (first + last).toUpperCase();
}
