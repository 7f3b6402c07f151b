import { describe, expect, it } from "vitest";

import { eventColor, textHash } from "./event-colors";
import { minuteAt, minuteClock, shiftRange, timelineItems, timelineTicks, wallMinutes, WHOLE_DAY, zoomView, type TimelineView } from "./timeline-view";

describe("wall times and the shift range", () => {
  it.each<[unknown, number | null]>([
    ["09:00", 540],
    ["9:05", 545],
    ["17:30:00", 1050],
    ["24:00", 1440],
    ["24:30", null],
    ["12:60", null],
    ["noon", null],
    [undefined, null],
  ])("%o is minute %o", (text, want) => expect(wallMinutes(text)).toBe(want));

  it.each<[string, string, unknown]>([
    ["09:00", "17:30", { start: 540, end: 1050 }],
    ["22:00", "06:00", null],
    ["09:00", "09:00", null],
    ["9am", "17:00", null],
  ])("%s to %s", (start, end, want) => expect(shiftRange(start, end)).toEqual(want));
});

describe("wheel zoom", () => {
  const span = (v: TimelineView) => v.to - v.from;

  it.each<[string, TimelineView, number, number, (v: TimelineView) => void]>([
    ["never narrower than an hour", WHOLE_DAY, 720, -100_000, (v) => expect(span(v)).toBe(60)],
    ["never wider than the day", { from: 600, to: 700 }, 650, 100_000, (v) => expect(v).toEqual(WHOLE_DAY)],
    ["zooming in at the left edge stays inside the day", WHOLE_DAY, 0, -500, (v) => expect(v.from).toBe(0)],
    ["zooming out near the end is pushed back inside", { from: 1300, to: 1440 }, 1430, 300, (v) => expect(v.to).toBeCloseTo(1440, 9)],
    ["one wheel step scales by 1.0015 per unit", WHOLE_DAY, 720, -100, (v) => expect(span(v)).toBeCloseTo(1440 * 1.0015 ** -100, 9)],
  ])("%s", (_what, view, pointer, delta, check) => {
    const next = zoomView(view, pointer, delta);
    check(next);
    expect(next.from).toBeGreaterThanOrEqual(0);
    expect(next.to).toBeLessThanOrEqual(1440 + 1e-9);
  });

  it("keeps the minute under the pointer where it was", () => {
    const view: TimelineView = { from: 480, to: 1080 };
    const fraction = 0.25;
    const pointer = minuteAt(view, fraction);
    const next = zoomView(view, pointer, -200);
    expect(minuteAt(next, fraction)).toBeCloseTo(pointer, 9);
  });
});

describe("items and ticks", () => {
  const today = "2026-12-15";
  it("draws today's events and the breaks in order, clipped to the day", () => {
    const items = timelineItems(
      [
        { _id: "e1", title: "Stand-up", type: "Meeting", start_date: "2026-12-15T10:00:00", end_date: "2026-12-15T10:15:00" },
        { _id: "e2", title: "", type: "deadline", start_date: "2026-12-15T23:50:00" },
        { _id: "e3", title: "Yesterday", start_date: "2026-12-14T10:00:00" },
        { _id: "e4", title: "Ends before it starts", color: "#123456", start_date: "2026-12-15T08:00:00", end_date: "2026-12-15T07:00:00" },
      ],
      [{ start_time: "12:30", duration_minutes: 0, label: "" }],
      today,
    );
    expect(items.map(({ start, end, label, color, type }) => ({ start, end, label, color, type }))).toEqual([
      { start: 480, end: 510, label: "Ends before it starts", color: "#123456", type: "other" },
      { start: 600, end: 615, label: "Stand-up", color: "#6F8FB0", type: "meeting" },
      { start: 750, end: 780, label: "Break", color: "#B56B5B", type: "break" },
      { start: 1430, end: 1440, label: "(untitled)", color: "#C9A765", type: "deadline" },
    ]);
  });

  it("colours an untyped event by a stable hash of its id", () => {
    expect(textHash("ab")).toBe(97 * 31 + 98);
    expect(textHash("a".repeat(20))).toBeLessThan(2 ** 31);
    const palette = ["#6B9A6E", "#8B6FAE", "#6F8FB0", "#B56B5B", "#C9A765", "#5AA29A", "#C77A91"];
    expect(eventColor({ _id: "ab", type: "Unheard-of" })).toBe(palette[(97 * 31 + 98) % 7]);
  });

  it("ticks every hour, major every six, half hours only when five hours or less are shown", () => {
    expect(timelineTicks(WHOLE_DAY).filter((t) => t.major).map((t) => t.label)).toEqual(["00", "06", "12", "18", "24"]);
    expect(timelineTicks(WHOLE_DAY).some((t) => t.half)).toBe(false);
    expect(timelineTicks({ from: 530, to: 700 }).map((t) => t.label)).toEqual(["09", ":30", "10", ":30", "11", ":30"]);
  });

  it.each([[0, "00:00"], [545.4, "09:05"], [1440, "24:00"]])("minute %d reads %s", (m, want) => expect(minuteClock(m)).toBe(want));
});
