// The mark of each kind of conversation; a kind the client does not know
// gets a plain speech bubble.
import { Bot, Building2, Lock, MessageSquare, Siren, User, Users, type LucideIcon } from "lucide-react";

import type { ConversationKind } from "../../api/records/communication";

export const CONVERSATION_KIND_ICONS: Readonly<Record<ConversationKind, LucideIcon>> = {
  client: Building2,
  group: Users,
  dm: User,
  internal: Lock,
  war_room: Siren,
  ai: Bot,
  ai_team: Bot,
};

export function conversationKindIcon(kind: string | null | undefined): LucideIcon {
  return (kind && Object.hasOwn(CONVERSATION_KIND_ICONS, kind) ? CONVERSATION_KIND_ICONS[kind as ConversationKind] : undefined) ?? MessageSquare;
}
