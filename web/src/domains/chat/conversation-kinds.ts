// How each kind of conversation is presented in the chat: its label, the
// colour of its mark and the title it falls back to, and the keys of the
// role labels the service gives client-side participants in English.
import type { ConversationKind } from "../../api/records/communication";

export const CONVERSATION_KIND_LABELS: Readonly<Record<ConversationKind, string>> = {
  client: "chat:kindClient",
  group: "chat:kindGroup",
  dm: "chat:kindDm",
  internal: "chat:kindInternal",
  war_room: "chat:kindWarRoom",
  ai: "chat:kindAi",
  ai_team: "chat:kindAiTeam",
};

// Text colours of the kind's mark.
export const CONVERSATION_KIND_COLORS: Readonly<Record<ConversationKind, string>> = {
  client: "text-sky-500",
  group: "text-primary",
  dm: "text-muted-foreground",
  internal: "text-amber-500",
  war_room: "text-red-500",
  ai: "text-violet-500",
  ai_team: "text-violet-500",
};

export const CLIENT_ROLE_LABEL_KEYS: Readonly<Record<string, string>> = {
  "Account manager": "chat:roleAccountManager",
  "Project manager": "chat:roleProjectManager",
  "Team member": "chat:roleTeamMember",
};

export function isConversationKind(kind: string): kind is ConversationKind {
  return Object.hasOwn(CONVERSATION_KIND_LABELS, kind);
}

// Touch screens as the primary pointer, where Enter makes a new line.
export function isCoarsePointer(): boolean {
  return typeof window !== "undefined" && typeof window.matchMedia === "function" && window.matchMedia("(pointer: coarse)").matches;
}
