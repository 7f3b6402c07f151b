// One employee's draft payslip, computed from the period's inputs, and the
// run summary over the stored payslips. Pure: `generatePayslips` reads the
// inputs and stores the results.
import type { LeaveType, TimeOffRequest } from "../../api/records/time";
import {
  computeDeductions,
  computeEarnings,
  computePremiumPay,
  hourlyRateOf,
  numberOf,
  roundCents,
  totalPremiumOf,
  type PayMultipliers,
  type PayrollComponentInput,
} from "./pay-calc";
import { leaveHoursOf, shiftHoursOf, type ShiftInput, type TemplateInput } from "./period-hours";
import { idOf, type PayrollEmployee } from "./vocabulary";

export type PayPeriod = { runId: string; periodStart: string; periodEnd: string; payDate: string };

export type PayInputs = {
  components: readonly PayrollComponentInput[];
  multipliers: PayMultipliers;
  leaveTypes: readonly LeaveType[];
  shiftsByEmployee: ReadonlyMap<string, readonly ShiftInput[]>;
  timeOffByEmployee: ReadonlyMap<string, readonly TimeOffRequest[]>;
  templates: readonly TemplateInput[];
};

export type PayslipBody = Record<string, unknown> & {
  employee_id: string;
  gross_salary: number;
  total_deductions: number;
  net_salary: number;
  total_employer_costs: number;
  currency: string;
};

const compactMoney = (lines: readonly { name: string; code: string; amount: number; isPreTax: boolean; payer: string }[]) =>
  lines.map((d) => ({ n: d.name, c: d.code, a: d.amount, pt: d.isPreTax, p: d.payer }));
const longMoney = (lines: readonly { name: string; code: string; amount: number; isPreTax: boolean; payer: string }[]) =>
  lines.map((d) => ({ name: d.name, code: d.code, amount: d.amount, is_pre_tax: d.isPreTax, payer: d.payer }));

export function groupBy<T>(items: readonly T[], keyOf: (item: T) => unknown): Map<string, T[]> {
  const out = new Map<string, T[]>();
  for (const item of items) {
    const raw = keyOf(item);
    if (raw === undefined || raw === null) continue;
    const key = String(raw);
    const list = out.get(key);
    if (list) list.push(item);
    else out.set(key, [item]);
  }
  return out;
}

