import { Bot, Building2, Lock, MessageSquare, Siren, User, Users } from "lucide-react";
import { describe, expect, it } from "vitest";

import bg from "../../../public/locales/bg/chat.json";
import en from "../../../public/locales/en/chat.json";
import { conversationKindIcon } from "./conversation-kind-icons";
import { CLIENT_ROLE_LABEL_KEYS, CONVERSATION_KIND_COLORS, CONVERSATION_KIND_LABELS, isConversationKind } from "./conversation-kinds";

describe("conversation kinds", () => {
  it.each([
    ["client", Building2, "Client chat", "text-sky-500"],
    ["group", Users, "Group chat", "text-primary"],
    ["dm", User, "Direct message", "text-muted-foreground"],
    ["internal", Lock, "Internal chat", "text-amber-500"],
    ["war_room", Siren, "War room", "text-red-500"],
    ["ai", Bot, "AI employee", "text-violet-500"],
    ["ai_team", Bot, "Team thread", "text-violet-500"],
  ] as const)("%s has its mark, label and colour", (kind, icon, label, color) => {
    expect(conversationKindIcon(kind)).toBe(icon);
    const key = CONVERSATION_KIND_LABELS[kind].replace("chat:", "") as keyof typeof en;
    expect(en[key]).toBe(label);
    expect(bg[key as keyof typeof bg]).toBeTruthy();
    expect(CONVERSATION_KIND_COLORS[kind]).toBe(color);
  });

  it.each(["support", "", null, undefined, "toString"])("an unknown kind %j gets a speech bubble", (kind) => {
    expect(conversationKindIcon(kind)).toBe(MessageSquare);
    expect(isConversationKind(String(kind))).toBe(false);
  });

  it("translates the client roles the service names in English", () => {
    for (const [english, key] of Object.entries(CLIENT_ROLE_LABEL_KEYS)) {
      const name = key.replace("chat:", "") as keyof typeof en;
      expect(en[name]).toBe(english);
      expect(bg[name as keyof typeof bg]).not.toBe(english);
    }
  });
});
