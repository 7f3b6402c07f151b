import { describe, expect, it } from "vitest";

import type { ChatMessage } from "../../api/records/communication";
import { messageLines } from "../../domains/chat/message-parts";
import { parseMeetingKey } from "../../domains/schedule/meeting-keys";
import { findOccurrence, meetingPageState, meetingTarget, meetingView, occurrenceWindow, type MeetingItemView, type MeetingViewInput } from "./meeting-view";

const EVENT = "65a1b2c3d4e5f60718293a4b";
const START = "2026-12-16T09:30:00.000Z";

const item = (fields: Partial<MeetingItemView> = {}): MeetingItemView => ({
  event_id: EVENT,
  occurrence_start: START,
  title: "Weekly planning",
  type: "meeting",
  start: START,
  end: "2026-12-16T10:30:00.000Z",
  organizer: { id: "org", name: "Olga", kind: "human" },
  attendees: [
    { id: "me", name: "Ana", kind: "human" },
    { id: "ai-1", name: "Scout", kind: "ai" },
    { id: "ai-2", name: "Lead", kind: "ai" },
    { id: "ai-3", name: "Nohandle", kind: "ai" },
  ],
  ...fields,
});

const employees = [
  { id: "ai-1", name: "Scout", kind: "ai", ai: { handle: "Scout", template_key: "researcher" } },
  { _id: "ai-2", name: "Lead", kind: "ai", ai: { handle: "lead", template_key: "team_coordinator" } },
  { id: "ai-3", name: "Nohandle", kind: "ai", ai: {} },
];

const input = (fields: Partial<MeetingViewInput> = {}): MeetingViewInput => ({ item: item(), listLoaded: true, session: undefined, event: undefined, employees, me: "me", ...fields });

describe("the occurrence a meeting address names", () => {
  it.each([
    ["an occurrence key names its own event and start", `${EVENT}_${Date.parse(START)}`, undefined, { eventId: EVENT, occurrenceStart: START }],
    ["a session key takes them from the session", EVENT, { event_id: "ev-9", occurrence_start: START }, { eventId: "ev-9", occurrenceStart: START }],
    ["a session key before its session is read has none", EVENT, undefined, { eventId: "", occurrenceStart: "" }],
    ["no key has none", "abc", { event_id: "ev-9", occurrence_start: START }, { eventId: "", occurrenceStart: "" }],
  ])("%s", (_name, key, session, expected) => {
    expect(meetingTarget(parseMeetingKey(key), session)).toEqual(expected);
  });

  it("asks the list one minute either side of a valid start only", () => {
    expect(occurrenceWindow(START)).toEqual({ from: "2026-12-16T09:29:00.000Z", to: "2026-12-16T09:31:00.000Z" });
    expect([occurrenceWindow(""), occurrenceWindow("soon")]).toEqual([undefined, undefined]);
  });

  it("finds the item of the same event starting at the same moment, however it is written", () => {
    const other = item({ event_id: "other" });
    const later = item({ occurrence_start: "2026-12-16T09:31:00.000Z" });
    const same = item({ occurrence_start: "2026-12-16T11:30:00+02:00" });
    expect(findOccurrence([other, later, same], EVENT, START)).toBe(same);
    expect(findOccurrence([other, later], EVENT, START)).toBeUndefined();
    expect(findOccurrence([same], EVENT, "")).toBeUndefined();
  });
});

