import { describe, expect, it } from "vitest";

import type { WorkStatus } from "../../api/records/work";
import { buildStatusCategoryMap, categoryOfItem } from "./status-categories";

const TODO: WorkStatus = { _id: "s-todo", name: "To Do", order: 0, is_system: true };
const DOING: WorkStatus = { _id: "s-doing", name: "In Progress", order: 1, is_system: true };
const REVIEW: WorkStatus = { _id: "s-review", name: "Review", order: 2 };
const DONE: WorkStatus = { _id: "s-done", name: "Completed", order: 3, is_system: true };
const SHIPPED: WorkStatus = { _id: "s-shipped", name: "Shipped", order: 4 };

describe("buildStatusCategoryMap", () => {
  it("places each status by the system statuses' order, keyed by id and name, whatever the list order", () => {
    const map = buildStatusCategoryMap([DONE, SHIPPED, TODO, REVIEW, DOING]);
    expect(Object.fromEntries(map)).toEqual({
      "s-todo": "not_started",
      "To Do": "not_started",
      "s-doing": "in_progress",
      "In Progress": "in_progress",
      "s-review": "in_progress",
      Review: "in_progress",
      "s-done": "completed",
      Completed: "completed",
      "s-shipped": "completed",
      Shipped: "completed",
    });
  });

  it.each<[string, WorkStatus[], Record<string, string | undefined>]>([
    ["an empty list", [], { "s-todo": undefined }],
    ["no list at all", undefined as unknown as WorkStatus[], { Completed: undefined }],
    ["no system Completed: nothing completes", [TODO, DOING, { _id: "x", name: "Shipped", order: 9 }], { x: "in_progress", "s-doing": "in_progress" }],
    ["no system In Progress: below Completed is not started", [TODO, REVIEW, DONE], { "s-review": "not_started", "s-done": "completed" }],
    [
      "a custom status named Completed sets no threshold",
      [TODO, { _id: "fake", name: "completed", order: 1 }, { _id: "later", name: "Later", order: 2 }],
      { fake: "not_started", later: "not_started" },
    ],
    ["thresholds match names case-insensitively", [{ _id: "d", name: "COMPLETED", order: 5, is_system: true }], { d: "completed" }],
    [
      "equal order shares the category",
      [DOING, { _id: "twin", name: "Twin", order: 3 }, DONE],
      { twin: "completed", "s-done": "completed" },
    ],
    [
      "a missing order counts as 0",
      [{ _id: "n", name: "No order" }, { _id: "ip", name: "In Progress", is_system: true }, DONE],
      { n: "in_progress", ip: "in_progress" },
    ],
  ])("%s", (_name, statuses, expected) => {
    const map = buildStatusCategoryMap(statuses);
    for (const [key, category] of Object.entries(expected)) expect(map.get(key), key).toBe(category);
  });
});

describe("categoryOfItem", () => {
  const map = buildStatusCategoryMap([TODO, DOING, DONE]);
  it.each<[string, { status_id?: unknown; status_name?: string | null }, string | undefined]>([
    ["by id first", { status_id: "s-done", status_name: "To Do" }, "completed"],
    ["by name when the id is unknown", { status_id: "gone", status_name: "In Progress" }, "in_progress"],
    ["by name without an id", { status_name: "To Do" }, "not_started"],
    ["nothing when neither is known", { status_id: "gone", status_name: "Gone" }, undefined],
  ])("%s", (_name, item, expected) => {
    expect(categoryOfItem(item, map)).toBe(expected);
  });
});
