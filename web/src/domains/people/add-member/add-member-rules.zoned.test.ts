import { describe, expect, it } from "vitest";

import {
  assignBody,
  assignProblem,
  companyCurrency,
  createBody,
  createDefaults,
  createProblem,
  credentialsText,
  localToday,
  reportsToCandidates,
  roleDefaultPay,
  roleMinimumPay,
  teamMemberCreateSchema,
} from "./add-member-rules";

describe("role default pay and minimum", () => {
  const both = { fixed: 2500, perHour: 18 };
  it.each([
    ["the fixed amount", both, "fixed", 2500, 2500],
    ["the hourly amount", both, "perHour", 18, 18],
    ["fixed when no type is chosen", both, "", 2500, null],
    ["the first amount when the type is missing, with no minimum", { perHour: 12.5 }, "fixed", 12.5, null],
    ["nothing from a map without numbers", { fixed: "2500" }, "fixed", null, null],
    ["nothing without a map", undefined, "fixed", null, null],
  ])("a role proposes %s", (_name, salaries, type, proposed, minimum) => {
    expect(roleDefaultPay(salaries, type)).toBe(proposed);
    expect(roleMinimumPay(salaries, type)).toBe(minimum);
  });

  it("refuses compensation below the role default and names no problem at it", () => {
    const values = { ...createDefaults("mgr"), base_salary: "15", salary_type: "perHour" as const };
    expect(createProblem(values, false, 18)).toBe("belowRoleDefault");
    expect(createProblem({ ...values, base_salary: "18" }, false, 18)).toBeNull();
    expect(createProblem({ ...values, base_salary: "15" }, false, null)).toBeNull();
  });

  it("asks for a manager outside an executive team only", () => {
    const values = createDefaults(null);
    expect(createProblem(values, false, null)).toBe("noManager");
    expect(createProblem(values, true, null)).toBeNull();
    expect(assignProblem({ employee_id: "e", reports_to: "" }, false)).toBe("noManager");
    expect(assignProblem({ employee_id: "e", reports_to: "" }, true)).toBeNull();
  });
});

describe("the create form", () => {
  const valid = { ...createDefaults("mgr"), first_name: "Ana", last_name: "Petrova", email: "ana@example.test", role_id: "r1" };
  it.each([
    ["a valid form", {}, []],
    ["no names", { first_name: "", last_name: "" }, ["first_name", "last_name"]],
    ["a bad e-mail", { email: "ana@" }, ["email"]],
    ["no role", { role_id: "" }, ["role_id"]],
    ["an empty compensation", { base_salary: "" }, ["base_salary"]],
    ["a negative compensation", { base_salary: "-1" }, ["base_salary"]],
    ["no start date", { start_date: "" }, ["start_date"]],
  ])("%s", (_name, change, fields) => {
    const result = teamMemberCreateSchema.safeParse({ ...valid, ...change });
    const failed = result.success ? [] : result.error.issues.map((i) => String(i.path[0]));
    expect(failed).toEqual(fields);
  });

  it("sends the names trimmed and joined, the company currency, and no empty manager", () => {
    const body = createBody({ ...valid, first_name: "  Ana ", last_name: " Maria Petrova  ", base_salary: "2500.50", reports_to: "" }, "BGN");
    expect(body).toEqual({
      name: "Ana Maria Petrova",
      email: "ana@example.test",
      role_id: "r1",
      base_salary: 2500.5,
      salary_type: "fixed",
      salary_currency: "BGN",
      seniority_level: "mid",
      contract_type: "fullTime",
      start_date: valid.start_date,
    });
    expect(createBody(valid, "EUR")).toMatchObject({ reports_to: "mgr" });
  });

  it("starts on the local day, also just after midnight and just before it", () => {
    expect(localToday(new Date(2026, 2, 29, 0, 10))).toBe("2026-03-29");
    expect(localToday(new Date(2026, 9, 25, 23, 50))).toBe("2026-10-25");
    expect(createDefaults("m", new Date(2026, 0, 1, 0, 0)).start_date).toBe("2026-01-01");
  });
});

describe("assigning and reporting", () => {
  it("moves the employee into the team, with no manager as null", () => {
    expect(assignBody({ employee_id: "e", reports_to: "" }, "t1", "d1")).toEqual({ team_id: "t1", department_id: "d1", reports_to: null });
    expect(assignBody({ employee_id: "e", reports_to: "m" }, "t1", undefined)).toEqual({ team_id: "t1", department_id: null, reports_to: "m" });
  });

  it("offers active people only, never AI employees or the excluded line", () => {
    const people = [
      { id: "a" },
      { id: "b", kind: "ai" },
      { id: "c", status: { is_active: false } },
      { id: "d" },
      { id: "e", kind: "human" },
    ];
    expect(reportsToCandidates(people).map((p) => p.id)).toEqual(["a", "d", "e"]);
    expect(reportsToCandidates(people, new Set(["d", "e"])).map((p) => p.id)).toEqual(["a"]);
  });

  it.each([
    [[{ default_currency: "BGN" }, { default_currency: "USD" }], "BGN"],
    [{ data: [{ default_currency: "GBP" }] }, "GBP"],
    [{ data: { default_currency: "USD" } }, "USD"],
    [{ default_currency: "USD" }, "USD"],
    [{ default_currency: "" }, "EUR"],
    [undefined, "EUR"],
  ])("reads the company currency from %j", (reply, currency) => {
    expect(companyCurrency(reply)).toBe(currency);
  });

  it("copies the credentials as two lines", () => {
    expect(credentialsText("a@b.test", "s3cret")).toBe("Email: a@b.test\nPassword: s3cret");
  });
});
