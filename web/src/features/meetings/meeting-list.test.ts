import { describe, expect, it } from "vitest";

import { meetingOccurrencePath } from "../../domains/schedule/meeting-keys";
import { firstLastInitials } from "../../lib/name-initials";
import { meetingBadgeKind, meetingItemPath, meetingLists, meetingPeople, meetingStatusKind, type MeetingListItem } from "./meeting-list";

const NOW = new Date("2026-03-10T12:00:00Z");
const item = (title: string, start: string, end: string, session: MeetingListItem["session"] = null): MeetingListItem => ({
  event_id: "64f000000000000000000001",
  occurrence_start: start,
  title,
  type: "meeting",
  start,
  end,
  session,
});

describe("meetingLists", () => {
  const items = [
    item("ended unstarted", "2026-03-10T11:00:00Z", "2026-03-10T11:50:00Z"),
    item("live overrun", "2026-03-10T10:00:00Z", "2026-03-10T11:00:00Z", { id: "s1", status: "live" }),
    item("ended early", "2026-03-10T11:30:00Z", "2026-03-10T13:00:00Z", { id: "s2", status: "ended", has_minutes: true }),
    item("later", "2026-03-12T09:00:00Z", "2026-03-12T10:00:00Z"),
    item("soon", "2026-03-10T14:00:00Z", "2026-03-10T15:00:00Z"),
    item("ends now", "2026-03-10T11:00:00Z", "2026-03-10T12:00:00Z"),
    item("last week", "2026-03-03T09:00:00Z", "2026-03-03T10:00:00Z"),
  ];
  const lists = meetingLists(items, NOW);

  it.each([
    ["live", ["live overrun"]],
    ["upcoming", ["live overrun", "ends now", "soon", "later"]],
    ["past", ["ended early", "ended unstarted", "last week"]],
  ] as const)("puts the %s ones in order", (list, titles) => {
    expect(lists[list].map((m) => m.title)).toEqual(titles);
  });
});

describe("meetingPeople", () => {
  const ada = { id: "a", name: "Ada Byron" };
  it.each([
    ["organizer first, not repeated", { organizer: ada, attendees: [{ id: "b", name: "Bo" }, ada] }, ["a", "b"]],
    ["missing entries dropped", { organizer: null, attendees: [null, { id: "", name: "x" }, { id: "c", name: "Cy" }] }, ["c"]],
    ["no attendees", { organizer: ada, attendees: null }, ["a"]],
  ])("%s", (_what, fields, ids) => {
    expect(meetingPeople({ ...item("x", "", ""), ...fields } as MeetingListItem).map((p) => p.id)).toEqual(ids);
  });
});

describe("firstLastInitials", () => {
  it.each([
    ["Ada", "A"],
    ["   ", "?"],
    [null, "?"],
    ["  ada  lovelace byron ", "AB"],
    ["éva nagy", "ÉN"],
  ])("%j gives %j", (name, initials) => {
    expect(firstLastInitials(name)).toBe(initials);
  });
});

describe("badges", () => {
  it.each([
    [{ type: "meeting" }, "meeting"],
    [{ type: "training" }, "training"],
    [{ type: "meeting", format: "standup" }, "standup"],
    [{ type: "training", meeting_format: "planning" }, "planning"],
    [{ type: "training", format: "discussion" }, "training"],
  ])("%j shows %s", (fields, kind) => {
    expect(meetingBadgeKind(fields)).toBe(kind);
  });

  it.each([
    [null, "scheduled"],
    [{ id: "s", status: "live" }, "live"],
    [{ id: "s", status: "ended", has_minutes: true }, "minutesReady"],
    [{ id: "s", status: "ended", has_minutes: false }, "ended"],
  ] as const)("session %j is %s", (session, kind) => {
    expect(meetingStatusKind(session)).toBe(kind);
  });
});

describe("meetingItemPath", () => {
  it("opens the session once started, else the occurrence", () => {
    const plain = item("x", "2026-03-10T11:00:00.000Z", "2026-03-10T12:00:00Z");
    expect(meetingItemPath(plain, meetingOccurrencePath)).toBe(`/meetings/64f000000000000000000001_${Date.parse("2026-03-10T11:00:00Z")}`);
    expect(meetingItemPath({ ...plain, session: { id: "abc", status: "live" } }, meetingOccurrencePath)).toBe("/meetings/abc");
  });
});
