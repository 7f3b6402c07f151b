import { describe, expect, it } from "vitest";

import { runPlan } from "../../../lib/request-plan";
import { fakePlanClient } from "../../../lib/request-plan-fake";
import { chosenCount, deleteImpact, deleteTeamApproval, deleteTeamPlan, NO_SUPERVISOR, nearestOutsideSupervisor, settleReassignments } from "./delete-team-rules";

const e = (id: string, team: string | null, reportsTo: string | null, fields: Record<string, unknown> = {}) => ({ id, name: id, team_id: team, reports_to: reportsTo, ...fields });

// The team "t" holds lead (under boss) and dev (under lead); x and y of
// other teams report to dev, z to lead; w reports to someone outside.
const company = [
  e("boss", "exec", null),
  e("lead", "t", "boss"),
  e("x", "o", "dev"),
  e("dev", "t", "lead"),
  e("z", "o", "lead"),
  e("y", "o", "dev"),
  e("w", "o", "boss"),
  e("gone", "o", "dev", { status: { is_active: false } }),
];

describe("deleteImpact", () => {
  const impact = deleteImpact("t", company);
  it("finds the members, the outside reporters and the supervisors on offer", () => {
    expect(impact.members.map((m) => m.id)).toEqual(["lead", "dev"]);
    expect(impact.reporters.map((r) => r.id)).toEqual(["x", "z", "y"]);
    expect(impact.supervisors.map((s) => s.id)).toEqual(["boss", "x", "z", "y", "w"]);
  });
  it("groups reporters by the member they report to, in the order they first occur", () => {
    expect(impact.groups.map((g) => [g.member.id, g.reporters.map((r) => r.id)])).toEqual([
      ["dev", ["x", "y"]],
      ["lead", ["z"]],
    ]);
  });
  it("a team without members has no reporters", () => {
    expect(deleteImpact("none", company)).toMatchObject({ members: [], reporters: [], groups: [] });
  });
});

describe("nearestOutsideSupervisor", () => {
  const members = new Set(["a", "b"]);
  it.each([
    { label: "up through the team to the first person above it", people: [e("a", "t", "b"), e("b", "t", "top"), e("top", "x", null)], from: "a", want: "top" },
    { label: "the top of the chain inside the team gives top level", people: [e("a", "t", "b"), e("b", "t", null)], from: "a", want: NO_SUPERVISOR },
    { label: "a loop inside the team gives top level and ends", people: [e("a", "t", "b"), e("b", "t", "a")], from: "a", want: NO_SUPERVISOR },
    { label: "a chain leaving the known people gives top level", people: [e("a", "t", "ghost")], from: "a", want: NO_SUPERVISOR },
    {
      label: "an inactive supervisor is passed over for the one above",
      people: [e("a", "t", "left"), e("left", "x", "above", { status: { is_active: false } }), e("above", "x", null)],
      from: "a",
      want: "above",
    },
    { label: "a line back to the reporter never makes them their own supervisor", people: [e("a", "t", "r"), e("r", "x", "a")], from: "a", want: NO_SUPERVISOR },
    { label: "an inactive supervisor at the top gives top level", people: [e("a", "t", "left"), e("left", "x", null, { status: { is_active: false } })], from: "a", want: NO_SUPERVISOR },
  ])("$label", ({ people, from, want }) => {
    expect(nearestOutsideSupervisor({ id: "r", reports_to: from }, members, people)).toBe(want);
  });
});

describe("settleReassignments", () => {
  it("gives every reporter its default on opening", () => {
    expect(settleReassignments({}, deleteImpact("t", company), company)).toEqual({ x: "boss", z: "boss", y: "boss" });
  });
  it("keeps choices already made when the people change, and defaults only the new reporter", () => {
    const later = [...company, e("n", "o", "lead")];
    const next = settleReassignments({ x: "w", z: NO_SUPERVISOR, y: "boss" }, deleteImpact("t", later), later);
    expect(next).toEqual({ x: "w", z: NO_SUPERVISOR, y: "boss", n: "boss" });
  });
  it("replaces a choice that is no longer offered", () => {
    const later = company.map((p) => (p.id === "w" ? { ...p, status: { is_active: false } } : p));
    expect(settleReassignments({ x: "w" }, deleteImpact("t", later), later).x).toBe("boss");
  });
  it("counts chosen reporters", () => {
    const impact = deleteImpact("t", company);
    expect(chosenCount(impact.reporters, { x: "w", z: "" })).toBe(1);
  });
});


describe("the deletion", () => {
  const impact = deleteImpact("t", company);
  const choices = { x: "w", z: NO_SUPERVISOR, y: "boss" };
  it("re-points every reporter, then deletes the team", async () => {
    const f = fakePlanClient();
    expect((await runPlan(deleteTeamPlan("t", impact.reporters, choices), f.client)).ok).toBe(true);
    expect(f.sent).toEqual([
      { method: "PATCH", path: "/employees/x", body: { reports_to: "w" } },
      { method: "PATCH", path: "/employees/z", body: { reports_to: null } },
      { method: "PATCH", path: "/employees/y", body: { reports_to: "boss" } },
      { method: "DELETE", path: "/teams/t" },
    ]);
  });
  it("does not delete after a failed reassignment, and the retry sends only the rest", async () => {
    const f = fakePlanClient(["PATCH /employees/z"]);
    const plan = deleteTeamPlan("t", impact.reporters, choices);
    const first = await runPlan(plan, f.client);
    expect(first).toMatchObject({ ok: false, failedStep: "reassign:z" });
    expect(f.sent.some((r) => r.method === "DELETE")).toBe(false);
    f.sent.length = 0;
    await runPlan(plan, f.client, first.progress);
    expect(f.sent.map((r) => `${r.method} ${r.path}`)).toEqual(["PATCH /employees/z", "PATCH /employees/y", "DELETE /teams/t"]);
  });
  it("in band request files the reassignments with the deletion", () => {
    expect(deleteTeamApproval({ id: "t", name: "Web" }, impact.reporters, choices)).toEqual({
      entityId: "t",
      payload: {
        team_name: "Web",
        reassignments: [
          { employee_id: "x", reports_to: "w" },
          { employee_id: "z", reports_to: null },
          { employee_id: "y", reports_to: "boss" },
        ],
      },
      target: "DELETE /teams/t",
    });
  });
});
