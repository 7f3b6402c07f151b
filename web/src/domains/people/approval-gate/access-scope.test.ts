import { describe, expect, it } from "vitest";

import { accessScopeOf } from "./access-scope";

const viewer = (access_level: unknown) => ({ id: "me", access_level, department_id: "d1", team_id: "t1" });

describe("employeeInScope", () => {
  const people = {
    self: { _id: "me", access_level: 5, department_id: "d9", team_id: "t9" },
    sameTeam: { _id: "a", access_level: 5, department_id: "d1", team_id: "t1" },
    sameTeamSenior: { _id: "b", access_level: 3, department_id: "d1", team_id: "t1" },
    sameDeptOtherTeam: { _id: "c", access_level: 5, department_id: "d1", team_id: "t2" },
    otherDept: { _id: "d", access_level: 4, department_id: "d2", team_id: "t3" },
    noLevel: { _id: "e", department_id: "d1", team_id: "t1" },
    textLevelSenior: { _id: "f", access_level: "2", department_id: "d1", team_id: "t1" },
    noId: { access_level: 5, department_id: "d1", team_id: "t1" },
  };
  type Who = keyof typeof people;
  const reach: Array<[level: unknown, inScope: Who[]]> = [
    [1, ["self", "sameTeam", "sameTeamSenior", "sameDeptOtherTeam", "otherDept", "noLevel", "textLevelSenior"]],
    [2, ["self", "sameTeam", "sameTeamSenior", "sameDeptOtherTeam", "otherDept", "noLevel", "textLevelSenior"]],
    [3, ["self", "sameTeam", "sameTeamSenior", "sameDeptOtherTeam", "noLevel"]],
    [4, ["self", "sameTeam", "noLevel"]],
    [5, ["self"]],
    ["unreadable", ["self"]],
  ];
  it.each(reach)("at level %s reaches %j", (level, inScope) => {
    const scope = accessScopeOf(viewer(level));
    const reached = (Object.keys(people) as Who[]).filter((who) => scope.employeeInScope(people[who]));
    expect(reached).toEqual(inScope);
  });

  it("reaches nobody by department or team when the viewer has none", () => {
    const scope3 = accessScopeOf({ id: "me", access_level: 3 });
    const scope4 = accessScopeOf({ id: "me", access_level: 4 });
    const member = { _id: "a", access_level: 5, department_id: "", team_id: "" };
    expect(scope3.employeeInScope(member)).toBe(false);
    expect(scope4.employeeInScope(member)).toBe(false);
    expect(scope3.level).toBe(3);
    expect(scope4.selfId).toBe("me");
  });
});

describe("teamInScope", () => {
  const teams = {
    managed: { _id: "t7", manager_id: "me", department_id: "d5" },
    ownTeam: { _id: "t1", department_id: "d1" },
    sameDept: { _id: "t2", department_id: "d1" },
    otherDept: { _id: "t3", department_id: "d2" },
    noId: { manager_id: "me", department_id: "d1" },
  };
  type Which = keyof typeof teams;
  const reach: Array<[level: number, inScope: Which[]]> = [
    [1, ["managed", "ownTeam", "sameDept", "otherDept"]],
    [2, ["managed", "ownTeam", "sameDept", "otherDept"]],
    [3, ["managed", "ownTeam", "sameDept"]],
    [4, ["managed", "ownTeam"]],
    [5, ["managed", "ownTeam"]],
  ];
  it.each(reach)("at level %i reaches %j", (level, inScope) => {
    const scope = accessScopeOf(viewer(level));
    expect((Object.keys(teams) as Which[]).filter((w) => scope.teamInScope(teams[w]))).toEqual(inScope);
  });
});
