import { describe, expect, it } from "vitest";

import { blockHoursText, blockName, periodBlocks } from "./task-time-view";

describe("the blocks of a longer period", () => {
  it("keep known kinds with time, ordered by kind and then largest first", () => {
    const { blocks, unassignedSeconds } = periodBlocks({
      assigned: [
        { kind: "change", id: "C", minutes: 5 },
        { kind: "task", id: "A", minutes: 10, first_date: "2026-12-14T00:00:00.000Z", last_date: "2026-12-15" },
        { kind: "meeting", id: "M", minutes: 50 },
        { kind: "task", id: "B", minutes: 90 },
        { kind: "task", id: "Z", minutes: 0 },
        { kind: "task", id: "", minutes: 30 },
      ],
      unassigned_minutes: 12,
    });
    expect(blocks).toEqual([
      { kind: "task", id: "B", seconds: 5400 },
      { kind: "task", id: "A", seconds: 600, firstDate: "2026-12-14", lastDate: "2026-12-15" },
      { kind: "change", id: "C", seconds: 300 },
    ]);
    expect(unassignedSeconds).toBe(720);
    expect(periodBlocks(undefined)).toEqual({ blocks: [], unassignedSeconds: 0 });
  });
});

describe("a block's row", () => {
  it.each([
    [9, 10, "09:00 – 11:00"],
    [0, 0, "00:00 – 01:00"],
    [23, 23, "23:00 – 24:00"],
  ])("hours %i to %i read %s", (startHour, endHour, text) => {
    expect(blockHoursText({ startHour, endHour })).toBe(text);
  });

  it("names a record, a deleted one, and one whose list is not read yet", () => {
    const book = { tasks: [{ _id: "A", title: "Checkout" }, { id: "B" }] };
    expect([
      blockName({ kind: "task", id: "A" }, book),
      blockName({ kind: "task", id: "B" }, book),
      blockName({ kind: "task", id: "GONE" }, book),
      blockName({ kind: "incident", id: "I" }, book),
    ]).toEqual(["Checkout", "", null, undefined]);
  });
});
