import { describe, expect, it } from "vitest";

import { buildOrgHierarchy, dropSelfReports, reportingChain, reportsSubtree, visibleAiEmployees } from "./org-hierarchy";
import type { OrgDepartment, OrgEmployee, OrgTeam } from "./org-records";
import { sortStatusesForDisplay } from "../../../ui/selects/status-order";

// ceo <- cto <- dev, dev2 ; cto <- bot (AI) ; ops <- ops (self) ; a <-> b loop.
const people: OrgEmployee[] = [
  { id: "ceo", department_id: "board", team_id: "exec-board" },
  { id: "cto", reports_to: "ceo", department_id: "eng", team_id: "exec-eng" },
  { id: "dev", reports_to: "cto", department_id: "eng", team_id: "web" },
  { id: "dev2", reports_to: "dev", department_id: "eng", team_id: "web", status: { is_active: false } },
  { id: "bot", kind: "ai", reports_to: "dev", team_id: "apps" },
  { id: "bot-off", kind: "ai", reports_to: "dev", team_id: "web", status: { is_active: false } },
  { id: "webbot", kind: "ai", team_id: "web" },
  { id: "ops", reports_to: "ops", department_id: "ops" },
  { id: "a", reports_to: "b" },
  { id: "b", reports_to: "a" },
];

const departments: OrgDepartment[] = [
  { id: "board", name: "Board", head_id: "ceo" },
  { id: "eng", name: "Engineering", parent_department_id: "board" },
  { id: "web-dept", name: "Web", head_id: "dev", parent_department_id: "eng" },
  { id: "ops", name: "Ops", head_id: "ops", parent_department_id: "ops" },
];

const teams: OrgTeam[] = [
  { id: "exec-board", department_id: "board", is_executive_team: true, manager_id: "ceo" },
  { id: "exec-eng", department_id: "eng", is_executive_team: true },
  { id: "web", department_id: "eng" },
];

describe("reporting structure", () => {
  it("treats someone reporting to himself as reporting to nobody", () => {
    const [ops] = dropSelfReports(people.filter((p) => p.id === "ops"));
    expect(ops).not.toHaveProperty("reports_to");
    expect(reportsSubtree("ops", people)).toEqual([]);
    expect(reportingChain("ops", people, [], [])).toEqual([]);
  });

  it.each([
    ["ceo", ["cto", "dev", "dev2", "bot", "bot-off"]],
    ["dev", ["dev2", "bot", "bot-off"]],
    ["a", ["b"]],
    ["b", ["a"]],
    ["nobody", []],
  ])("the reports of %s are %j", (id, expected) => {
    expect(reportsSubtree(id, people)).toEqual(expected);
  });

  it.each([
    // Managers upward, then the executive manager or head of each department.
    ["dev", ["cto", "ceo"]],
    ["dev2", ["dev", "cto", "ceo"]],
    ["a", ["b"]],
    ["ceo", []],
  ])("the reporting chain of %s is %j", (id, expected) => {
    expect(reportingChain(id, people, departments, teams)).toEqual(expected);
  });

  it("takes the department heads that the managers do not already name, once each", () => {
    const staff: OrgEmployee[] = [
      { id: "lead" },
      { id: "head" },
      { id: "boss" },
      { id: "x", reports_to: "lead", department_id: "d2" },
    ];
    const depts: OrgDepartment[] = [
      { id: "d2", head_id: "head", parent_department_id: "d1" },
      { id: "d1", head_id: "lead", parent_department_id: "d2" },
    ];
    const exec: OrgTeam[] = [{ id: "t", department_id: "d2", is_executive_team: true, manager_id: "boss" }];
    expect(reportingChain("x", staff, depts, exec)).toEqual(["lead", "boss"]);
    expect(reportingChain("x", staff, depts, [])).toEqual(["lead", "head"]);
  });

  it("shows the active AI employees of one's team or below one", () => {
    expect(visibleAiEmployees("dev", people).map((e) => e.id)).toEqual(["bot", "webbot"]);
    expect(visibleAiEmployees("ceo", people).map((e) => e.id)).toEqual(["bot"]);
    expect(visibleAiEmployees("a", people)).toEqual([]);
  });

  it("numbers departments by depth from their managers' departments", () => {
    const depth = buildOrgHierarchy(people, teams, departments);
    expect(Object.fromEntries(depth)).toEqual({ board: 0, eng: 1, "web-dept": 2, ops: 0 });
  });

  it("ends a loop between departments without repeating anyone", () => {
    const loop: OrgEmployee[] = [
      { id: "p", reports_to: "q", department_id: "d1" },
      { id: "q", reports_to: "p", department_id: "d2" },
    ];
    const depth = buildOrgHierarchy(loop, [], [
      { id: "d1", head_id: "p" },
      { id: "d2", head_id: "q" },
    ]);
    expect(Object.fromEntries(depth)).toEqual({ d1: 0, d2: 0 });
  });
});

describe("sortStatusesForDisplay", () => {
  it("orders statuses and gives each its phase by id and by name", () => {
    const { statuses, phases } = sortStatusesForDisplay([
      { id: "s3", name: "Churned", order: 4, is_system: true, system_type: "archived" },
      { id: "s1", name: "Lead", order: 0 },
      { id: "s2", name: "Active", order: 2 },
      { id: "s4", name: "Dormant", order: 5 },
      { id: "s5", name: "Onboarding", order: 3 },
    ]);
    expect(statuses.map((s) => s.id)).toEqual(["s1", "s2", "s5", "s3", "s4"]);
    expect([...["s1", "s2", "s5", "s3", "s4"].map((id) => phases.get(id))]).toEqual([
      "prospective",
      "active",
      "active",
      "archived",
      "archived",
    ]);
    expect(phases.get("Churned")).toBe("archived");
    expect(phases.get("onboarding")).toBe("active");
  });

  it("leaves everything prospective without active or archived statuses", () => {
    const { phases } = sortStatusesForDisplay([{ id: "a", name: "New", order: 1 }]);
    expect(phases.get("a")).toBe("prospective");
  });
});
