import { describe, expect, it } from "vitest";

import { filterGoals } from "./goal-filters";
import { buildGoalLookups, toGoalView } from "./goal-view";

const lookups = buildGoalLookups([{ _id: "e1", name: "Ana Petrova" }], [], []);
const goals = [
  { _id: "a", title: "Ship the checkout", status: "notStarted", type: "team", user_id: "e1" },
  { _id: "b", title: "Review designs", description: "Basket pages", status: "atRisk" },
  { _id: "c", title: "Refresh portfolio", status: "at_risk", type: "company" },
  { _id: "d", title: "Publish guide", status: "completed" },
  { _id: "e", title: "Old thing", status: "someday" },
  { _id: "f", title: "Write tests", status: "inProgress" },
].map((g) => toGoalView(g, lookups));

const ids = (search: string, status: string, type: string) => filterGoals(goals, search, status, type).map((g) => g.id);

describe("filtering goals", () => {
  it.each([
    { search: "", status: "all", type: "all", ids: ["a", "b", "c", "d", "e", "f"] },
    { search: "   ", status: "all", type: "all", ids: ["a", "b", "c", "d", "e", "f"] },
    { search: "BASKET", status: "all", type: "all", ids: ["b"] },
    { search: "ana", status: "all", type: "all", ids: ["a"] },
    // The text is matched as typed: a trailing blank is part of it.
    { search: "guide ", status: "all", type: "all", ids: [] },
    { search: "", status: "active", type: "all", ids: ["a", "e", "f"] },
    { search: "", status: "at_risk", type: "all", ids: ["b", "c"] },
    { search: "", status: "completed", type: "all", ids: ["d"] },
    { search: "", status: "all", type: "team", ids: ["a"] },
    { search: "", status: "all", type: "individual", ids: ["b", "d", "e", "f"] },
    { search: "re", status: "at_risk", type: "company", ids: ["c"] },
  ])("'$search', $status, $type keeps $ids", ({ search, status, type, ids: expected }) => {
    expect(ids(search, status, type)).toEqual(expected);
  });
});
