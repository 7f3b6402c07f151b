import { describe, expect, it } from "vitest";

import { endKeepingLength, splitSteps } from "./event-rules";

describe("moving an event's start", () => {
  it.each([
    // start, end, new start, new end
    ["09:00", "10:00", "11:00", "12:00"],
    ["09:00", "10:30", "08:15", "09:45"],
    ["09:00", "10:00", "23:30", "00:30"],
    ["22:00", "01:00", "23:00", "02:00"],
    ["09:00", "09:15", "09:00", "09:15"],
  ])("%s–%s moved to %s ends at %s", (start, end, nextStart, nextEnd) => {
    expect(endKeepingLength(start, end, nextStart)).toBe(nextEnd);
  });
});

describe("the requests of a split", () => {
  it.each([
    ["a new event: every block created", 3, false, [], ["create 0", "create 1", "create 2"], []],
    ["an edited event keeps the first block", 2, true, [], ["edited", "create 0"], []],
    ["a retry of a new event updates what the first try made", 3, false, ["a"], ["update a", "create 1", "create 2"], []],
    ["a retry of an edited event updates its earlier blocks", 3, true, ["a", "b"], ["edited", "update a", "update b"], []],
    ["fewer blocks than before: the extra event is removed", 2, false, ["a", "b", "c"], ["update a", "update b"], ["c"]],
    ["an event created without an id cannot be reused", 2, false, ["", "b"], ["create 0", "update b"], []],
  ])("%s", (_name, blocks, editing, created: string[], expected, surplus) => {
    const plan = splitSteps(blocks, editing, created);
    expect(plan.steps.map((s) => (s.send === "edited" ? "edited" : s.send === "update" ? `update ${s.id}` : `create ${s.slot}`))).toEqual(expected);
    expect(plan.surplus).toEqual(surplus);
  });
});
