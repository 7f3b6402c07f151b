import { describe, expect, it } from "vitest";

import type { Department } from "../../api/records/people";
import type { Payslip } from "../../api/records/time";
import { formatCurrencyTotals } from "../../lib/money-format";
import { departmentRollups, highestAndLowest, teamRollups } from "./rollups";
import { eligibleEmployees, initialsOf, monthsPayslips, payslipCurrency } from "./vocabulary";

const DEPARTMENTS: Department[] = [
  { id: "d1", name: "Engineering" },
  { id: "d2", name: "Sales" },
  { id: "d3", name: "Empty" },
  { id: "dx", name: "Dismissed", system_type: "dismissed" as const },
];
const EMPLOYEES = [
  { id: "e1", name: "Ana", department_id: "d1", team_id: "t1", salary_currency: "EUR" },
  { id: "e2", name: "Boris", department_id: "d1", team_id: "t1", salary_currency: "BGN" },
  { id: "e3", name: "Vera", department_id: "d2", team_id: "t2" },
  { id: "e4", name: "Gone", department_id: "dx", team_id: "t9" },
  { id: "e5", name: "Bot", department_id: "d1", kind: "ai" },
  { id: "e6", name: "Left", department_id: "d1", status: { is_active: false } },
  { id: "e7", name: "Nowhere" },
];
const SLIPS = [
  { id: "p1", employee_id: "e1", period_start: "2025-03-01", gross_salary: 3000, total_premium_pay: 200, additional_pay: 0, total_deductions: 300, net_salary: 2700, currency: "EUR" },
  { id: "p2", employee_id: "e2", period_start: "2025-03-01", gross_salary: 2000, total_premium_pay: 0, total_deductions: 200, net_salary: 1800 },
  { id: "p3", employee_id: "e3", period_start: "2025-03-31T00:00:00Z", gross_salary: 1000, total_deductions: 0, net_salary: 1000, currency: "EUR" },
  { id: "p4", employee_id: "e1", period_start: "2025-04-01", gross_salary: 9999 },
  { id: "p5", employee_id: "e1" },
];

describe("payroll vocabulary", () => {
  it("pays the active, human employees outside the dismissed department", () => {
    expect(eligibleEmployees(EMPLOYEES, DEPARTMENTS).map((e) => e.id)).toEqual(["e1", "e2", "e3", "e7"]);
  });
  it("takes the month's payslips by their calendar date", () => {
    expect(monthsPayslips(SLIPS, 2025, 2).map((p) => p.id)).toEqual(["p1", "p2", "p3"]);
  });
  it.each<[Payslip, object, string]>([
    [{ currency: "GBP" } as Payslip, { salary_currency: "USD" }, "GBP"],
    [{}, { salary_currency: "USD", currency: "GBP" }, "USD"],
    [{}, { currency: "BGN" }, "BGN"],
  ])("a payslip %j of %j shows in %s", (slip, employee, want) => expect(payslipCurrency(slip, employee)).toBe(want));
  it.each([
    ["Ana Maria Petrova", "AP"],
    ["ana", "A"],
    ["  ", "?"],
  ])("initials of %j are %s", (name, want) => expect(initialsOf(name)).toBe(want));
});

describe("rollups", () => {
  const eligible = eligibleEmployees(EMPLOYEES, DEPARTMENTS);
  const month = monthsPayslips(SLIPS, 2025, 2);

  it("sums each department per currency and plainly", () => {
    const rows = departmentRollups(DEPARTMENTS.filter((d) => d.system_type !== "dismissed"), eligible, month);
    const eng = rows[0]!;
    expect(eng).toMatchObject({ headcount: 2, totalGross: 5000, premiumPay: 200, baseSalary: 4800, totalNet: 4500, avgSalary: 2500 });
    expect(formatCurrencyTotals(eng.grossByCur)).toBe("€3,000.00 + lv2,000.00");
    expect(rows[2]).toMatchObject({ headcount: 0, totalGross: 0, avgSalary: 0 });
    expect(formatCurrencyTotals(rows[2]!.grossByCur)).toBe("€0.00");
  });

  it("names the highest cost and, among staffed rows, the lowest; the first on a tie", () => {
    const rows = departmentRollups(DEPARTMENTS.slice(0, 3), eligible, month);
    const { highest, lowest } = highestAndLowest(rows);
    expect([highest?.name, lowest?.name]).toEqual(["Engineering", "Sales"]);
    const tie = highestAndLowest(departmentRollups(DEPARTMENTS.slice(0, 3), eligible, []));
    expect([tie.highest?.name, tie.lowest?.name]).toEqual(["Engineering", "Engineering"]);
  });

  it("leaves the dismissed department's teams out and marks a deleted department", () => {
    const teams = [
      { id: "t1", name: "Alpha", department_id: "d1" },
      { id: "t2", name: "beta", department_id: "gone" },
      { id: "t9", name: "Old", department_id: "dx" },
    ];
    const rows = teamRollups(teams, DEPARTMENTS, new Set(["dx"]), eligible, month);
    expect(rows.map((r) => [r.name, r.department, r.headcount])).toEqual([["Alpha", "Engineering", 2], ["beta", "—", 1]]);
  });
});
