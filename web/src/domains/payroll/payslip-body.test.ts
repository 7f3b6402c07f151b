import { describe, expect, it } from "vitest";

import { DEFAULT_PAY_MULTIPLIERS } from "./pay-calc";
import { computePayslipBody, groupBy, runCurrencyOf, runSummaryOf, type PayInputs } from "./payslip-body";
import { payslipItemsOf } from "./payslip-items";

const PERIOD = { runId: "run-1", periodStart: "2025-03-01", periodEnd: "2025-03-31", payDate: "2025-03-31" };

function inputs(over: Partial<PayInputs> & { shifts?: Record<string, unknown>[]; timeOff?: Record<string, unknown>[] } = {}): PayInputs {
  return {
    components: over.components ?? [],
    multipliers: DEFAULT_PAY_MULTIPLIERS,
    leaveTypes: over.leaveTypes ?? [{ id: "lt-unpaid", code: "UNPAID", is_paid: false }],
    templates: over.templates ?? [],
    shiftsByEmployee: groupBy(over.shifts ?? [], (s) => s.employeeId),
    timeOffByEmployee: groupBy(over.timeOff ?? [], (r) => r.employee_id),
  };
}

// Five weekdays of 10 hours: 40 regular and 10 weekday overtime hours.
const LONG_WEEK = ["2025-03-03", "2025-03-04", "2025-03-05", "2025-03-06", "2025-03-07"].map((date) => ({ employeeId: "e1", date, startTime: "08:00", endTime: "18:00" }));

describe("computePayslipBody", () => {
  it("pays a fixed salary of 3,520.00 with 10 overtime hours 3,620.00", () => {
    const body = computePayslipBody({ id: "e1", name: "Ana", salary_amount: 3520, salary_type: "fixed", salary_currency: "BGN" }, PERIOD, inputs({ shifts: LONG_WEEK }));
    expect(body).toMatchObject({ hourly_rate: 20, gross_salary: 3620, total_premium_pay: 100, hours_worked: 50, currency: "BGN", status: "draft", payroll_run_id: "run-1" });
    expect(body.premium_pay_items).toEqual([{ name: "Overtime (Weekday)", hours: 10, rate: 1.5, amount: 100 }]);
    expect((body.hours_breakdown as Record<string, unknown>).total_shifts).toBe(5);
  });

  it("pays an hourly employee for weekday and weekend hours without premium items", () => {
    const weekdays = Array.from({ length: 20 }, (_, i) => ({ employeeId: "e2", date: `2025-03-${String([3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28][i]).padStart(2, "0")}`, startTime: "09:00", endTime: "17:00" }));
    const weekend = [{ employeeId: "e2", date: "2025-03-08", startTime: "09:00", endTime: "17:00" }, { employeeId: "e2", date: "2025-03-09", startTime: "09:00", endTime: "17:00" }];
    const body = computePayslipBody({ id: "e2", salary_amount: 20, salary_type: "perHour" }, PERIOD, inputs({ shifts: [...weekdays, ...weekend] }));
    expect(body).toMatchObject({ gross_salary: 3520, total_premium_pay: 320, base_salary: 20, currency: "EUR" });
    expect(body.premium_pay_items).toEqual([]);
  });

  it("takes unpaid leave off a fixed salary and lists it as a negative item", () => {
    const timeOff = [{ employee_id: "e1", leave_type_id: "lt-unpaid", start_date: "2025-03-06", end_date: "2025-03-07" }];
    const body = computePayslipBody({ id: "e1", salary_amount: 3520 }, PERIOD, inputs({ timeOff }));
    expect(body.gross_salary).toBe(3200);
    expect(body.premium_pay_items).toEqual([{ name: "Unpaid Leave Deduction", hours: 16, amount: -320 }]);
    expect((body.hours_breakdown as Record<string, unknown>).leave_unpaid).toBe(2);
    const hourly = computePayslipBody({ id: "e1", salary_amount: 20, salary_type: "perHour" }, PERIOD, inputs({ timeOff }));
    expect(hourly.gross_salary).toBe(0);
  });

  it("adds earnings to the gross, costs benefits to the employer and counts the cost to company from the gross", () => {
    const components = [
      { name: "Income tax", code: "TAX", type: "tax", payer: "employee", employee_rate: 0.1 },
      { name: "Meal", type: "earning", calculation_type: "fixed", fixed_amount: 100 },
      { name: "Health", code: "HLT", type: "benefit", payer: "employer", employer_rate: 0.05 },
    ];
    const body = computePayslipBody({ id: "e1", salary_amount: 2900 }, PERIOD, inputs({ components }));
    expect(body).toMatchObject({ gross_salary: 3000, additional_pay: 100, total_deductions: 300, net_salary: 2700, total_employer_costs: 150, total_cost_to_company: 3150 });
    expect(payslipItemsOf(body)).toMatchObject({
      deductions: [{ name: "Income tax", code: "TAX", amount: 300, preTax: false }],
      employerCosts: [{ name: "Health", amount: 150 }],
    });
  });
});

describe("the run summary and its currency", () => {
  const slips = [
    { gross_salary: 1000.005, total_deductions: 100, net_salary: 900.005, total_employer_costs: 50, currency: "EUR" },
    { gross_salary: 2000, total_deductions: 200, net_salary: 1800, total_employer_costs: 0, currency: "BGN" },
  ];
  it("sums the stored payslips and counts the employees handed in", () => {
    expect(runSummaryOf(3, slips, "EUR")).toEqual({
      total_employees: 3,
      payslips_generated: 2,
      payslips_approved: 0,
      payslips_paid: 0,
      total_gross_salary: 3000.01,
      total_deductions: 300,
      total_net_salary: 2700.01,
      total_employer_costs: 50,
      total_cost_to_company: 3050.01,
      currency: "EUR",
    });
  });
  it.each([
    ["one shared currency", [{ currency: "BGN" }, { currency: "BGN" }], "USD", "BGN"],
    ["several: the settings' default", slips, "USD", "USD"],
    ["several, no default: EUR", slips, null, "EUR"],
    ["none stored: the settings' default", [], "GBP", "GBP"],
  ])("%s", (_name, stored, settings, want) => expect(runCurrencyOf(stored, settings)).toBe(want));
});
