import { describe, expect, it } from "vitest";

import type { EmployeeGroup } from "../../domains/people/selects/people-groups";
import type { OrgEmployee } from "../../domains/people/selects/org-records";
import { participantGroups, type ParticipantInput } from "./participants";

const departments = [
  { id: "d-board", name: "Board" },
  { id: "d-studio", name: "Studio", head_id: "mgr" },
  { id: "d-sys", name: "Automation", is_system: true },
];
const teams = [
  { id: "t-exec", name: "Leadership", department_id: "d-board", is_executive_team: true, executive_scope: "company", manager_id: "boss" },
  { id: "t-product", name: "Product", department_id: "d-studio" },
  { id: "t-bots", name: "Bots", department_id: "d-sys" },
];
const roles = [{ id: "r-design", name: "Designer" }];
const employees: OrgEmployee[] = [
  { id: "boss", name: "Elena Marinova", email: "elena@x", department_id: "d-board", team_id: "t-exec" },
  { id: "mgr", name: "Georgi Ivanov", email: "georgi@x", department_id: "d-studio", team_id: "t-product", reports_to: "boss" },
  { id: "ana", name: "Ana Petrova", email: "ana@x", department_id: "d-studio", team_id: "t-product", role_id: "r-design", reports_to: "mgr" },
  { id: "cto", name: "Orion", kind: "ai", department_id: "d-studio", team_id: "t-product", reports_to: "mgr" },
  { id: "solo", name: "Mila Koleva", email: "mila@x", department_id: "d-studio" },
  { id: "free", name: "Dora Hristova", email: "dora@x" },
  { id: "gone", name: "Ivan Old", department_id: "d-studio", team_id: "t-product", status: { is_active: false } },
  { id: "robot", name: "Anna Sys", department_id: "d-sys", team_id: "t-bots" },
];

const base: ParticipantInput<OrgEmployee> = { employees, departments, teams, roles, query: "" };

// Each group as its heading and its sections' people.
function outline(groups: EmployeeGroup<OrgEmployee>[]): string[] {
  return groups.map((g) => {
    if (g.kind === "department") return `${g.department?.name}: ${g.sections.map((s) => `${s.team?.name ?? "-"}(${s.employees.map((e) => e.id).join(",")})`).join(" ")}`;
    return `${g.kind}${g.kind === "unassigned" && g.titled ? "*" : ""}: ${g.employees.map((e) => e.id).join(",")}`;
  });
}

describe("participantGroups", () => {
  it.each([
    [
      "everyone active outside system departments, by depth then name, the event's own employee left out",
      { excludeId: "mgr" },
      ["Board: Leadership(boss)", "Studio: Product(ana,cto) -(solo)", "unassigned*: free"],
    ],
    ["a team's name finds its members in their department", { query: "product" }, ["Studio: Product(mgr,ana,cto)"]],
    ["a role's name finds its holders", { query: "designer" }, ["Studio: Product(ana)"]],
    ["a system department's people are not offered even when the name matches", { query: "anna" }, []],
    ["people without a department alone get no heading", { query: "dora" }, ["unassigned: free"]],
    [
      "AI seat holders of other teams show under the company executive team too",
      { seatHolderIds: new Set(["cto"]) },
      ["Board: Leadership(boss,cto)", "Studio: Product(mgr,ana,cto) -(solo)", "unassigned*: free"],
    ],
    ["the executive team's department is added for a matching seat holder", { query: "orion", seatHolderIds: new Set(["cto"]) }, ["Board: Leadership(cto)", "Studio: Product(cto)"]],
    ["without known seats the executive team stays as it is", { query: "orion", seatHolderIds: null }, ["Studio: Product(cto)"]],
  ])("%s", (_name, input: Partial<ParticipantInput<OrgEmployee>>, expected) => {
    expect(outline(participantGroups({ ...base, ...input }).groups)).toEqual(expected);
  });

  it("counts each match once", () => {
    expect(participantGroups({ ...base, seatHolderIds: new Set(["cto"]) }).count).toBe(6);
  });

  it("leaves the executive team alone when it sits in a system department", () => {
    const sysTeams = teams.map((t) => (t.id === "t-exec" ? { ...t, department_id: "d-sys" } : t));
    expect(outline(participantGroups({ ...base, teams: sysTeams, query: "orion", seatHolderIds: new Set(["cto"]) }).groups)).toEqual(["Studio: Product(cto)"]);
  });
});
