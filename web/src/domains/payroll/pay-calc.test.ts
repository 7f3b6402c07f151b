import { describe, expect, it } from "vitest";

import { computeDeductions, computeEarnings, computePremiumPay, DEFAULT_PAY_MULTIPLIERS, hourlyRateOf, multipliersOf, roundCents, type PeriodHours } from "./pay-calc";
import { noShiftHours } from "./period-hours";

const hours = (over: Partial<PeriodHours> = {}): PeriodHours => ({
  ...noShiftHours(),
  paidLeaveHours: 0,
  unpaidLeaveHours: 0,
  ...over,
});

describe("rounding and rates", () => {
  it.each([
    [1.005, 1.01],
    [2.675, 2.68],
    [-0.5, -0.5],
    [10 / 3, 3.33],
  ])("rounds %s to %s cents, halves upward", (value, want) => expect(roundCents(value)).toBe(want));

  it.each([
    ["fixed", 3520, 20],
    ["perHour", 20, 20],
    ["weekly", 1760, 10],
    [undefined, 1760, 10],
  ])("hourly rate of a %s salary of %s is %s", (type, amount, want) => expect(hourlyRateOf(type, amount)).toBe(want));

  it("reads the labour-law record field by field, defaults where missing", () => {
    expect(multipliersOf({ overtime_rate_regular: 2, night_differential_rate: "0.2" })).toEqual({ ...DEFAULT_PAY_MULTIPLIERS, overtimeRegular: 2, nightDifferential: 0.2 });
    expect(multipliersOf(null)).toEqual(DEFAULT_PAY_MULTIPLIERS);
  });
});

describe("computePremiumPay", () => {
  it.each([
    ["fixed: 10 weekday overtime hours pay the half above 1", hours({ overtimeRegularHours: 10 }), 20, true, { overtimeRegularPay: 100, regularPay: 0 }],
    ["hourly: 160 regular and 16 weekend regular hours", hours({ regularHours: 160, weekendRegularHours: 16 }), 20, false, { regularPay: 3200, weekendRegularPay: 320 }],
    ["hourly: overtime pays the whole multiple", hours({ overtimeRegularHours: 2, overtimeWeekendHours: 2 }), 20, false, { overtimeRegularPay: 60, overtimeWeekendPay: 70 }],
    ["night differential is a fraction on top", hours({ nightHours: 8 }), 20, true, { nightDifferentialPay: 24 }],
    ["fixed: unpaid leave is taken off", hours({ unpaidLeaveHours: 16 }), 20, true, { salaryDeductionForLeave: 320 }],
    ["hourly: unpaid leave takes nothing", hours({ unpaidLeaveHours: 16 }), 20, false, { salaryDeductionForLeave: 0 }],
    ["fixed: paid leave is in the salary already", hours({ paidLeaveHours: 16 }), 20, true, { paidLeavePay: 0 }],
    ["hourly: paid leave is paid", hours({ paidLeaveHours: 16 }), 20, false, { paidLeavePay: 320 }],
  ])("%s", (_name, h, rate, fixed, want) => {
    expect(computePremiumPay(h, rate, DEFAULT_PAY_MULTIPLIERS, fixed)).toMatchObject(want);
  });
});

describe("computeDeductions", () => {
  const c = (over: Record<string, unknown>) => ({ name: "C", code: "C", payer: "employee", calculation_type: "percentage", ...over });
  it.each([
    ["10 % of 3,000 is 300", 3000, [c({ employee_rate: 0.1 })], { totalDeductions: 300, netSalary: 2700 }],
    ["a floor lifts the base", 800, [c({ employee_rate: 0.1, min_base: 1000 })], { totalDeductions: 100 }],
    ["a cap holds the base", 5000, [c({ employee_rate: 0.1, max_base: 2000 })], { totalDeductions: 200 }],
    ["a tax after a pre-tax deduction of 100", 3000, [c({ type: "tax", employee_rate: 0.1, calculation_order: 2 }), c({ employee_rate: 100 / 3000, is_pre_tax: true, calculation_order: 1 })], { totalDeductions: 390, taxableIncome: 2900 }],
    ["a pre-tax tax computes on the gross", 3000, [c({ type: "tax", employee_rate: 0.1, is_pre_tax: true })], { totalDeductions: 300, taxableIncome: 2700 }],
    ["fixed amount with an employer rate, payer both", 3000, [c({ calculation_type: "fixed", fixed_amount: 50, employer_rate: 0.1, payer: "both" })], { totalDeductions: 50, totalEmployerCosts: 300 }],
    ["no payer adds nothing", 3000, [c({ employee_rate: 0.1, payer: undefined })], { totalDeductions: 0, totalEmployerCosts: 0 }],
    ["inactive components count for nothing", 3000, [c({ employee_rate: 0.1, is_active: false })], { totalDeductions: 0, netSalary: 3000, taxableIncome: 3000 }],
    ["a benefit is the employer's cost only", 3000, [c({ type: "benefit", employer_rate: 0.05, payer: "employer" })], { totalDeductions: 0, totalEmployerCosts: 150, netSalary: 3000 }],
    ["an earning never reduces the net", 3000, [c({ type: "earning", employee_rate: 0.1 })], { totalDeductions: 0, netSalary: 3000 }],
  ])("%s", (_name, gross, components, want) => {
    expect(computeDeductions(gross, components)).toMatchObject(want);
  });

  it("keeps the calculation order, and the given order where equal", () => {
    const r = computeDeductions(1000, [c({ name: "B", employee_rate: 0.01, calculation_order: 2 }), c({ name: "A", employee_rate: 0.01 }), c({ name: "A2", employee_rate: 0.01 })]);
    expect(r.deductions.map((d) => d.name)).toEqual(["A", "A2", "B"]);
  });
});

describe("computeEarnings", () => {
  it("adds fixed and rated earnings, ignores other kinds", () => {
    const r = computeEarnings(2000, [
      { type: "earning", name: "Meal", calculation_type: "fixed", fixed_amount: 120 },
      { type: "earning", name: "Bonus", employee_rate: 0.05 },
      { type: "deduction", name: "Tax", employee_rate: 0.1 },
    ]);
    expect(r).toEqual({ items: [{ name: "Meal", code: "", amount: 120 }, { name: "Bonus", code: "", amount: 100 }], total: 220 });
  });
});
