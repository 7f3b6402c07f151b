import { describe, expect, it } from "vitest";

import { MEETING_MINUTES_LIMITS, meetingOccurrencePath, parseMeetingKey } from "./meeting-keys";

const EVENT = "65a1b2c3d4e5f60718293a4b";

describe("meeting keys", () => {
  it("reads back an occurrence's path as the same event and instant", () => {
    const start = "2026-12-16T09:30:00.000Z";
    const path = meetingOccurrencePath(EVENT, start);
    expect(path).toBe(`/meetings/${EVENT}_${Date.parse(start)}`);
    expect(parseMeetingKey(path.slice("/meetings/".length))).toEqual({ type: "occurrence", eventId: EVENT, occurrenceStart: start });
    expect(meetingOccurrencePath(EVENT, new Date(start))).toBe(path);
  });

  const cases: Array<[key: string | null, read: ReturnType<typeof parseMeetingKey>]> = [
    [EVENT, { type: "session", sessionId: EVENT }],
    [EVENT.toUpperCase(), { type: "session", sessionId: EVENT.toUpperCase() }],
    [`${EVENT}_0`, { type: "occurrence", eventId: EVENT, occurrenceStart: "1970-01-01T00:00:00.000Z" }],
    [EVENT.slice(1), null],
    [`${EVENT}0`, null],
    [`${EVENT.slice(0, 23)}g`, null],
    [`${EVENT}_`, null],
    [`${EVENT}_-5`, null],
    [`${EVENT}_99999999999999999999`, null],
    ["abc", null],
    ["", null],
    [null, null],
  ];
  it.each(cases)("%s", (key, read) => {
    expect(parseMeetingKey(key)).toEqual(read);
  });

  it("keeps the minutes within their limits", () => {
    expect(MEETING_MINUTES_LIMITS).toEqual({ summary: 8000, decisions: 30, actionItems: 40, line: 500 });
  });
});
