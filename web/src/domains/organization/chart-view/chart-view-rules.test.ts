import { describe, expect, it } from "vitest";

import { permissionChecks } from "../../people/permissions/permission-checks";
import { mayRunAction, personCardPermissions } from "./card-permissions";
import { edgesWithin, layoutKeyOf, lineageOf, reportsToChain, searchResults, type PersonEdge } from "./chart-structure";
import { edgeLook } from "./edge-styles";
import { activeTransfers, pendingActionCounts, pendingTransferByEmployee } from "./transfers";
import type { ViewEmployee } from "./view-records";

// ceo <- head <- lead <- ann, bob; lead also above cy; dan reports to no one;
// eve and fay report to each other.
const people: ViewEmployee[] = [
  { id: "ceo", name: "Cora Vale", email: "cora@corvane.test", department_id: "d0", team_id: "t0" },
  { id: "head", name: "Hal Ross", department_id: "d1", team_id: "t1", reports_to: "ceo" },
  { id: "lead", name: "Lia Park", department_id: "d1", team_id: "t2", reports_to: "head" },
  { id: "ann", name: "Ann Lee", department_id: "d1", team_id: "t2", reports_to: "lead" },
  { id: "bob", name: "Bob Stone", email: "bob@corvane.test", department_id: "d1", team_id: "t2", reports_to: "lead" },
  { id: "cy", name: "Cy Annand", department_id: "d2", team_id: "t3", reports_to: "lead" },
  { id: "dan", name: "Dan Oak", department_id: "d2", team_id: "t3" },
  { id: "eve", name: "Eve", reports_to: "fay" },
  { id: "fay", name: "Fay", reports_to: "eve" },
];
const edges: PersonEdge[] = people.filter((p) => p.reports_to).map((p) => ({ id: `edge-${p.reports_to}-${p.id}`, employeeId: p.id!, managerId: p.reports_to! }));

describe("lineageOf", () => {
  it.each([
    ["a person in the middle", "lead", ["lead", "head", "ceo", "ann", "bob", "cy"]],
    ["a leaf", "ann", ["ann", "lead", "head", "ceo"]],
    ["the top", "ceo", ["ceo", "head", "lead", "ann", "bob", "cy"]],
    ["someone alone", "dan", ["dan"]],
    ["a reporting loop", "eve", ["eve", "fay"]],
  ])("%s", (_, id, expected) => {
    expect([...lineageOf(id, people)].sort()).toEqual([...expected].sort());
  });
});

describe("edgesWithin and the reports-to chain", () => {
  it("keeps the edges whose two ends lie in the lineage", () => {
    expect([...edgesWithin(edges, lineageOf("ann", people))].sort()).toEqual(["edge-ceo-head", "edge-head-lead", "edge-lead-ann"]);
  });
  it.each([
    ["up from a leaf", "ann", ["edge-lead-ann", "edge-head-lead", "edge-ceo-head"]],
    ["from the top", "ceo", []],
    ["round a loop, each person once", "eve", ["edge-fay-eve"]],
  ])("%s", (_, id, expected) => {
    expect(reportsToChain(id, edges, lineageOf(id, people))).toEqual(expected);
  });
  it("stops where the manager leaves the lineage", () => {
    expect(reportsToChain("ann", edges, new Set(["ann", "lead"]))).toEqual(["edge-lead-ann"]);
  });
});

describe("searchResults", () => {
  const many: ViewEmployee[] = Array.from({ length: 12 }, (_, i) => ({ id: `p${i}`, name: `Sam ${i}` }));
  it.each([
    ["by part of a name, ignoring case", "ann", people, ["ann", "cy"]],
    ["by e-mail", "BOB@", people, ["bob"]],
    ["blank text", "   ", people, []],
    ["at most eight, in list order", "sam", many, ["p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"]],
    ["a record without name or e-mail", "x", [{ id: "n" }], []],
  ])("%s", (_, query, list, expected) => {
    expect(searchResults(query, list).map((e) => e.id)).toEqual(expected);
  });
});

describe("layoutKeyOf", () => {
  const base = { departments: [{ id: "d1", name: "Ops" }], teams: [{ id: "t1", department_id: "d1", name: "A" }], employees: [{ id: "e1", name: "Ann", team_id: "t1", department_id: "d1" }] };
  const key = (over: Partial<typeof base> = {}, roles = 0) => {
    const v = { ...base, ...over };
    return layoutKeyOf(v.departments, v.teams, v.employees, Array.from({ length: roles }, () => ({})));
  };
  it("reads the four parts in their order", () => {
    expect(key()).toBe("d1:::0|t1:d1::0|e1:d1:t1::1:0:0|0");
  });
  it.each([
    ["a department renamed", { departments: [{ id: "d1", name: "Operations" }] }, false],
    ["a person renamed", { employees: [{ id: "e1", name: "Anna", team_id: "t1", department_id: "d1" }] }, false],
    ["a person moved to another team", { employees: [{ id: "e1", name: "Ann", team_id: "t2", department_id: "d1" }] }, true],
    ["a person made inactive", { employees: [{ id: "e1", name: "Ann", team_id: "t1", department_id: "d1", status: { is_active: false } }] }, true],
    ["a team manager named", { teams: [{ id: "t1", department_id: "d1", name: "A", manager_id: "e1" }] }, true],
  ])("%s changes it: %s", (_, over, changes) => {
    expect(key(over as Partial<typeof base>) !== key()).toBe(changes);
  });
  it("changes with the number of roles", () => {
    expect(key({}, 2)).not.toBe(key());
  });
});

