import { describe, expect, it } from "vitest";

import type { AccessLevelName } from "../../../domains/people/permissions/access-levels";
import { buildOrgGoalsTree, type OrgViewer, type TreeGoal } from "./org-goals-tree";

// Two departments: Sales (teams North, South) and Build (team Core, and an
// empty team Spare); Ops has no teams at all.
const DEPARTMENTS = [{ _id: "sales", name: "Sales" }, { id: "build", name: "Build" }, { id: "ops", name: "Ops" }];
const TEAMS = [
  { id: "north", name: "North", department_id: "sales" },
  { id: "south", name: "South", department_id: "sales" },
  { id: "core", name: "Core", department_id: "build" },
  { id: "spare", name: "Spare", department_id: "build" },
];
const EMPLOYEES = [
  { id: "ana", name: "Ana", team_id: "north" },
  { id: "bo", name: "Bo", team_id: "north" },
  { id: "cy", name: "Cy", team_id: "south" },
  { id: "dee", name: "Dee", team_id: "core" },
  { id: "eli", name: "Eli", team_id: "core" },
];

const g = (owner_id: string, status: string, progress_percentage: number): TreeGoal => ({ owner_id, status, progress_percentage });
const GOALS = [
  g("ana", "in_progress", 40),
  g("ana", "at_risk", 45),
  g("ana", "completed", 50),
  g("bo", "not_started", 80),
  g("cy", "overdue", 80),
  g("cy", "in_progress", 90),
  g("dee", "completed", 100),
  g("dee", "in_progress", 10),
  g("dee", "failed", 0),
  g("dee", "cancelled", 0),
  g("dee", "not_started", 0),
  g("dee", "in_progress", 30),
  g("dee", "at_risk", 20),
  g("ghost", "in_progress", 10),
];

const viewer = (accessLevel: AccessLevelName | null, teamId = "", departmentId = ""): OrgViewer => ({ accessLevel, teamId, departmentId });

const shape = (tree: ReturnType<typeof buildOrgGoalsTree>) =>
  tree.map((d) => `${d.name}: ${d.teams.map((t) => `${t.name}(${t.employees.map((e) => e.name).join(",")})`).join(" ")}`);

describe("the overview tree by access level", () => {
  it.each<[string, OrgViewer, string[]]>([
    ["the owner sees everything, busiest department first", viewer("ceo"), ["Build: Core(Dee,Eli)", "Sales: North(Ana,Bo) South(Cy)"]],
    ["an executive sees everything", viewer("cLevelExecutive", "north", "sales"), ["Build: Core(Dee,Eli)", "Sales: North(Ana,Bo) South(Cy)"]],
    ["management sees its own department", viewer("mLevelExecutive", "", "sales"), ["Sales: North(Ana,Bo) South(Cy)"]],
    ["management without a department sees nothing", viewer("mLevelExecutive", "north", ""), []],
    ["a team leader sees only their team, though the department has others", viewer("teamLeader", "south", "sales"), ["Sales: South(Cy)"]],
    ["a team member sees only their team", viewer("teamMember", "north", "build"), ["Sales: North(Ana,Bo)"]],
    ["no access level counts as a team member", viewer(null, "core"), ["Build: Core(Dee,Eli)"]],
    ["a team not in the list shows nothing", viewer("teamLeader", "gone", "sales"), []],
    ["a team member without a team sees nothing", viewer("teamMember", "", "sales"), []],
  ])("%s", (_name, who, expected) => {
    expect(shape(buildOrgGoalsTree(GOALS, EMPLOYEES, TEAMS, DEPARTMENTS, who))).toEqual(expected);
  });

  it("counts each member's goals, active (flagged included), completed and mean progress", () => {
    const tree = buildOrgGoalsTree(GOALS, { data: EMPLOYEES }, { data: TEAMS }, DEPARTMENTS, viewer("ceo"));
    const members = tree.flatMap((d) => d.teams.flatMap((t) => t.employees));
    expect(members.map(({ goals: _goals, ...m }) => m)).toEqual([
      { id: "dee", name: "Dee", goalCount: 7, activeCount: 3, completedCount: 1, avgProgress: 23 },
      { id: "eli", name: "Eli", goalCount: 0, activeCount: 0, completedCount: 0, avgProgress: 0 },
      { id: "ana", name: "Ana", goalCount: 3, activeCount: 2, completedCount: 1, avgProgress: 45 },
      { id: "bo", name: "Bo", goalCount: 1, activeCount: 0, completedCount: 0, avgProgress: 80 },
      { id: "cy", name: "Cy", goalCount: 2, activeCount: 2, completedCount: 0, avgProgress: 85 },
    ]);
    expect(tree.map((d) => [d.name, d.totalGoals, d.activeGoals])).toEqual([
      ["Build", 7, 3],
      ["Sales", 6, 4],
    ]);
  });

  it("hands each member their own goal records", () => {
    const [build] = buildOrgGoalsTree(GOALS, EMPLOYEES, TEAMS, DEPARTMENTS, viewer("ceo"));
    expect(build?.teams[0]?.employees[0]?.goals).toEqual(GOALS.filter((goal) => goal.owner_id === "dee"));
  });

  it("keeps the lists' order on equal counts", () => {
    const tree = buildOrgGoalsTree([], EMPLOYEES, TEAMS, DEPARTMENTS, viewer("ceo"));
    expect(shape(tree)).toEqual(["Sales: North(Ana,Bo) South(Cy)", "Build: Core(Dee,Eli)"]);
  });

  it.each([
    ["lists not loaded", undefined, undefined, undefined],
    ["an answer that is no list", { data: "oops" }, { rows: [] }, null],
    ["no departments", EMPLOYEES, TEAMS, []],
  ])("is empty with %s", (_name, employees, teams, departments) => {
    // @ts-expect-error: the point is lists the service got wrong
    expect(buildOrgGoalsTree(GOALS, employees, teams, departments, viewer("ceo"))).toEqual([]);
  });
});
