import { describe, expect, it } from "vitest";

import { buildAwardLookups, toAwardView } from "../../../domains/awards/award-view";
import { barTop, buildDepartmentAwardsTree, departmentBarPercent } from "./department-awards-tree";

const DEPARTMENTS = { data: [{ _id: "d-small", name: "Small" }, { _id: "d-big", name: "Big" }, { _id: "d-empty", name: "Empty" }, { _id: "d-tie", name: "Tie" }] };
const TEAMS = [
  { _id: "t-small", name: "Smalls", department_id: "d-small" },
  { _id: "t-big1", name: "Big one", department_id: "d-big" },
  { _id: "t-big2", name: "Big two", department_id: "d-big" },
  { _id: "t-nobody", name: "Nobody", department_id: "d-big" },
  { _id: "t-empty", name: "Empty team", department_id: "d-empty" },
  { _id: "t-tie", name: "Ties", department_id: "d-tie" },
  { _id: "t-loose", name: "No department" },
];
const EMPLOYEES = [
  { _id: "s1", name: "Sam", team_id: "t-small" },
  { _id: "b1", name: "Bea", team_id: "t-big1" },
  { _id: "b2", name: "Bo", team_id: "t-big1" },
  { _id: "b3", name: "Bel", team_id: "t-big1" },
  { _id: "b4", name: "Bix", team_id: "t-big2" },
  { id: "x1", name: "Xan", team_id: "t-tie" },
  { _id: "l1", name: "Loose", team_id: "t-loose" },
  { _id: "n1", name: "No team" },
];
const lookups = buildAwardLookups(EMPLOYEES, TEAMS, DEPARTMENTS);
const award = (id: string, user: string, points: number) => toAwardView({ _id: id, user_id: user, reward_points: points }, lookups);
const AWARDS = [award("1", "s1", 10), award("2", "b2", 600), award("3", "b3", 300), award("4", "b2", 100), award("5", "b4", 0), award("6", "l1", 999), award("7", "n1", 50), award("8", "x1", 10)];

describe("buildDepartmentAwardsTree", () => {
  const tree = buildDepartmentAwardsTree(AWARDS, EMPLOYEES, TEAMS, DEPARTMENTS);

  it("orders departments by points (ties in list order) and drops those without members", () => {
    expect(tree.map((d) => [d.id, d.totalPoints, d.totalAwards])).toEqual([
      ["d-big", 1000, 4],
      ["d-small", 10, 1],
      ["d-tie", 10, 1],
    ]);
  });

  it("keeps teams in list order without the empty ones, and members by points (ties in list order)", () => {
    const big = tree[0];
    expect(big?.teams.map((t) => t.id)).toEqual(["t-big1", "t-big2"]);
    expect(big?.teams[0]?.employees.map((m) => [m.id, m.points, m.awardCount, m.rank.name])).toEqual([
      ["b2", 700, 2, "Silver"],
      ["b3", 300, 1, "Bronze"],
      ["b1", 0, 0, "Bronze"],
    ]);
    expect(big?.teams[1]?.employees.map((m) => [m.id, m.points, m.awardCount])).toEqual([["b4", 0, 1]]);
  });

  it("leaves out people without a team and teams without a department", () => {
    const everyone = tree.flatMap((d) => d.teams.flatMap((t) => t.employees.map((m) => m.id)));
    expect(everyone).not.toContain("l1");
    expect(everyone).not.toContain("n1");
  });

  it("is empty while a list is missing", () => {
    expect(buildDepartmentAwardsTree(AWARDS, undefined, TEAMS, DEPARTMENTS)).toEqual([]);
    expect(buildDepartmentAwardsTree(AWARDS, EMPLOYEES, TEAMS, null)).toEqual([]);
  });
});

describe("the bar scale", () => {
  it.each([
    [1000, 1000, 100],
    [10, 1000, 5],
    [500, 1000, 50],
    [0, 0, 5],
    [49, 1000, 5],
    [51, 1000, 5.1],
  ])("%d of a top of %d is %d %%", (total, top, percent) => expect(departmentBarPercent(total, Math.max(1, top))).toBeCloseTo(percent));

  it("takes the largest total as the top, and 1 when every total is 0", () => {
    const tree = buildDepartmentAwardsTree(AWARDS, EMPLOYEES, TEAMS, DEPARTMENTS);
    expect(barTop(tree)).toBe(1000);
    expect(barTop(buildDepartmentAwardsTree([], EMPLOYEES, TEAMS, DEPARTMENTS))).toBe(1);
    expect(barTop([])).toBe(1);
  });
});
