import { describe, expect, it } from "vitest";

import { ACTION_PERMISSIONS, ACTION_RULES, changeKey } from "./action-rules";
import { gateDecision, gateLevel, type ApprovalBand } from "./approval-band";

// An employee at a level who holds (edit, own team only) or lacks the
// change's permission. Holding nothing relevant still needs a grant in the
// map, or the level's preset would apply.
const actor = (access_level: unknown, holds: string | null) => ({
  id: "me",
  access_level,
  effective_permissions: holds ? { [`${holds}.own_team`]: "edit" } : { "notebook.manage.own_team": "view" },
});

type Case = [actor: string, level: unknown, holds: string | null, entityType: string, action: string, band: ApprovalBand];

describe("the approval gate's band", () => {
  const cases: Case[] = [
    // Held permission: direct up to the min approver level, request below it.
    ["manager deleting a project", 3, "projects.manage", "project", "delete", "direct"],
    ["team leader deleting a project", 4, "projects.manage", "project", "delete", "request"],
    ["member creating a project", 5, "projects.manage", "project", "create", "request"],
    ["team leader creating a project", 4, "projects.manage", "project", "create", "direct"],
    ["executive deleting a department", 2, "dept_teams.management", "department", "delete", "request"],
    ["owner deleting a department", 1, null, "department", "delete", "direct"],
    ["executive running payroll", 2, "payroll.company", "payroll", "run", "direct"],
    ["manager running payroll", 3, "payroll.company", "payroll", "run", "request"],
    ["member with the AI right sending mail", 5, "ai_employees.manage", "ai", "send_mail", "direct"],
    ["member with the AI right paying", 5, "ai_employees.manage", "ai", "pay", "request"],
    // Lacking it: request down to requestable-by, else hidden.
    ["member asking for a role change", 5, null, "employee", "change_role", "request"],
    ["member asking to delete a team", 5, null, "team", "delete", "hidden"],
    ["team leader asking to delete a team", 4, null, "team", "delete", "request"],
    ["team leader asking for a permission change", 4, null, "employee", "change_permissions", "hidden"],
    ["manager asking for a permission change", 3, null, "employee", "change_permissions", "request"],
    ["member without the plan right proposing a plan", 5, null, "ai", "propose_plan", "request"],
    // No requestable-by: without the permission, hidden whatever the level.
    ["executive without the invoice right", 2, null, "invoice", "send", "hidden"],
    ["manager without the transaction right", 3, null, "transaction", "delete", "hidden"],
    ["executive without the payroll right", 2, null, "payroll", "finalize", "hidden"],
    ["manager without the expense right", 3, null, "expense", "delete", "hidden"],
    ["team leader without the shift right", 4, null, "shift", "bulk_assign", "hidden"],
    ["team leader with the shift right", 4, "shifts.assign", "shift", "bulk_assign", "direct"],
    ["member with the shift right", 5, "shifts.assign", "shift", "bulk_assign", "request"],
    // Never needing approval: the permission alone decides.
    ["member editing a team with the right", 5, "dept_teams.details", "team", "edit", "direct"],
    ["executive editing a team without it", 2, null, "team", "edit", "hidden"],
    ["member adding a team member with the right", 5, "employees.add", "team", "add_member", "direct"],
    ["leader editing details without the right", 4, null, "employee", "edit_details", "hidden"],
    // Outside the table: no rule and no permission needed.
    ["anyone changing something unguarded", 5, null, "notebook", "rename", "direct"],
    // A level that is not an integer from 1 to 5 counts as 5.
    ["a level given as text", "4", "projects.manage", "project", "delete", "request"],
    ["no level with the permission", undefined, "projects.manage", "project", "create", "request"],
    ["a level of 7", 7, null, "employee", "change_role", "request"],
    ["a fractional level", 3.5, null, "team", "delete", "hidden"],
    ["a level name", "ceo", "projects.manage", "project", "delete", "request"],
  ];
  it.each(cases)("%s (level %s, holding %s): %s/%s is %s", (_name, level, holds, entityType, action, band) => {
    expect(gateDecision(actor(level, holds), { entityType, action }).band).toBe(band);
  });

  it("counts an edit grant in any scope and not a view grant", () => {
    const other = { id: "me", access_level: 3, effective_permissions: { "projects.manage.other_dept": "edit" } };
    const view = { id: "me", access_level: 3, effective_permissions: { "projects.manage.own_team": "view" } };
    expect(gateDecision(other, { entityType: "project", action: "delete" })).toMatchObject({ band: "direct", hasPermission: true });
    expect(gateDecision(view, { entityType: "project", action: "delete" })).toMatchObject({ band: "request", hasPermission: false });
  });

  it("answers for nobody signed in as a team member without permissions", () => {
    expect(gateDecision(null, { entityType: "employee", action: "change_role" })).toMatchObject({ band: "request", hasPermission: false, level: 5 });
    expect(gateDecision(null, { entityType: "invoice", action: "send" }).band).toBe("hidden");
  });
});

describe("the rule table", () => {
  it("holds each change once, with a permission for every rule", () => {
    const keys = ACTION_RULES.map((r) => changeKey(r.entityType, r.action));
    expect(new Set(keys).size).toBe(keys.length);
    expect(keys.filter((k) => !ACTION_PERMISSIONS[k])).toEqual([]);
  });

  it("lets nobody ask for the finance and shift changes without the permission", () => {
    const unrequestable = ACTION_RULES.filter((r) => r.requestableBy === undefined).map((r) => changeKey(r.entityType, r.action));
    expect(unrequestable).toEqual([
      "team:edit",
      "team:add_member",
      "employee:edit_details",
      "invoice:send",
      "invoice:mark_paid",
      "invoice:delete",
      "transaction:delete",
      "payroll:run",
      "payroll:advance",
      "payroll:finalize",
      "vendor_bill:delete",
      "expense:delete",
      "asset:delete",
      "shift:bulk_assign",
    ]);
  });

  it.each([
    [1, 1],
    ["2", 2],
    [" 5 ", 5],
    [0, 5],
    [6, 5],
    ["", 5],
    [null, 5],
    ["3a", 5],
  ])("reads the level %j as %i", (value, level) => {
    expect(gateLevel(value)).toBe(level);
  });
});
