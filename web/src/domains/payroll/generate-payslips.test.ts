import { afterEach, describe, expect, it, vi } from "vitest";

const calls: { method: string; path: string; body?: unknown; params?: unknown }[] = [];
let failPayslipFor = "";
let failShifts = false;

vi.mock("../../api/resources/company/payroll", () => ({
  payrollComponentsApi: { getAll: (params: unknown) => (calls.push({ method: "GET", path: "/payroll-components", params }), Promise.resolve([{ name: "Tax", code: "TAX", type: "tax", payer: "employee", employee_rate: 10 }])) },
  payrollSettingsApi: { getAll: () => Promise.resolve([{ default_currency: "EUR" }]) },
  payslipsApi: {
    create: (body: { employee_id: string }) => {
      calls.push({ method: "POST", path: "/payslips", body });
      return body.employee_id === failPayslipFor ? Promise.reject(new Error("refused")) : Promise.resolve({ id: `ps-${body.employee_id}` });
    },
  },
  payrollRunsApi: { update: (id: string, body: unknown) => (calls.push({ method: "PATCH", path: `/payroll-runs/${id}`, body }), Promise.resolve({})) },
}));
vi.mock("../../api/resources/company/labor-law-pay-rates", () => ({ laborLawPayRatesApi: { getAll: () => Promise.reject(new Error("down")) } }));
vi.mock("../../api/resources/time/leave", () => ({
  leaveTypesApi: { getAll: () => Promise.resolve([]) },
  timeOffRequestsApi: { getAllPages: (params: unknown) => (calls.push({ method: "GET", path: "/time-off-requests", params }), Promise.resolve([])) },
}));
vi.mock("../../api/resources/time/shifts", () => ({
  assignedShiftsApi: { getAllPages: () => (failShifts ? Promise.reject(new Error("down")) : Promise.resolve([{ employeeId: "e1", date: "2025-03-03", startTime: "08:00", endTime: "18:00" }])) },
  shiftTemplatesApi: { getAllPages: () => Promise.resolve([]) },
}));

import { generatePayslips } from "./generate-payslips";

const REQUEST = { runId: "run-1", periodStart: "2025-03-01", periodEnd: "2025-03-31", payDate: "2025-03-31" };
const EMPLOYEES = [
  { id: "e1", name: "Ana", salary_amount: 3000, salary_currency: "EUR" },
  { id: "e2", name: "Boris", salary_amount: 2000, salary_currency: "BGN" },
  { id: "e3", name: "Vera", salary_amount: 1000, salary_currency: "EUR" },
];

afterEach(() => {
  calls.length = 0;
  failPayslipFor = "";
  failShifts = false;
});

describe("generatePayslips", () => {
  it("stores one payslip per employee in order, reading percent rates as fractions, then writes the summary", async () => {
    const progress: [number, number][] = [];
    const result = await generatePayslips({ ...REQUEST, employees: EMPLOYEES, onProgress: (d, t) => progress.push([d, t]) });
    const posts = calls.filter((c) => c.method === "POST").map((c) => c.body as Record<string, number | string>);
    expect(posts.map((p) => p.employee_id)).toEqual(["e1", "e2", "e3"]);
    // 10 % of 3,000 plus 2 overtime hours at half the hourly rate on top.
    expect(posts[0]).toMatchObject({ gross_salary: 3017.05, total_deductions: 301.71 });
    expect(progress).toEqual([[0, 3], [1, 3], [2, 3], [3, 3]]);
    expect(calls.find((c) => c.path === "/time-off-requests")?.params).toEqual({ status: "approved" });
    const summary = (calls.at(-1)?.body as { summary: Record<string, unknown> }).summary;
    expect(summary).toMatchObject({ total_employees: 3, payslips_generated: 3, currency: "EUR" });
    expect(result.generated).toBe(3);
  });

  it("leaves out an employee whose payslip is refused and counts only the stored ones", async () => {
    failPayslipFor = "e2";
    const result = await generatePayslips({ ...REQUEST, employees: EMPLOYEES });
    const summary = (calls.at(-1)?.body as { summary: Record<string, unknown> }).summary;
    expect(summary).toMatchObject({ total_employees: 3, payslips_generated: 2 });
    expect(result.generated).toBe(2);
  });

  it("generates only the missing payslips of a run that stopped part way", async () => {
    const existing = [{ employee_id: "e1", gross_salary: 3000, total_deductions: 300, net_salary: 2700, currency: "EUR" }];
    await generatePayslips({ ...REQUEST, employees: EMPLOYEES, existing });
    expect(calls.filter((c) => c.method === "POST").map((c) => (c.body as { employee_id: string }).employee_id)).toEqual(["e2", "e3"]);
    const summary = (calls.at(-1)?.body as { summary: Record<string, unknown> }).summary;
    expect(summary).toMatchObject({ payslips_generated: 3 });
  });

  it("fails before storing anything when the shifts cannot be read", async () => {
    failShifts = true;
    await expect(generatePayslips({ ...REQUEST, employees: EMPLOYEES })).rejects.toThrow();
    expect(calls.filter((c) => c.method !== "GET")).toEqual([]);
  });
});
