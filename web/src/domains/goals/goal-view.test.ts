import { describe, expect, it } from "vitest";

import type { Goal } from "../../api/records/people";
import { buildGoalLookups, goalStatusOf, toGoalView, toGoalViews } from "./goal-view";

const lookups = buildGoalLookups(
  { data: [{ _id: "emp-1", name: "Ana Petrova", team_id: "team-1", department_id: "dept-1" }] },
  [{ id: "team-1", name: "Design" }],
  [{ _id: "dept-1", name: "Product" }],
  { id: "me", name: "Me Myself" },
);

describe("goal view", () => {
  it("fills every field of a bare record with its default", () => {
    const view = toGoalView({}, lookups);
    expect(view).toMatchObject({
      id: "",
      type: "individual",
      status: "not_started",
      priority: "medium",
      measurement_type: "number",
      target_value: 0,
      progress_percentage: 0,
      department_id: null,
      team_id: null,
      completed_at: null,
      parent_goal_id: null,
      visibility: "public",
      difficulty: "medium",
      tracking_type: "manual",
      milestones: [],
      progress_history: [],
    });
    expect(view).not.toHaveProperty("completion_status");
    expect(view).not.toHaveProperty("award_snapshot");
  });

  it("takes the owner's team and department, and their names, when the goal lacks them", () => {
    const view = toGoalView({ _id: "g1", user_id: "emp-1" }, lookups);
    expect([view.owner_name, view.team_id, view.team_name, view.department_id, view.department_name]).toEqual(["Ana Petrova", "team-1", "Design", "dept-1", "Product"]);
  });

  it("names the signed-in employee's own goal before the employee list arrives", () => {
    expect(toGoalView({ owner_id: "me" }, buildGoalLookups(undefined, [], [], { id: "me", name: "Me Myself" })).owner_name).toBe("Me Myself");
    expect(toGoalView({ owner_id: "stranger" }, lookups).owner_name).toBe("");
  });

  it.each([
    { target: 10, current: 4, pct: 40 },
    { target: 3, current: 1, pct: 33 },
    { target: 10, current: 25, pct: 100 },
    { target: 0, current: 5, pct: 0 },
    { target: "8" as unknown as number, current: "2" as unknown as number, pct: 25 },
  ])("progress of $current against $target is $pct", ({ target, current, pct }) => {
    expect(toGoalView({ target_value: target, current_value: current }, lookups).progress_percentage).toBe(pct);
  });

  it.each([
    ["notStarted", "not_started"],
    ["inProgress", "in_progress"],
    ["in_progress", "in_progress"],
    ["atRisk", "at_risk"],
    ["at_risk", "at_risk"],
    ["overdue", "overdue"],
    ["on_track", "not_started"],
    ["constructor", "not_started"],
    [undefined, "not_started"],
  ])("raw status %s reads %s", (raw, status) => {
    expect(goalStatusOf(raw)).toBe(status);
  });

  it("keeps only the known completion statuses and goal types", () => {
    const views = [{ completion_status: "partial", type: "team" }, { completion_status: "maybe", type: "galaxy" }].map((g) => toGoalView(g, lookups));
    expect(views.map((v) => [v.completion_status, v.type])).toEqual([
      ["partial", "team"],
      [undefined, "individual"],
    ]);
  });

  it("maps milestones with their fallbacks", () => {
    const raw: Goal = {
      _id: "g2",
      milestones: [{ _id: "m1", title: "Draft", is_completed: true, order: 4 }, { title: "Ship", completed: true, completed_date: "2026-02-01" }, "junk"],
    };
    expect(toGoalView(raw, lookups).milestones.map((m) => [m.id, m.goal_id, m.title, m.is_completed, m.order, m.completed_date])).toEqual([
      ["m1", "g2", "Draft", true, 4, null],
      ["ms-1", "g2", "Ship", true, 1, "2026-02-01"],
      ["ms-2", "g2", "", false, 2, null],
    ]);
  });

  it("accepts a list answer bare or under data, and nothing else", () => {
    expect(toGoalViews([{ _id: "a" }], lookups).map((g) => g.id)).toEqual(["a"]);
    expect(toGoalViews({ data: [{ id: "b" }] }, lookups).map((g) => g.id)).toEqual(["b"]);
    expect(toGoalViews({ goals: [{ id: "c" }] }, lookups)).toEqual([]);
  });

  it("reads the completion day and creator from either name", () => {
    const view = toGoalView({ completed_at: "2026-01-02", created_by_name: "Ivan" }, lookups);
    expect([view.completed_at, view.created_by]).toEqual(["2026-01-02", "Ivan"]);
  });
});
