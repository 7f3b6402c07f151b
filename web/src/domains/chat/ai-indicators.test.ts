import { describe, expect, it } from "vitest";

import type { ChatMessage, ConversationParticipant } from "../../api/records/communication";
import { addresseeNames, directThreadIndicator, expectedAiState, mentionsHandle, teamThreadIndicators } from "./ai-indicators";

const NOW = Date.parse("2026-12-17T12:00:00Z");
const MIN = 60_000;
const at = (ageMs: number) => new Date(NOW - ageMs).toISOString();

describe("the expected state of an AI employee", () => {
  it.each([
    ["chat", 29 * MIN, "thinking"],
    ["chat", 31 * MIN, null],
    ["shift", 10 * MIN, "busy"],
    ["manual", 10 * MIN, "busy"],
    ["incident", 31 * MIN, null],
    [null, 60_000, "thinking"],
    [undefined, 2 * MIN, null],
    ["nap", 80_000, "thinking"],
  ])("with reason %s and a message %i ms old: %s", (reason, age, state) => {
    expect(expectedAiState(reason, age)).toBe(state);
  });
});

describe("whom a message addresses", () => {
  it.each([
    ["**To Ana, Boris Ivanov:** done", ["Ana", "Boris Ivanov"]],
    ["  **To Ana:** ok", ["Ana"]],
    ["To Ana: no stars", []],
    ["Hello **To Ana:**", []],
  ])("%j names %j", (body, names) => {
    expect(addresseeNames(body)).toEqual(names);
  });

  it.each([
    ["please @ana-2 look", "Ana-2", true],
    ["@ANA-2, now", "ana-2", true],
    ["@ana-23 not you", "ana-2", false],
    ["mail ana-2 without at", "ana-2", false],
    ["@ana.2", "ana.2", false],
    ["anything", "", false],
  ])("%j mentions %j: %s", (body, handle, expected) => {
    expect(mentionsHandle(body, handle)).toBe(expected);
  });
});

const ai = (id: string, name: string, handle: string, extra: Partial<NonNullable<ConversationParticipant["ai"]>> = {}): ConversationParticipant => ({
  kind: "employee",
  employee_id: id,
  name,
  ai: { handle, is_active: true, state: "idle", session_reason: "chat", ...extra },
});
const person = (body: string, extra: Partial<ChatMessage> = {}): ChatMessage => ({
  _id: "m1",
  author_kind: "employee",
  author_employee_id: "me",
  body,
  created_at: at(MIN),
  ...extra,
});

describe("indicators in a team thread", () => {
  const members = [
    ai("a1", "Ana", "Ana-2"),
    ai("a2", "Boris", "boris", { session_reason: "shift" }),
    ai("a3", "Cleo", "cleo", { state: "paused" }),
    { kind: "employee", employee_id: "me", name: "Me" },
  ];
  const names = (messages: ChatMessage[]) => teamThreadIndicators(members, messages, NOW).map((i) => `${i.name}:${i.state}`);

  it.each([
    ["a person's @mention, case ignored", [person("@ana-2 can you?")], ["Ana:thinking"]],
    ["the woken ids over the mentions", [person("@ana-2", { woken_ai_ids: ["a2"] })], ["Boris:busy"]],
    ["an AI's addressee line", [person("**To Ana:** over to you", { author_kind: "ai", author_employee_id: "a2" })], ["Ana:thinking"]],
    ["never a paused member", [person("@cleo")], []],
    ["nobody without a mention", [person("hello all")], []],
    ["none once the message is old", [person("@ana-2", { created_at: at(31 * MIN) })], []],
    ["the latest message that is not deleted", [person("@ana-2"), person("@boris", { _id: "m2", deleted_at: at(0) })], ["Ana:thinking"]],
  ])("%s", (_, messages, expected) => {
    expect(names(messages)).toEqual(expected);
  });
});

describe("the indicator of a thread with one AI employee", () => {
  it.each([
    ["2 minutes after the user's message without a reason", { state: "idle" }, 2 * MIN, null],
    ["2 minutes after it with reason chat", { state: "idle", session_reason: "chat" }, 2 * MIN, "thinking"],
    ["a paused AI employee", { state: "paused", session_reason: "chat" }, MIN, null],
    ["an offboarded one", { state: "idle", session_reason: "chat", is_active: false }, MIN, null],
  ])("%s", (_, record, age, expected) => {
    expect(directThreadIndicator(record, [person("hi", { created_at: at(age) })], NOW)).toBe(expected);
  });

  it("shows nothing when the AI wrote last", () => {
    expect(directThreadIndicator({ session_reason: "chat" }, [person("done", { author_kind: "ai" })], NOW)).toBeNull();
  });
});
