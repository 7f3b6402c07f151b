// The figures of the my-payroll tab: the month's payslip, the salary lines
// and the last twelve months. Pure.
import { addMonths, format, startOfMonth } from "date-fns";

import { inMonth } from "../../../domains/payroll/dates";
import { STANDARD_MONTHLY_HOURS, numberOf, roundCents } from "../../../domains/payroll/pay-calc";
import { amountOf, type PayrollEmployee, type PayslipRecord } from "../../../domains/payroll/vocabulary";

const order = (p: PayslipRecord) => String(p.period_start ?? p.created_at ?? "");

// Newest first by period (else creation); equal ones keep the service's order.
export function monthsPayslip(slips: readonly PayslipRecord[], year: number, month: number): PayslipRecord | null {
  const sorted = slips.map((p, at) => ({ p, at })).sort((a, b) => order(b.p).localeCompare(order(a.p)) || a.at - b.at);
  return sorted.find(({ p }) => inMonth(p.period_start, year, month))?.p ?? null;
}

export function salaryLines(slip: PayslipRecord | null, employee: PayrollEmployee) {
  const base = slip && slip.base_salary !== undefined && slip.base_salary !== null ? numberOf(slip.base_salary) : numberOf(employee.base_salary ?? employee.salary_amount ?? 0);
  const stored = slip ? (slip as Record<string, unknown>).hourly_rate : undefined;
  const hourly = stored !== undefined && stored !== null ? numberOf(stored) : base > 0 ? base / STANDARD_MONTHLY_HOURS : 0;
  return {
    base,
    hourly: roundCents(hourly),
    gross: amountOf(slip, "gross_salary"),
    deductions: amountOf(slip, "total_deductions"),
    net: amountOf(slip, "net_salary"),
    premium: amountOf(slip, "total_premium_pay"),
    additional: amountOf(slip, "additional_pay"),
    hoursWorked: amountOf(slip, "hours_worked"),
  };
}

export type MonthBar = { label: string; base: number; premium: number; deductions: number; net: number };

export function lastTwelveMonths(slips: readonly PayslipRecord[], today: Date, label: (d: Date) => string = (d) => format(d, "MMM yy")): MonthBar[] {
  const first = startOfMonth(addMonths(today, -11));
  return Array.from({ length: 12 }, (_, i) => {
    const month = addMonths(first, i);
    const of = slips.filter((p) => inMonth(p.period_start, month.getFullYear(), month.getMonth()));
    const sum = (f: (p: PayslipRecord) => number) => of.reduce((s, p) => s + f(p), 0);
    const premium = sum((p) => amountOf(p, "total_premium_pay") + amountOf(p, "additional_pay"));
    const gross = sum((p) => amountOf(p, "gross_salary"));
    return { label: label(month), premium, base: gross - premium > 0 ? gross - premium : 0, deductions: sum((p) => amountOf(p, "total_deductions")), net: sum((p) => amountOf(p, "net_salary")) };
  });
}
