import { describe, expect, it } from "vitest";

import type { Conversation } from "../../api/records/communication";
import { CHAT_REACTION_EMOJIS, conversationKind, conversationTitle } from "./conversations";

const ana = { kind: "employee", employee_id: "ana", name: "Ana Dimitrova" };
const ivo = { kind: "employee", employee_id: "ivo", name: "Ivo Petrov" };
const bot = { kind: "ai", employee_id: "bot", name: "Scout" };

describe("conversationTitle", () => {
  const cases: Array<[name: string, conversation: Conversation, own: string | null, title: string]> = [
    ["its own title wins", { kind: "dm", title: "Launch", participants: [ana, ivo] }, "ana", "Launch"],
    ["a client thread is named after the client", { kind: "client", client_name: "Northwind" }, "ana", "Northwind"],
    ["a thread without a kind is a client thread", { client_name: "Northwind", participants: [ana] }, "ana", "Northwind"],
    ["a group without a client name has no title", { kind: "group", participants: [ana, ivo] }, "ana", ""],
    ["a direct thread seen by one side shows the other", { kind: "dm", participants: [ana, ivo] }, "ana", "Ivo Petrov"],
    ["seen by the other side, the first", { kind: "dm", participants: [ana, ivo] }, "ivo", "Ana Dimitrova"],
    ["seen by a third employee, the first participant", { kind: "dm", participants: [ana, ivo] }, "mira", "Ana Dimitrova"],
    ["an AI thread skips the AI participant", { kind: "ai", participants: [bot, ana] }, "mira", "Ana Dimitrova"],
    ["with only oneself, oneself", { kind: "dm", participants: [{ kind: "employee", name: "Me" }, ana] }, "ana", "Me"],
    ["other kinds list the names, skipping empty ones", { kind: "internal", participants: [ana, { kind: "employee" }, ivo] }, "ana", "Ana Dimitrova, Ivo Petrov"],
  ];
  it.each(cases)("%s", (_name, conversation, own, title) => {
    expect(conversationTitle(conversation, own)).toBe(title);
  });

  it("cuts names longer than 60 characters to 57 and an ellipsis", () => {
    const names = ["Aleksandra Konstantinova", "Hristo Hristov", "Todor Todorov", "Ivan"];
    expect(names.join(", ")).toHaveLength(61);
    const title = conversationTitle({ kind: "internal", participants: names.map((name) => ({ kind: "employee", name })) }, null);
    expect(title).toBe(`${names.join(", ").slice(0, 57)}…`);
    const sixty = names.join(", ").slice(0, 60);
    expect(conversationTitle({ kind: "war_room", participants: [{ name: sixty }] }, null)).toBe(sixty);
  });
});

describe("the reaction set and the kind", () => {
  it("offers six reactions in order and reads a missing kind as client", () => {
    expect(CHAT_REACTION_EMOJIS).toEqual(["👍", "❤️", "😄", "🎉", "👀", "✅"]);
    expect([conversationKind({}), conversationKind({ kind: "ai_team" })]).toEqual(["client", "ai_team"]);
  });
});
