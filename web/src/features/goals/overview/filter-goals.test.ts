import { describe, expect, it } from "vitest";

import { filterGoals, type FilterableGoal } from "./filter-goals";

const goal = (id: string, fields: Partial<FilterableGoal>): FilterableGoal & { id: string } => ({
  id,
  title: "",
  description: "",
  owner_name: "",
  status: "in_progress",
  type: "individual",
  ...fields,
});

const GOALS = [
  goal("focus", { title: "Deep Focus Hours", owner_name: "Mira Koleva", status: "in_progress" }),
  goal("fresh", { title: "Ship onboarding", status: "not_started", type: "team" }),
  goal("risk", { title: "Close tickets", description: "Support FOCUS week", status: "at_risk", type: "team" }),
  goal("late", { title: "Quarterly report", status: "overdue", type: "department" }),
  goal("done", { title: "Learn the tools", owner_name: "Ivo Petrov", status: "completed", type: "company" }),
  goal("lost", { title: "Win the pitch", status: "failed" }),
  goal("stop", { title: "Paused work", status: "cancelled" }),
];

const ids = (list: { id: string }[]) => list.map((g) => g.id);

describe("filterGoals", () => {
  it.each([
    // search: title, description and owner name, any case; blank searches filter nothing
    ["focus", "all", "all", ["focus", "risk"]],
    ["ivo", "all", "all", ["done"]],
    ["   ", "all", "all", ["focus", "fresh", "risk", "late", "done", "lost", "stop"]],
    // matched as typed: the trailing blank must follow a word
    ["deep ", "all", "all", ["focus"]],
    ["tools ", "all", "all", []],
    // status: active is open work not flagged; the others keep their own status
    ["", "active", "all", ["focus", "fresh"]],
    ["", "at_risk", "all", ["risk"]],
    ["", "overdue", "all", ["late"]],
    ["", "completed", "all", ["done"]],
    ["", "failed", "all", ["lost"]],
    ["", "whatever", "all", ["focus", "fresh", "risk", "late", "done", "lost", "stop"]],
    // type, and all three together
    ["", "all", "team", ["fresh", "risk"]],
    ["", "active", "team", ["fresh"]],
    ["focus", "active", "team", []],
  ])("search %j, status %s, type %s", (search, status, type, expected) => {
    expect(ids(filterGoals(GOALS, search, status, type))).toEqual(expected);
  });

  it("keeps the goals' order and returns the same records", () => {
    const passed = filterGoals(GOALS, "", "all", "all");
    expect(passed).toEqual(GOALS);
    expect(passed[0]).toBe(GOALS[0]);
  });
});
