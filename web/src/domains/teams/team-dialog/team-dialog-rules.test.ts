import { describe, expect, it } from "vitest";

import { runPlan } from "../../../lib/request-plan";
import { fakePlanClient } from "../../../lib/request-plan-fake";
import { managedTeam } from "../structure/structure-records";
import {
  createTeamApproval,
  editTeamRequest,
  existingManagerPlan,
  managerCandidates,
  managerNotice,
  managerSupervisors,
  missingSupervisor,
  newManagerPlan,
  type NewManagerValues,
} from "./team-dialog-rules";

const person = (id: string, fields: Record<string, unknown> = {}) => ({ id, name: id, kind: "human", department_id: "d1", ...fields });
const lead = (id: string, fields: Record<string, unknown> = {}) => person(id, { kind: "ai", ai: { template_key: "team_coordinator" }, ...fields });
const departments = [{ id: "d1", name: "Studio" }, { id: "du", name: "Unassigned", is_system: true, system_type: "unassigned" }];

describe("managerCandidates", () => {
  it.each([
    { label: "people only, no unassigned department", members: [person("a"), person("b")], employees: [person("w", { department_id: "du" })], depts: departments.slice(0, 1), ids: ["a", "b"], dropped: false },
    { label: "waiting people come after the department's own", members: [person("a")], employees: [person("a"), person("w", { department_id: "du" })], depts: departments, ids: ["a", "w"], dropped: false },
    { label: "an inactive waiting person is left out", members: [person("a")], employees: [person("w", { department_id: "du", status: { is_active: false } })], depts: departments, ids: ["a"], dropped: false },
    { label: "an AI lead stays, another AI is dropped with the hint", members: [lead("l"), person("x", { kind: "ai", ai: { template_key: "developer" } })], employees: [], depts: departments, ids: ["l"], dropped: true },
  ])("$label", ({ members, employees, depts, ids, dropped }) => {
    const out = managerCandidates(members, employees, depts);
    expect(out.candidates.map((c) => c.id)).toEqual(ids);
    expect(out.dropped).toBe(dropped);
  });
});

describe("who the chosen manager already manages", () => {
  const teams = [{ id: "t1", name: "One", manager_id: "a" }, { id: "t2", name: "Two", manager_id: "b" }, { id: "t3", name: "Three", manager_id: "a" }];
  it.each([
    { id: "a", team: "t3" },
    { id: "b", team: "t2" },
    { id: "c", team: undefined },
    { id: "", team: undefined },
  ])("$id manages $team (the last listed wins)", ({ id, team }) => {
    expect(managedTeam(id, teams)?.id).toBe(team);
  });
  it("leaves the team itself out when asked", () => {
    expect(managedTeam("a", teams, "t3")?.id).toBe("t1");
  });
  it.each([
    { manager: person("a"), notice: { kind: "willMove", team: "Three" } },
    { manager: lead("a", { name: "Orion" }), notice: { kind: "aiLeadsOther", name: "Orion", team: "Three" } },
    { manager: person("c"), notice: null },
  ])("notice for $manager.id", ({ manager, notice }) => {
    expect(managerNotice(manager, teams)).toEqual(notice);
  });
});

describe("managerSupervisors", () => {
  const employees = [
    person("head", { is_department_head: true }),
    person("m", { reports_to: "head" }),
    person("under", { reports_to: "m" }),
    person("deeper", { reports_to: "under" }),
    person("gone", { status: { is_active: false } }),
    lead("ai"),
    person("other"),
  ];
  it.each([
    { manager: "m", ids: ["head", "other"], headId: "head" },
    { manager: "head", ids: ["other"], headId: null },
    { manager: "", ids: ["head", "m", "under", "deeper", "other"], headId: "head" },
  ])("for manager '$manager'", ({ manager, ids, headId }) => {
    const out = managerSupervisors(employees, "d1", manager);
    expect(out.choices.map((c) => c.id)).toEqual(ids);
    expect(out.headId).toBe(headId);
  });
});

it.each([
  { mode: "existing", values: { manager_id: "m", reports_to: "" }, missing: true },
  { mode: "existing", values: { manager_id: "", reports_to: "" }, missing: false },
  { mode: "create", values: { reports_to: "" }, missing: true },
  { mode: "create", values: { reports_to: "h" }, missing: false },
  { mode: "ai", values: { reports_to: "" }, missing: false },
] as const)("missingSupervisor $mode $values", ({ mode, values, missing }) => {
  expect(missingSupervisor(mode, values)).toBe(missing);
});