describe("transfer requests", () => {
  const request = (id: string, status: string, employee = "ann", extra = {}) => ({ id, status, employee_id: employee, target_team_id: "t3", ...extra });
  it("joins both lists once each, open ones only, whatever their envelope", () => {
    const approver = [request("r1", "pending"), request("r2", "completed")];
    const requester = { data: [request("r1", "pending"), { _id: "r3", status: "awaiting_target", employee_id: "bob" }, request("r4", "rejected")] };
    expect(activeTransfers(approver, requester).map((r) => r.id ?? r._id)).toEqual(["r1", "r3"]);
    expect(activeTransfers(undefined, { error: "x" })).toEqual([]);
  });
  it("takes the first request of a person as their pending transfer", () => {
    const map = pendingTransferByEmployee([request("r1", "pending"), request("r2", "pending")]);
    expect(map.get("ann")?.id).toBe("r1");
  });
  it("counts each approver once per request: the person's chain and the target manager's", () => {
    const teams = [{ id: "t3", department_id: "d2", manager_id: "dan" }];
    const departments = [{ id: "d1" }, { id: "d2" }];
    const counts = pendingActionCounts([request("r1", "pending"), request("r2", "pending", "bob")], people, departments, teams);
    expect(Object.fromEntries(counts)).toEqual({ lead: 2, head: 2, ceo: 2, dan: 2 });
  });
});

describe("card permissions", () => {
  const owner = permissionChecks({ access_level: 1 });
  const leader = permissionChecks({ access_level: 4, team_id: "t2", department_id: "d1" });
  const member = permissionChecks({ access_level: 5, team_id: "t2", department_id: "d1" });
  const card = (id: string, teamId: string, departmentId: string, accessLevel: number) => ({ id, teamId, departmentId, accessLevel });
  const allowed = (perms: Record<string, boolean>) => Object.keys(perms).filter((k) => perms[k]).sort();
  const CHANGES = ["emp-change-comp", "emp-change-reporting", "emp-change-role", "emp-change-seniority", "emp-edit-details", "emp-remove", "emp-transfer"];

  it.each([
    ["the owner on anyone", owner, card("ann", "t2", "d1", 5), "boss", [...CHANGES, "emp-performance", "emp-permissions", "emp-personal-details"].sort()],
    ["the owner on their own card", owner, card("boss", "t0", "d0", 1), "boss", ["emp-change-comp", "emp-change-reporting", "emp-change-role", "emp-change-seniority", "emp-edit-details", "emp-performance", "emp-permissions", "emp-personal-details", "emp-transfer"]],
    ["a leader on a member of their team", leader, card("ann", "t2", "d1", 5), "lead", [...CHANGES, "emp-performance", "emp-personal-details"].sort()],
    ["a leader on a member of another team", leader, card("cy", "t3", "d2", 5), "lead", ["emp-performance"]],
    ["a leader on a higher rank in their team", leader, card("head", "t2", "d1", 3), "lead", ["emp-performance", "emp-personal-details"]],
    ["a member on a teammate", member, card("bob", "t2", "d1", 5), "ann", ["emp-performance"]],
  ])("%s", (_, checks, person, userId, expected) => {
    expect(allowed(personCardPermissions(checks, person, userId))).toEqual(expected);
  });

  it.each([
    ["the owner edits any department", owner, "edit-dept", { teamId: null, departmentId: "d9" }, true],
    ["a member may not edit a department", member, "edit-dept", { teamId: null, departmentId: "d1" }, false],
    ["a member may not delete one", member, "delete-dept", { teamId: null, departmentId: "d1" }, false],
    ["a leader adds to their own team", leader, "add-member", { teamId: "t2", departmentId: "d1" }, true],
    ["a leader may not add to another department's team", leader, "add-member", { teamId: "t9", departmentId: "d9" }, false],
    ["performance needs only a view right", member, "emp-performance", { teamId: "t9", departmentId: "d9" }, true],
    ["an action without a permission of its own", member, "emp-pending-transfer", { teamId: "t9", departmentId: "d9" }, true],
  ])("%s", (_, checks, action, scope, expected) => {
    expect(mayRunAction(checks, action, scope)).toBe(expected);
  });
});

describe("edge looks", () => {
  it.each([
    ["same team, light", "same-team", "light", null, { stroke: "#000000", strokeWidth: 1, opacity: 1, strokeDasharray: undefined }],
    ["across teams, dark", "cross-team", "dark", null, { stroke: "#E0E0E0", strokeWidth: 1, opacity: 1, strokeDasharray: "2 2.5" }],
    ["across departments", "cross-dept", "dark", null, { stroke: "#E0E0E0", strokeWidth: 1, opacity: 1, strokeDasharray: "6 3" }],
    ["inside a highlighted line", "same-team", "dark", new Set(["e"]), { stroke: "#E0E0E0", strokeWidth: 2.5, opacity: 1, strokeDasharray: "6 3" }],
    ["outside it", "cross-team", "light", new Set(["other"]), { stroke: "#000000", strokeWidth: 1, opacity: 0.35, strokeDasharray: "2 2.5" }],
  ] as const)("%s", (_, kind, theme, highlighted, look) => {
    expect(edgeLook(kind, theme, highlighted, "e")).toEqual(look);
  });
});
