import { describe, expect, it } from "vitest";

import { runPlan } from "../../../lib/request-plan";
import { fakePlanClient } from "../../../lib/request-plan-fake";
import { managerChangeApproval, managerChangePlan, managerTexts, newManagerForTeamPlan, teamManagerCandidates } from "./team-manager-rules";

/** Answers a creation with an id, fails the listed requests once. */
const fake = (failing: string[] = []) => fakePlanClient(failing, (_key, r) => (r.method === "POST" ? { id: "new1" } : {}));

const person = (id: string, fields: Record<string, unknown> = {}) => ({ id, name: id, kind: "human", department_id: "d1", team_id: "t1", ...fields });
const ai = (id: string, template = "developer", fields: Record<string, unknown> = {}) => person(id, { kind: "ai", ai: { template_key: template }, ...fields });
const teams = [{ id: "t1", name: "Web", department_id: "d1" }, { id: "tx", name: "Leadership", department_id: "d1", is_executive_team: true }];

describe("teamManagerCandidates", () => {
  it.each([
    {
      label: "a team of people: its people only",
      team: { id: "t1", manager_id: "p1" },
      members: [person("p1"), person("p2"), person("o", { team_id: "t2" })],
      ids: ["p1", "p2"],
      hints: { dropped: false, aiHasPeople: false },
    },
    {
      label: "people and AI members: only the people, with the AI-has-people hint",
      team: { id: "t1", manager_id: "p1" },
      members: [person("p1"), ai("a1", "team_coordinator")],
      ids: ["p1"],
      hints: { dropped: false, aiHasPeople: true },
    },
    {
      label: "AI members only: them and the department's people outside Executive teams, never heads",
      team: { id: "t1" },
      members: [ai("lead", "team_coordinator"), ai("dev"), person("free", { team_id: "t2" }), person("head", { team_id: "t2", is_department_head: true }), person("exec", { team_id: "tx" })],
      ids: ["lead", "free"],
      hints: { dropped: true, aiHasPeople: false },
    },
    {
      label: "an AI-led team keeps its current AI manager, of whatever template",
      team: { id: "t1", manager_id: "boss" },
      members: [ai("boss"), person("free", { team_id: "t2" })],
      ids: ["boss", "free"],
      hints: { dropped: false, aiHasPeople: false },
    },
  ])("$label", ({ team, members, ids, hints }) => {
    const out = teamManagerCandidates(team, members, members, teams);
    expect(out.candidates.map((c) => c.id)).toEqual(ids);
    expect({ dropped: out.dropped, aiHasPeople: out.aiHasPeople }).toEqual(hints);
  });
});


const employees = [person("old", { is_department_head: true }), person("m"), person("gone", { is_department_head: true, status: { is_active: false } }), person("elsewhere", { department_id: "d2", is_department_head: true })];
const exec = { id: "tx", name: "Leadership", department_id: "d1", is_executive_team: true, manager_id: "old" };

describe("managerChangePlan", () => {
  it.each([
    {
      label: "a plain team: the manager only",
      change: { team: { id: "t1", manager_id: "a" }, headMode: false, managerId: "m", reportsTo: "x", employees },
      sent: [{ method: "PATCH", path: "/teams/t1", body: { manager_id: "m" } }],
    },
    {
      label: "head mode, a new head: in order, with the line, clearing the other active head of the department",
      change: { team: exec, headMode: true, managerId: "m", reportsTo: "", employees },
      sent: [
        { method: "PATCH", path: "/teams/tx", body: { manager_id: "m" } },
        { method: "PATCH", path: "/departments/d1", body: { head_id: "m" } },
        { method: "PATCH", path: "/employees/m", body: { is_department_head: true, reports_to: null } },
        { method: "PATCH", path: "/employees/old", body: { is_department_head: false } },
      ],
    },
    {
      label: "head mode, the same head again: no line, still the head and flags",
      change: { team: exec, headMode: true, managerId: "old", reportsTo: "z", employees },
      sent: [
        { method: "PATCH", path: "/teams/tx", body: { manager_id: "old" } },
        { method: "PATCH", path: "/departments/d1", body: { head_id: "old" } },
        { method: "PATCH", path: "/employees/old", body: { is_department_head: true } },
      ],
    },
  ])("$label", async ({ change, sent }) => {
    const f = fake();
    expect((await runPlan(managerChangePlan(change), f.client)).ok).toBe(true);
    expect(f.sent).toEqual(sent);
  });

  it("stops at a failed department step and resumes there, never sending two head flags at once", async () => {
    const f = fake(["PATCH /departments/d1"]);
    const plan = managerChangePlan({ team: exec, headMode: true, managerId: "m", reportsTo: "", employees });
    const first = await runPlan(plan, f.client);
    expect(first).toMatchObject({ ok: false, failedStep: "department" });
    expect(f.sent.map((r) => r.path)).toEqual(["/teams/tx", "/departments/d1"]);
    f.sent.length = 0;
    expect((await runPlan(plan, f.client, first.progress)).ok).toBe(true);
    expect(f.sent.map((r) => r.path)).toEqual(["/departments/d1", "/employees/m", "/employees/old"]);
  });
});

describe("in band request", () => {
  it.each([
    { change: { team: { id: "t1" }, headMode: false, managerId: "m", reportsTo: "", employees }, payload: { manager_id: "m" } },
    { change: { team: exec, headMode: true, managerId: "m", reportsTo: "boss", employees }, payload: { manager_id: "m", department_id: "d1", head_id: "m", reports_to: "boss" } },
    { change: { team: exec, headMode: true, managerId: "old", reportsTo: "", employees }, payload: { manager_id: "old", department_id: "d1", head_id: "old" } },
  ])("one request holds the whole change for $change.managerId", ({ change, payload }) => {
    const filing = managerChangeApproval(change);
    expect(filing).toEqual({ entityId: change.team.id, payload, target: `PATCH /teams/${change.team.id}` });
  });
});

it("a new manager is made in the team, then made its manager; a retry after the second step does not make another", async () => {
  const f = fake(["PATCH /teams/t1"]);
  const plan = newManagerForTeamPlan("t1", { first_name: "Ana", last_name: "Petrova", email: "a@x.example", role_id: "r", reports_to: "" }, new Date("2026-01-01T00:30:00Z"));
  const first = await runPlan(plan, f.client);
  expect(first).toMatchObject({ ok: false, failedStep: "manager" });
  expect(f.sent[0]?.body).toMatchObject({ name: "Ana Petrova", start_date: "2026-01-01", seniority_level: "lead" });
  expect(f.sent[0]?.body).not.toHaveProperty("reports_to");
  await runPlan(plan, f.client, first.progress);
  expect(f.sent.map((r) => `${r.method} ${r.path}`)).toEqual(["POST /teams/t1/members", "PATCH /teams/t1", "PATCH /teams/t1"]);
  expect(f.sent[2]?.body).toEqual({ manager_id: "new1" });
});

it.each([
  { head: true, has: true, title: "changeDeptHeadTitle" },
  { head: true, has: false, title: "chooseDeptHeadTitle" },
  { head: false, has: true, title: "changeManagerTitle" },
  { head: false, has: false, title: "chooseManagerTitle" },
])("title head=$head manager=$has", ({ head, has, title }) => {
  expect(managerTexts(head, has).title).toBe(title);
});