export function computePayslipBody(employee: PayrollEmployee, period: PayPeriod, inputs: PayInputs): PayslipBody {
  const id = idOf(employee);
  const shifts = inputs.shiftsByEmployee.get(id) ?? [];
  const shiftHours = shiftHoursOf(shifts, inputs.templates);
  const leave = leaveHoursOf(inputs.timeOffByEmployee.get(id) ?? [], inputs.leaveTypes, period.periodStart, period.periodEnd);
  const hours = { ...shiftHours, paidLeaveHours: leave.paidLeaveHours, unpaidLeaveHours: leave.unpaidLeaveHours };

  const salary = numberOf(employee.salary_amount ?? employee.base_salary ?? 0);
  const salaryType = employee.salary_type || "fixed";
  const fixed = salaryType === "fixed";
  const rate = hourlyRateOf(salaryType, salary);
  const premium = computePremiumPay(hours, rate, inputs.multipliers, fixed);
  const totalPremium = totalPremiumOf(premium);
  const basePay = fixed ? salary : premium.regularPay;
  const beforeEarnings = basePay + totalPremium - premium.salaryDeductionForLeave;
  const earnings = computeEarnings(beforeEarnings, inputs.components);
  const gross = roundCents(beforeEarnings + earnings.total);
  const result = computeDeductions(gross, inputs.components);

  const m = inputs.multipliers;
  const premiumItems = [
    { name: "Overtime (Weekday)", figure: premium.overtimeRegularPay, hours: hours.overtimeRegularHours, rate: m.overtimeRegular },
    { name: "Overtime (Weekend)", figure: premium.overtimeWeekendPay, hours: hours.overtimeWeekendHours, rate: m.overtimeWeekend },
    { name: "Holiday Pay", figure: premium.holidayPay, hours: hours.holidayHours, rate: m.holiday },
    { name: "Holiday Overtime", figure: premium.holidayOvertimePay, hours: hours.holidayOvertimeHours, rate: m.holidayOvertime },
    { name: "Night Differential", figure: premium.nightDifferentialPay, hours: hours.nightHours, rate: m.nightDifferential },
    { name: "Paid Leave", figure: premium.paidLeavePay, hours: hours.paidLeaveHours, rate: undefined },
    { name: "Unpaid Leave Deduction", figure: premium.salaryDeductionForLeave, hours: hours.unpaidLeaveHours, rate: undefined, negative: true },
  ]
    .filter((i) => i.figure > 0)
    .map((i) => ({ name: i.name, hours: i.hours, ...(i.rate !== undefined ? { rate: i.rate } : {}), amount: "negative" in i ? -i.figure : i.figure }));

  const totalEmployerCosts = result.totalEmployerCosts;
  return {
    employee_id: id,
    employee_name: employee.name ?? "",
    payroll_run_id: period.runId,
    period_start: period.periodStart,
    period_end: period.periodEnd,
    pay_date: period.payDate,
    base_salary: salary,
    salary_type: salaryType,
    hourly_rate: roundCents(rate),
    hours_worked: roundCents(
      hours.regularHours + hours.overtimeRegularHours + hours.overtimeWeekendHours + hours.holidayHours + hours.holidayOvertimeHours,
    ),
    hours_breakdown: {
      regular: hours.regularHours,
      overtime_regular: hours.overtimeRegularHours,
      overtime_weekend: hours.overtimeWeekendHours,
      holiday: hours.holidayHours,
      holiday_overtime: hours.holidayOvertimeHours,
      night: hours.nightHours,
      weekend_regular: hours.weekendRegularHours,
      paid_leave: hours.paidLeaveHours,
      unpaid_leave: hours.unpaidLeaveHours,
      total_shifts: shifts.length,
      ...leave.days,
      deduction_items: compactMoney(result.deductions),
      employer_cost_items: compactMoney(result.employerCosts),
      premium_items: premiumItems.map((i) => ({ n: i.name, h: i.hours, ...("rate" in i ? { r: i.rate } : {}), a: i.amount })),
    },
    premium_pay_breakdown: premium,
    premium_pay_items: premiumItems,
    total_premium_pay: roundCents(totalPremium),
    additional_pay: earnings.total,
    earning_items: earnings.items,
    gross_salary: gross,
    taxable_income: result.taxableIncome,
    deductions: longMoney(result.deductions),
    total_deductions: result.totalDeductions,
    net_salary: result.netSalary,
    employer_costs: longMoney(result.employerCosts),
    total_employer_costs: totalEmployerCosts,
    // What the company pays for this person: the gross and its own costs.
    total_cost_to_company: roundCents(gross + totalEmployerCosts),
    currency: employee.salary_currency || employee.currency || "EUR",
    status: "draft",
    team_id: employee.team_id ?? null,
    department_id: employee.department_id ?? null,
  };
}

export type RunSummary = {
  total_employees: number;
  payslips_generated: number;
  payslips_approved: 0;
  payslips_paid: 0;
  total_gross_salary: number;
  total_deductions: number;
  total_net_salary: number;
  total_employer_costs: number;
  total_cost_to_company: number;
  currency: string;
};

type Stored = { gross_salary?: unknown; total_deductions?: unknown; net_salary?: unknown; total_employer_costs?: unknown; currency?: unknown };

// The run's currency: the one currency its payslips share, else the payroll
// settings' default, else EUR. The totals are plain sums; with several
// currencies the summary says so through its currency being the fallback.
export function runCurrencyOf(stored: readonly Stored[], settingsCurrency: string | null | undefined): string {
  const codes = new Set(stored.map((s) => String(s.currency ?? "")));
  if (codes.size === 1 && stored.length > 0) {
    const [only] = [...codes];
    if (only) return only;
  }
  return settingsCurrency && settingsCurrency.trim() ? settingsCurrency.trim() : "EUR";
}

export function runSummaryOf(totalEmployees: number, stored: readonly Stored[], currency: string): RunSummary {
  const sum = (field: keyof Stored) => stored.reduce((s, p) => s + numberOf(p[field]), 0);
  const gross = sum("gross_salary");
  const employer = sum("total_employer_costs");
  return {
    total_employees: totalEmployees,
    payslips_generated: stored.length,
    payslips_approved: 0,
    payslips_paid: 0,
    total_gross_salary: roundCents(gross),
    total_deductions: roundCents(sum("total_deductions")),
    total_net_salary: roundCents(sum("net_salary")),
    total_employer_costs: roundCents(employer),
    total_cost_to_company: roundCents(gross + employer),
    currency,
  };
}
