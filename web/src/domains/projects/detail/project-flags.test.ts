import { describe, expect, it } from "vitest";

import { permissionChecks } from "../../people/permissions/permission-checks";
import { projectDetailFlags, type ProjectDetailFlags } from "./project-flags";

const employee = (access_level: number, grants: Record<string, "view" | "edit">) => ({
  id: "me",
  access_level,
  effective_permissions: { "notebook.manage.own_team": "view", ...grants },
});

const flagsOf = (level: number, grants: Record<string, "view" | "edit">, managerId: string | null) =>
  projectDetailFlags(permissionChecks(employee(level, grants)), "me", managerId);

const NONE: ProjectDetailFlags = {
  details: false,
  budgetEdit: false,
  assignments: false,
  tasks: false,
  milestones: false,
  notes: false,
  files: false,
  whiteboard: false,
  manage: false,
  showBudget: false,
  financials: false,
};
const MANAGED = { ...NONE, budgetEdit: true, assignments: true, tasks: true, milestones: true, notes: true, files: true, whiteboard: true, manage: true };

describe("project detail flags", () => {
  const cases: Array<[name: string, level: number, grants: Record<string, "view" | "edit">, manager: string | null, flags: ProjectDetailFlags]> = [
    ["a member without rights", 5, {}, null, NONE],
    ["a member managing the project never sees the budget", 5, {}, "me", MANAGED],
    ["a team leader managing the project sees it", 4, {}, "me", { ...MANAGED, showBudget: true }],
    ["a team leader with budget view", 4, { "projects.budget.own_team": "view" }, null, { ...NONE, showBudget: true }],
    ["a member with budget edit", 5, { "projects.budget.own_team": "edit" }, null, { ...NONE, budgetEdit: true }],
    ["details edit alone", 4, { "projects.details.other_dept": "edit" }, "someone-else", { ...NONE, details: true }],
    ["details view is not edit", 4, { "projects.details.own_team": "view" }, null, NONE],
    ["a manager-level employee sees financials", 3, { "projects.manage.own_dept": "edit" }, null, { ...NONE, manage: true, financials: true }],
  ];
  it.each(cases)("%s", (_name, level, grants, manager, flags) => {
    expect(flagsOf(level, grants, manager)).toEqual(flags);
  });

  it("does not take a missing employee id for the project's manager", () => {
    expect(projectDetailFlags(permissionChecks(employee(5, {})), "", "").manage).toBe(false);
  });
});
