import { describe, expect, it } from "vitest";

import { buildGoalLookups, toGoalView } from "../../domains/goals/goal-view";
import { organizationTabLabelKey, visibleGoalsTabs } from "./goals-tabs";
import { scopeGoals } from "./use-goals-page-data";

describe("the goals page's tabs", () => {
  it.each([
    { rights: { teamLeader: false, executive: false, canManageTemplates: false }, tabs: ["my_goals"] },
    { rights: { teamLeader: true, executive: false, canManageTemplates: false }, tabs: ["my_goals", "organization"] },
    { rights: { teamLeader: true, executive: true, canManageTemplates: true }, tabs: ["my_goals", "organization", "templates"] },
  ])("$rights shows $tabs", ({ rights, tabs }) => {
    expect(visibleGoalsTabs(rights)).toEqual(tabs);
  });

  it("names the organization tab by level", () => {
    expect([organizationTabLabelKey(true), organizationTabLabelKey(false)]).toEqual(["goalsPage.tabOrganization", "goalsPage.tabTeamGoals"]);
  });
});

describe("the goals a scope reaches", () => {
  const lookups = buildGoalLookups(
    [
      { _id: "me", team_id: "t1", department_id: "d1" },
      { _id: "mate", team_id: "t1", department_id: "d1" },
      { _id: "near", team_id: "t2", department_id: "d1" },
      { _id: "far", team_id: "t3", department_id: "d2" },
    ],
    [],
    [],
  );
  const goals = ["me", "mate", "near", "far"].map((owner) => toGoalView({ _id: `g-${owner}`, user_id: owner }, lookups));
  const scope = (s: "all" | "own_dept" | "own_team" | "none") => ({ scope: s, currentUserId: "me", currentTeamId: "t1", currentDeptId: "d1" });

  it.each([
    { scope: "none" as const, ids: ["g-me"] },
    { scope: "own_team" as const, ids: ["g-me", "g-mate"] },
    { scope: "own_dept" as const, ids: ["g-me", "g-mate", "g-near"] },
    { scope: "all" as const, ids: ["g-me", "g-mate", "g-near", "g-far"] },
  ])("$scope keeps $ids", ({ scope: s, ids }) => {
    expect(scopeGoals(goals, scope(s)).map((g) => g.id)).toEqual(ids);
  });
});
