import { describe, expect, it } from "vitest";

import { createDefaults } from "../../people/add-member/add-member-rules";
import type { PlanRequest } from "../../../lib/request-plan";
import {
  createApprovalPayload,
  createDepartmentBody,
  editDepartmentBody,
  executiveTeamId,
  runDepartmentCreate,
  type CreateInput,
  type DepartmentValues,
  type HeadMode,
} from "./department-plan";

const NOW = new Date(2026, 2, 9, 10, 0);
const values = (over: Partial<DepartmentValues> = {}): DepartmentValues => ({ name: "  Research ", description: "", color_code: "#6B9A6E", head_id: "", ...over });
const newHead = { ...createDefaults(null, NOW), first_name: " Mila ", last_name: "Koleva ", email: "mila@larkspur.example", role_id: "role-manager", base_salary: "3466.67" };
const input = (mode: HeadMode, over: Partial<CreateInput> = {}): CreateInput => ({ mode, values: values(), existingReportsTo: "", newHead, currency: "EUR", ...over });

// A fake service: answers each request by its path, records what was sent,
// and fails the requests named in `failing` once each.
function fakeService(failing: string[] = [], replies: Record<string, unknown> = {}) {
  const sent: PlanRequest[] = [];
  const left = [...failing];
  const client = async (request: PlanRequest) => {
    sent.push(request);
    const key = `${request.method} ${request.path}`;
    const at = left.indexOf(key);
    if (at >= 0) {
      left.splice(at, 1);
      throw new Error(`${key} failed`);
    }
    if (key in replies) return replies[key];
    if (key === "POST /departments") return { _id: "dept-new" };
    if (key === "POST /teams/team-exec-new/members") return { _id: "emp-new" };
    return {};
  };
  return { client, sent, line: () => sent.map((r) => `${r.method} ${r.path}`) };
}
const findExecutive = async () => "team-exec-new";

describe("department create plan in band direct", () => {
  it.each([
    ["skip sends only the department", input("skip"), ["POST /departments"], { name: "Research", color_code: "#6B9A6E" }],
    ["select without a head sends no head_id", input("select"), ["POST /departments"], { name: "Research", color_code: "#6B9A6E" }],
    ["select with a head names it", input("select", { values: values({ head_id: "emp-x" }) }), ["POST /departments"], { name: "Research", color_code: "#6B9A6E", head_id: "emp-x" }],
    [
      "select with a head and a supervisor then sets the supervisor",
      input("select", { values: values({ head_id: "emp-x", description: "Labs" }), existingReportsTo: "emp-owner" }),
      ["POST /departments", "PATCH /employees/emp-x"],
      { name: "Research", description: "Labs", color_code: "#6B9A6E", head_id: "emp-x" },
    ],
  ])("%s", async (_name, given, line, body) => {
    const service = fakeService();
    const outcome = await runDepartmentCreate(given, service.client, findExecutive);
    expect(outcome.ok).toBe(true);
    expect(service.line()).toEqual(line);
    expect(service.sent[0]?.body).toEqual(body);
  });

  it("create makes the department, the person, then the head one step after the other", async () => {
    const service = fakeService();
    const outcome = await runDepartmentCreate(input("create"), service.client, findExecutive);
    expect(outcome).toMatchObject({ ok: true, noExecutiveTeam: false });
    expect(service.sent).toEqual([
      { method: "POST", path: "/departments", body: { name: "Research", color_code: "#6B9A6E" } },
      {
        method: "POST",
        path: "/teams/team-exec-new/members",
        body: {
          name: "Mila Koleva",
          email: "mila@larkspur.example",
          role_id: "role-manager",
          base_salary: 3466.67,
          salary_type: "fixed",
          salary_currency: "EUR",
          seniority_level: "mid",
          contract_type: "fullTime",
          start_date: "2026-03-09",
        },
      },
      { method: "PATCH", path: "/teams/team-exec-new", body: { manager_id: "emp-new" } },
      { method: "PATCH", path: "/departments/dept-new", body: { head_id: "emp-new" } },
      { method: "PATCH", path: "/employees/emp-new", body: { is_department_head: true } },
    ]);
  });

  it("no Executive team: the department stays without head and the outcome says so", async () => {
    const service = fakeService();
    const outcome = await runDepartmentCreate(input("create"), service.client, async () => null);
    expect(outcome).toMatchObject({ ok: true, noExecutiveTeam: true });
    expect(service.line()).toEqual(["POST /departments"]);
  });

  it("a person's reply without id sets no head", async () => {
    const service = fakeService([], { "POST /teams/team-exec-new/members": {} });
    const outcome = await runDepartmentCreate(input("create"), service.client, findExecutive);
    expect(outcome.ok).toBe(true);
    expect(service.line()).toEqual(["POST /departments", "POST /teams/team-exec-new/members"]);
  });
});

