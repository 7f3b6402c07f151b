import { describe, expect, it } from "vitest";

import type { Goal } from "../../api/records/people";
import { filterGoals } from "./goal-filters";
import { buildGoalLookups, toGoalView } from "./goal-view";

const lookups = buildGoalLookups(
  [
    { _id: "mira", name: "Mira Koleva" },
    { _id: "ivo", name: "Ivo Petrov" },
  ],
  [],
  [],
);
const goal = (id: string, fields: Partial<Goal>) => toGoalView({ _id: id, status: "in_progress", ...fields }, lookups);

const GOALS = [
  goal("focus", { title: "Deep Focus Hours", user_id: "mira", status: "in_progress" }),
  goal("fresh", { title: "Ship onboarding", status: "notStarted", type: "team" }),
  goal("risk", { title: "Close tickets", description: "Support FOCUS week", status: "atRisk", type: "team" }),
  goal("odd", { title: "Unknown state", status: "on_track" }),
  goal("late", { title: "Quarterly report", status: "overdue", type: "department" }),
  goal("done", { title: "Learn the tools", user_id: "ivo", status: "completed", type: "company" }),
  goal("lost", { title: "Win the pitch", status: "failed" }),
  goal("stop", { title: "Paused work", status: "cancelled" }),
];

const ids = (list: { id: string }[]) => list.map((g) => g.id);

describe("filterGoals", () => {
  it.each([
    // search: title, description and owner name, any case; blank searches filter nothing
    ["focus", "all", "all", ["focus", "risk"]],
    ["ivo", "all", "all", ["done"]],
    ["   ", "all", "all", ["focus", "fresh", "risk", "odd", "late", "done", "lost", "stop"]],
    // matched as typed: the trailing blank must follow a word
    ["deep ", "all", "all", ["focus"]],
    ["tools ", "all", "all", []],
    // status: active is open work not flagged; the others keep their own status
    // an unknown raw status reads as not started; camel-case statuses as their own
    ["", "active", "all", ["focus", "fresh", "odd"]],
    ["", "at_risk", "all", ["risk"]],
    ["", "overdue", "all", ["late"]],
    ["", "completed", "all", ["done"]],
    ["", "failed", "all", ["lost"]],
    ["", "whatever", "all", ["focus", "fresh", "risk", "odd", "late", "done", "lost", "stop"]],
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