/** Answers creations with ids, fails the listed requests once. */
function fake(failing: string[] = [], replies: Record<string, unknown> = {}) {
  return fakePlanClient(failing, (key) => {
    if (key in replies) return replies[key];
    if (key === "POST /teams") return { _id: "t9" };
    if (key === "POST /teams/t9/members") return { id: "p9" };
    return {};
  });
}

const NOW = new Date("2026-03-01T23:30:00+02:00");
const newManager: NewManagerValues = { name: " Web ", description: "", mgr_first_name: " Ana ", mgr_last_name: "Petrova ", mgr_email: "ana@x.example", mgr_role_id: "r1", reports_to: "head" };

describe("the creation plans", () => {
  it.each([
    {
      label: "existing manager with a line",
      plan: existingManagerPlan({ name: "Web", description: "d", manager_id: "m", reports_to: "head" }, "d1"),
      sent: [
        { method: "POST", path: "/teams", body: { name: "Web", description: "d", department_id: "d1", manager_id: "m" } },
        { method: "PATCH", path: "/employees/m", body: { reports_to: "head" } },
      ],
    },
    {
      label: "no manager: no line is set",
      plan: existingManagerPlan({ name: "Web", description: "", manager_id: "", reports_to: "" }, "d1"),
      sent: [{ method: "POST", path: "/teams", body: { name: "Web", description: "", department_id: "d1" } }],
    },
    {
      label: "AI lead: the team without manager",
      plan: existingManagerPlan({ name: "Web", description: "", manager_id: "m", reports_to: "head" }, "d1", false),
      sent: [{ method: "POST", path: "/teams", body: { name: "Web", description: "", department_id: "d1" } }],
    },
    {
      label: "new manager: team, person (UTC day), manager",
      plan: newManagerPlan(newManager, "d1", NOW),
      sent: [
        { method: "POST", path: "/teams", body: { name: "Web", description: "", department_id: "d1" } },
        {
          method: "POST",
          path: "/teams/t9/members",
          body: { name: "Ana Petrova", email: "ana@x.example", role_id: "r1", base_salary: 0, salary_type: "fixed", seniority_level: "lead", contract_type: "fullTime", start_date: "2026-03-01", reports_to: "head" },
        },
        { method: "PATCH", path: "/teams/t9", body: { manager_id: "p9" } },
      ],
    },
  ])("$label", async ({ plan, sent }) => {
    const f = fake();
    expect((await runPlan(plan, f.client)).ok).toBe(true);
    expect(f.sent).toEqual(sent);
  });

  it("a failed person creation is retried alone, into the team already made", async () => {
    const f = fake(["POST /teams/t9/members"]);
    const plan = newManagerPlan(newManager, "d1", NOW);
    const first = await runPlan(plan, f.client);
    expect(first).toMatchObject({ ok: false, failedStep: "person", progress: { ids: { team: "t9" } } });
    const retry = await runPlan(plan, f.client, first.progress);
    expect(retry.ok).toBe(true);
    expect(f.sent.filter((r) => r.method === "POST" && r.path === "/teams")).toHaveLength(1);
    expect(f.sent.map((r) => `${r.method} ${r.path}`)).toEqual(["POST /teams", "POST /teams/t9/members", "POST /teams/t9/members", "PATCH /teams/t9"]);
  });

  it("a creation reply without id fails the plan and sends nothing further", async () => {
    const f = fake([], { "POST /teams": { name: "Web" } });
    const out = await runPlan(newManagerPlan(newManager, "d1", NOW), f.client);
    expect(out).toMatchObject({ ok: false, failedStep: "team" });
    expect(f.sent).toHaveLength(1);
  });

  it("a person reply without id leaves the team without manager and succeeds", async () => {
    const f = fake([], { "POST /teams/t9/members": {} });
    expect((await runPlan(newManagerPlan(newManager, "d1", NOW), f.client)).ok).toBe(true);
    expect(f.sent.map((r) => r.method)).toEqual(["POST", "POST"]);
  });
});

describe("in band request", () => {
  it.each([
    { values: { name: " Web ", description: "", manager_id: "m", reports_to: "head" }, payload: { name: "Web", description: "", department_id: "d1", manager_id: "m", manager_reports_to: "head" } },
    { values: { name: "Web", description: "x", manager_id: "", reports_to: "" }, payload: { name: "Web", description: "x", department_id: "d1" } },
  ])("files one approval request for $values.name", ({ values, payload }) => {
    expect(createTeamApproval(values, "d1")).toEqual({ entityId: "d1", payload, target: "POST /teams" });
  });
});

it("an emptied description is sent as empty text", () => {
  expect(editTeamRequest("t1", { name: "Web ", description: "" })).toEqual({ method: "PATCH", path: "/teams/t1", body: { name: "Web", description: "" } });
});