describe("partial failure and retry", () => {
  it.each([
    ["the person", "POST /teams/team-exec-new/members", "newHead", ["POST /teams/team-exec-new/members", "PATCH /teams/team-exec-new", "PATCH /departments/dept-new", "PATCH /employees/emp-new"]],
    ["the department's head", "PATCH /departments/dept-new", "departmentHead", ["PATCH /departments/dept-new", "PATCH /employees/emp-new"]],
    ["the head flag", "PATCH /employees/emp-new", "headFlag", ["PATCH /employees/emp-new"]],
  ])("a failure of %s names the step; the retry sends only what is missing", async (_name, failing, step, retried) => {
    const service = fakeService([failing]);
    const first = await runDepartmentCreate(input("create"), service.client, findExecutive);
    expect(first).toMatchObject({ ok: false, failedStep: step });
    if (first.ok) return;
    const before = service.sent.length;
    const second = await runDepartmentCreate(input("create"), service.client, findExecutive, first.progress);
    expect(second.ok).toBe(true);
    expect(service.line().slice(before)).toEqual(retried);
    expect(service.line().filter((l) => l === "POST /departments")).toHaveLength(1);
  });

  it("a failed read of the teams is retried without a second department", async () => {
    const service = fakeService();
    let reads = 0;
    const flaky = async () => {
      reads += 1;
      if (reads === 1) throw new Error("offline");
      return "team-exec-new";
    };
    const first = await runDepartmentCreate(input("create"), service.client, flaky);
    expect(first).toMatchObject({ ok: false, failedStep: "executiveTeam" });
    if (first.ok) return;
    const second = await runDepartmentCreate(input("create"), service.client, flaky, first.progress);
    expect(second.ok).toBe(true);
    expect(service.line()).toEqual(["POST /departments", "POST /teams/team-exec-new/members", "PATCH /teams/team-exec-new", "PATCH /departments/dept-new", "PATCH /employees/emp-new"]);
  });
});

describe("department approval payload in band request", () => {
  it.each([
    ["skip", values(), "", { ...values(), head_mode: "skip" }],
    ["select with supervisor", values({ head_id: "emp-x" }), "emp-owner", { ...values({ head_id: "emp-x" }), head_mode: "select", existing_reports_to: "emp-owner" }],
    ["create carries the whole new head", values(), "emp-owner", { ...values(), head_mode: "create", new_head: newHead }],
  ] as const)("%s", (mode, given, supervisor, payload) => {
    const headMode = mode.split(" ")[0] as HeadMode;
    expect(createApprovalPayload(given, headMode, supervisor, newHead)).toEqual(payload);
  });
});

describe("department bodies", () => {
  it("create leaves out an empty description and colour", () => {
    expect(createDepartmentBody(values({ description: "  ", color_code: "" }), "skip")).toEqual({ name: "Research" });
  });

  it.each([
    ["an emptied description is sent as empty text", { name: "Studio", description: "", color_code: "#5AA29A" }, { name: "Studio", description: "", color_code: "#5AA29A" }],
    ["blanks alone count as emptied", { name: "Studio", description: "   ", color_code: "" }, { name: "Studio", description: "" }],
    ["a description is sent as typed", { name: " Studio ", description: "Design and build", color_code: "#5AA29A" }, { name: "Studio", description: "Design and build", color_code: "#5AA29A" }],
  ])("edit: %s", (_name, given, body) => {
    expect(editDepartmentBody(given)).toEqual(body);
  });

  it("the Executive team is the first flagged one", () => {
    expect(executiveTeamId([{ _id: "t1" }, { id: "t2", is_executive_team: true }, { _id: "t3", is_executive_team: true }])).toBe("t2");
    expect(executiveTeamId([{ _id: "t1" }])).toBeNull();
  });
});