describe("meetingView", () => {
  it.each([
    ["the organizer", input({ me: "org" }), true],
    ["a human attendee", input(), true],
    ["an AI attendee signed in is no human attendee", input({ me: "ai-1" }), false],
    ["someone else", input({ me: "stranger" }), false],
    ["without an item, once the list was read", input({ item: undefined, me: "stranger" }), true],
    ["without an item while the list is unread", input({ item: undefined, listLoaded: false }), false],
  ])("may act: %s", (_name, given, mayAct) => {
    expect(meetingView(given).mayAct).toBe(mayAct);
  });

  it("offers the AI attendees with a handle, in lower case, and picks the coordinator to write the minutes", () => {
    const view = meetingView(input());
    expect(view.mentionCandidates).toEqual([
      { name: "Scout", handle: "scout" },
      { name: "Lead", handle: "lead" },
    ]);
    expect(view.minutesWriter?.name).toBe("Lead");
  });

  it.each([
    ["an AI organizer writes the minutes", item({ organizer: { id: "ai-1", name: "Scout", kind: "ai" } }), "Scout"],
    ["an executive writes them when no coordinator attends", item({ attendees: [{ id: "ai-x", name: "Exec", kind: "ai" }] }), "Exec"],
    ["nobody without such an attendee", item({ attendees: [{ id: "ai-1", name: "Scout", kind: "ai" }] }), undefined],
  ])("%s", (_name, given, writer) => {
    const staff = [...employees, { id: "ai-x", name: "Exec", kind: "ai", ai: { handle: "exec", template_key: "executive" } }];
    expect(meetingView(input({ item: given, employees: staff })).minutesWriter?.name).toBe(writer);
  });

  it.each([
    ["the session's observers first", { observer_ids: ["s"] }, { observer_ids: ["e"] }, ["i"], ["s"]],
    ["then the event's", {}, { observer_ids: ["e", "me"] }, ["i"], ["e", "me"]],
    ["then the item's", {}, {}, ["i"], ["i"]],
    ["an empty list of the session still counts", { observer_ids: [] }, { observer_ids: ["e"] }, ["i"], []],
  ])("observers: %s", (_name, session, event, itemObservers, expected) => {
    const view = meetingView(input({ session, event, item: item({ observer_ids: itemObservers }) }));
    expect(view.observerIds).toEqual(expected);
    expect(view.observing).toBe(expected.includes("me"));
  });

  it("reads the horizon and the turn limit from the session, then the event, and trims the agenda", () => {
    expect(meetingView(input({ session: { planning_horizon: "month", ai_turn_limit: 8, ai_turns: 3 }, event: { planning_horizon: "week", ai_turn_limit: 20, description: "  Roadmap\n" } }))).toMatchObject({
      planningHorizon: "month",
      aiTurnLimit: 8,
      aiTurns: 3,
      agenda: "Roadmap",
    });
    expect(meetingView(input({ event: { planning_horizon: "week", ai_turn_limit: 20 }, item: item({ planning_horizon: "month" }) }))).toMatchObject({
      planningHorizon: "week",
      aiTurnLimit: 20,
      aiTurns: 0,
    });
    expect(meetingView(input({ event: { planning_horizon: "year" } })).planningHorizon).toBeUndefined();
  });

  it("is titled after the item, else the session", () => {
    expect(meetingView(input({ session: { title: "From session" } })).title).toBe("Weekly planning");
    expect(meetingView(input({ item: undefined, session: { title: "From session" } })).title).toBe("From session");
  });
});

describe("meetingPageState", () => {
  const ready = { hasKey: true, keySessionLoading: false, keySessionFailed: false, listLoading: false, sessionLoading: false, hasItem: true, hasSession: false };
  it.each([
    ["an item is shown", {}, "ready"],
    ["a session without an item is shown", { hasItem: false, hasSession: true }, "ready"],
    ["no key is not found", { hasKey: false }, "notFound"],
    ["a session that failed to read is not found, even with an item", { keySessionFailed: true }, "notFound"],
    ["reading the key's session", { keySessionLoading: true, hasItem: false }, "loading"],
    ["reading the occurrence list", { listLoading: true }, "loading"],
    ["reading the occurrence's session", { sessionLoading: true }, "loading"],
    ["nothing found once read", { hasItem: false }, "notFound"],
  ])("%s", (_name, change, state) => {
    expect(meetingPageState({ ...ready, ...change })).toBe(state);
  });
});

describe("messageLines", () => {
  const m = (id: string, author: string, kind = "employee"): ChatMessage => ({ _id: id, author_id: author, author_kind: kind, author_employee_id: author });
  it("marks the user's own messages and shows another's author where the author changes", () => {
    const lines = messageLines([m("1", "ivo"), m("2", "ivo"), m("3", "me"), m("4", "me", "client"), m("5", "ivo")], "me");
    expect(lines.map((l) => [l.message._id, l.isOwn, l.showAuthor])).toEqual([
      ["1", false, true],
      ["2", false, false],
      ["3", true, false],
      ["4", false, false],
      ["5", false, true],
    ]);
  });
});
