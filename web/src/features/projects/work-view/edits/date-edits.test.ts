import { describe, expect, it } from "vitest";

import { dateLimits, datesBody, mayChangeDates, startAfterDue } from "./date-edits";

describe("dateLimits", () => {
  it.each([
    ["a parent's dates bound both pickers", { start: "2026-03-01", due: "2026-03-10" }, "", { startMin: "2026-03-01", startMax: "2026-03-10", dueMin: "2026-03-01", dueMax: "2026-03-10" }],
    ["a chosen start raises the due minimum", { start: "2026-03-01", due: "2026-03-10" }, "2026-03-05", { startMin: "2026-03-01", startMax: "2026-03-10", dueMin: "2026-03-05", dueMax: "2026-03-10" }],
    ["date-times are read by their calendar date", { start: "2026-03-01T22:00:00Z", due: "2026-03-10T23:00:00.000Z" }, "", { startMin: "2026-03-01", startMax: "2026-03-10", dueMin: "2026-03-01", dueMax: "2026-03-10" }],
    ["a parent with one date limits one side", { due: "2026-03-10" }, "", { startMin: undefined, startMax: "2026-03-10", dueMin: undefined, dueMax: "2026-03-10" }],
    ["no parent, no limits", null, "", { startMin: undefined, startMax: undefined, dueMin: undefined, dueMax: undefined }],
    ["no parent, the start still limits the due date", null, "2026-04-02", { startMin: undefined, startMax: undefined, dueMin: "2026-04-02", dueMax: undefined }],
  ])("%s", (_name, bounds, start, limits) => {
    expect(dateLimits(bounds, start)).toEqual(limits);
  });
});

describe("startAfterDue", () => {
  it.each([
    ["2026-03-06", "2026-03-05", true],
    ["2026-03-05", "2026-03-05", false],
    ["2026-03-04", "2026-03-05", false],
    ["", "2026-03-05", false],
    ["2026-03-06", "", false],
  ])("%s after %s: %s", (start, due, after) => {
    expect(startAfterDue(start, due)).toBe(after);
  });
});

describe("mayChangeDates", () => {
  it.each([
    ["milestone", { readOnly: true, readOnlyMilestones: false }, true],
    ["task", { readOnly: true, readOnlyMilestones: false }, false],
    ["subtask", { readOnly: true, readOnlyMilestones: false }, false],
    ["milestone", { readOnly: false, readOnlyMilestones: true }, false],
    ["task", { readOnly: false, readOnlyMilestones: true }, true],
    ["subtask", { readOnly: false, readOnlyMilestones: true }, true],
  ] as const)("%s with %o: %s", (kind, flags, may) => {
    expect(mayChangeDates(kind, flags)).toBe(may);
  });
});

describe("datesBody", () => {
  it("sends both dates, an empty one as null", () => {
    expect(datesBody("", "")).toEqual({ start_date: null, due_date: null });
    expect(datesBody("2026-03-01", "")).toEqual({ start_date: "2026-03-01", due_date: null });
    expect(datesBody("2026-03-01", "2026-03-02")).toEqual({ start_date: "2026-03-01", due_date: "2026-03-02" });
  });
});
