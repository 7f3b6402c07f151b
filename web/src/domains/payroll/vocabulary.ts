// What the payroll tabs share: who is paid, which payslips fall in a month,
// the currency a payslip is shown in, initials, and the colours. Pure.
import type { Department, Employee } from "../../api/records/people";
import type { Payslip } from "../../api/records/time";
import { normalizeCurrency, sumByCurrency, type CurrencyTotals } from "../../lib/money-format";
import type { CurrencyCode } from "../../lib/money-currency";
import { inMonth } from "./dates";
import { numberOf } from "./pay-calc";

export type PayrollEmployee = Employee & {
  salary_amount?: number;
  base_salary?: number;
  salary_type?: string;
  salary_currency?: string;
  currency?: string;
};

export type PayslipRecord = Payslip & Record<string, unknown>;

export function idOf(record: { id?: unknown; _id?: unknown } | null | undefined): string {
  const id = record?.id ?? record?._id;
  return id === undefined || id === null ? "" : String(id);
}

export function dismissedDepartmentIds(departments: readonly Department[]): Set<string> {
  return new Set(departments.filter((d) => d.system_type === "dismissed").map(idOf));
}

export function eligibleEmployees<E extends Employee>(employees: readonly E[], departments: readonly Department[]): E[] {
  const dismissed = dismissedDepartmentIds(departments);
  return employees.filter(
    (e) =>
      e.status?.is_active !== false &&
      e.kind !== "ai" &&
      !(e.department_id !== undefined && e.department_id !== null && dismissed.has(String(e.department_id))),
  );
}

export function activeDepartments(departments: readonly Department[]): Department[] {
  return departments.filter((d) => d.system_type !== "dismissed");
}

export function monthsPayslips<P extends Payslip>(payslips: readonly P[], year: number, month: number): P[] {
  return payslips.filter((p) => inMonth(p.period_start, year, month));
}

// The payslip's own currency first: an employee's later change of salary
// currency must not relabel old payslips.
export function payslipCurrency(slip: Payslip | null | undefined, employee?: PayrollEmployee | null): CurrencyCode {
  const own = (slip as { currency?: string } | null | undefined)?.currency || slip?.salary_currency;
  return normalizeCurrency(own || employee?.salary_currency || employee?.currency);
}

export function employeeCurrency(employee: PayrollEmployee | null | undefined): CurrencyCode {
  return normalizeCurrency(employee?.salary_currency || employee?.currency);
}

export function amountOf(slip: unknown, field: string): number {
  return slip && typeof slip === "object" ? numberOf((slip as Record<string, unknown>)[field]) : 0;
}

export function sumField<P extends Payslip>(slips: readonly P[], field: string): number {
  return slips.reduce((s, p) => s + amountOf(p, field), 0);
}

export function sumFieldByCurrency<P extends Payslip>(
  slips: readonly P[],
  field: string | ((p: P) => number),
  currencyOf: (p: P) => string,
): CurrencyTotals {
  return sumByCurrency(slips, (p) => (typeof field === "string" ? amountOf(p, field) : field(p)), currencyOf);
}

export { firstLastInitials as initialsOf } from "../../lib/name-initials";

export const PAYROLL_CHART_COLORS = {
  base: "var(--color-productive)",
  premium: "var(--color-overtime)",
  deductions: "var(--color-break)",
  net: "var(--color-sage)",
} as const;

export const PAYSLIP_STATUS_COLORS: Readonly<Record<string, string>> = {
  draft: "var(--color-slate)",
  approved: "var(--color-sage)",
  paid: "var(--color-productive)",
  cancelled: "var(--color-break)",
};

export const COMPANY_PAYSLIP_STATUS_COLORS: Readonly<Record<string, string>> = {
  draft: "var(--color-slate)",
  approved: "var(--color-sage)",
  paid: "var(--color-productive)",
  pending: "var(--color-idle)",
};

export function thousandsTick(value: number, decimals: 0 | 1 = 0): string {
  return `${(value / 1000).toFixed(decimals)}k`;
}
