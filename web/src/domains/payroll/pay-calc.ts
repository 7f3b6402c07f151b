// The pay arithmetic of one payslip: the hourly rate, the premium pay the
// labour-law multipliers add, and the deductions and employer costs of the
// company's payroll components. Money is rounded to cents on whole cents
// (halves upward) so that binary fractions never round the wrong way. Pure.
import { numericOr } from "../../lib/finite-number";

export const STANDARD_MONTHLY_HOURS = 176;
export const STANDARD_DAILY_HOURS = 8;

export type PayMultipliers = {
  overtimeRegular: number;
  overtimeWeekend: number;
  holiday: number;
  holidayOvertime: number;
  nightDifferential: number;
};

export const DEFAULT_PAY_MULTIPLIERS: Readonly<PayMultipliers> = {
  overtimeRegular: 1.5,
  overtimeWeekend: 1.75,
  holiday: 2,
  holidayOvertime: 4,
  nightDifferential: 0.15,
};

const MULTIPLIER_FIELDS: Readonly<Record<keyof PayMultipliers, string>> = {
  overtimeRegular: "overtime_rate_regular",
  overtimeWeekend: "overtime_rate_weekend",
  holiday: "overtime_rate_holiday",
  holidayOvertime: "overtime_rate_holiday_overtime",
  nightDifferential: "night_differential_rate",
};

export type PeriodHours = {
  regularHours: number;
  overtimeRegularHours: number;
  overtimeWeekendHours: number;
  holidayHours: number;
  holidayOvertimeHours: number;
  nightHours: number;
  weekendRegularHours: number;
  paidLeaveHours: number;
  unpaidLeaveHours: number;
};

export type PremiumPayBreakdown = {
  regularPay: number;
  overtimeRegularPay: number;
  overtimeWeekendPay: number;
  holidayPay: number;
  holidayOvertimePay: number;
  nightDifferentialPay: number;
  weekendRegularPay: number;
  paidLeavePay: number;
  salaryDeductionForLeave: number;
};

export type DeductionLine = { name: string; code: string; amount: number; isPreTax: boolean; payer: "employee" | "employer" };

export type DeductionResult = {
  deductions: DeductionLine[];
  employerCosts: DeductionLine[];
  taxableIncome: number;
  totalDeductions: number;
  totalEmployerCosts: number;
  netSalary: number;
};

export function roundCents(value: number): number {
  if (!Number.isFinite(value)) return 0;
  // toPrecision first: 1.005 * 100 is 100.49999…, which must still give 1.01.
  return Math.floor(Number((value * 100).toPrecision(12)) + 0.5) / 100;
}

// One argument only: handed to `map`, it never takes the index for a fallback.
export const numberOf = (value: unknown): number => numericOr(value);

export function multipliersOf(record: Record<string, unknown> | null | undefined): PayMultipliers {
  if (!record) return { ...DEFAULT_PAY_MULTIPLIERS };
  const out = { ...DEFAULT_PAY_MULTIPLIERS };
  for (const key of Object.keys(MULTIPLIER_FIELDS) as (keyof PayMultipliers)[]) {
    const raw = record[MULTIPLIER_FIELDS[key]];
    if (raw !== undefined && raw !== null && raw !== "" && Number.isFinite(Number(raw))) out[key] = Number(raw);
  }
  return out;
}

export function hourlyRateOf(salaryType: string | null | undefined, amount: number): number {
  return salaryType === "perHour" ? amount : amount / STANDARD_MONTHLY_HOURS;
}

export function computePremiumPay(hours: PeriodHours, rate: number, m: PayMultipliers, fixedSalary: boolean): PremiumPayBreakdown {
  // A fixed salary already pays every hour once; only the part of a multiple
  // above 1 is extra. Other salary types are paid the whole multiple.
  const multiple = (x: number) => (fixedSalary ? x - 1 : x);
  return {
    regularPay: fixedSalary ? 0 : roundCents(rate * hours.regularHours),
    overtimeRegularPay: roundCents(multiple(m.overtimeRegular) * rate * hours.overtimeRegularHours),
    overtimeWeekendPay: roundCents(multiple(m.overtimeWeekend) * rate * hours.overtimeWeekendHours),
    holidayPay: roundCents(multiple(m.holiday) * rate * hours.holidayHours),
    holidayOvertimePay: roundCents(multiple(m.holidayOvertime) * rate * hours.holidayOvertimeHours),
    nightDifferentialPay: roundCents(m.nightDifferential * rate * hours.nightHours),
    weekendRegularPay: fixedSalary ? 0 : roundCents(rate * hours.weekendRegularHours),
    // A fixed monthly salary already pays the days of paid leave.
    paidLeavePay: fixedSalary ? 0 : roundCents(rate * hours.paidLeaveHours),
    salaryDeductionForLeave: fixedSalary ? roundCents(rate * hours.unpaidLeaveHours) : 0,
  };
}

export function totalPremiumOf(p: PremiumPayBreakdown): number {
  return (
    p.overtimeRegularPay + p.overtimeWeekendPay + p.holidayPay + p.holidayOvertimePay + p.nightDifferentialPay + p.weekendRegularPay + p.paidLeavePay
  );
}

export type PayrollComponentInput = Record<string, unknown>;

function baseWithin(gross: number, component: PayrollComponentInput): number {
  const floor = numberOf(component.min_base);
  const cap = numberOf(component.max_base);
  let base = gross;
  if (floor > 0 && base < floor) base = floor;
  if (cap > 0 && base > cap) base = cap;
  return base;
}

function text(value: unknown): string {
  return typeof value === "string" ? value : value === undefined || value === null ? "" : String(value);
}

function isFixed(c: PayrollComponentInput): boolean {
  return c.calculation_type === "fixed" && c.fixed_amount !== undefined && c.fixed_amount !== null && c.fixed_amount !== "";
}

function componentAmount(c: PayrollComponentInput, base: number, rate: number): number {
  if (isFixed(c)) return roundCents(numberOf(c.fixed_amount));
  return rate > 0 ? roundCents(base * rate) : 0;
}

export type EarningLine = { name: string; code: string; amount: number };

// The "earning" components: what they add to the pay before the deductions,
// a fixed amount or the employee rate of the base pay.
export function computeEarnings(pay: number, components: readonly PayrollComponentInput[]): { items: EarningLine[]; total: number } {
  const items: EarningLine[] = [];
  for (const c of components) {
    if (c.is_active === false || c.type !== "earning") continue;
    const amount = componentAmount(c, baseWithin(pay, c), numberOf(c.employee_rate));
    if (amount > 0) items.push({ name: text(c.name), code: text(c.code), amount });
  }
  return { items, total: roundCents(items.reduce((s, i) => s + i.amount, 0)) };
}

// Rates are fractions of the base here (0.1 takes a tenth); the stored
// percentages are turned into fractions where the components are read.
export function computeDeductions(gross: number, components: readonly PayrollComponentInput[]): DeductionResult {
  const active = components
    .filter((c) => c.is_active !== false)
    .map((c, at) => ({ c, at }))
    .sort((a, b) => numberOf(a.c.calculation_order) - numberOf(b.c.calculation_order) || a.at - b.at)
    .map(({ c }) => c);
  let taxable = gross;
  const deductions: DeductionLine[] = [];
  const employerCosts: DeductionLine[] = [];

  const apply = (c: PayrollComponentInput, base: number, preTax: boolean) => {
    const employeeRate = numberOf(c.employee_rate);
    const employerRate = numberOf(c.employer_rate);
    const employeeAmount = componentAmount(c, base, employeeRate);
    const employerAmount = employerRate > 0 ? roundCents(base * employerRate) : 0;
    const payer = c.payer;
    const line = { name: text(c.name), code: text(c.code), isPreTax: preTax };
    if (employeeAmount > 0 && (payer === "employee" || payer === "both")) {
      deductions.push({ ...line, amount: employeeAmount, payer: "employee" });
      if (preTax) taxable -= employeeAmount;
    }
    if (employerAmount > 0 && (payer === "employer" || payer === "both")) {
      employerCosts.push({ ...line, amount: employerAmount, payer: "employer" });
    }
  };

  // Earnings were added to the gross already; a benefit is the employer's.
  const reducing = active.filter((c) => c.type !== "earning" && c.type !== "benefit");
  for (const c of reducing) if (c.is_pre_tax === true) apply(c, baseWithin(gross, c), true);
  const taxableAfterPreTax = taxable;
  for (const c of reducing) {
    if (c.is_pre_tax === true) continue;
    apply(c, c.type === "tax" ? taxableAfterPreTax : baseWithin(gross, c), false);
  }
  for (const c of active) {
    if (c.type !== "benefit") continue;
    const amount = componentAmount(c, baseWithin(gross, c), numberOf(c.employer_rate) || numberOf(c.employee_rate));
    if (amount > 0) employerCosts.push({ name: text(c.name), code: text(c.code), isPreTax: c.is_pre_tax === true, amount, payer: "employer" });
  }
  const totalDeductions = roundCents(deductions.reduce((s, d) => s + d.amount, 0));
  return {
    deductions,
    employerCosts,
    taxableIncome: roundCents(taxable),
    totalDeductions,
    totalEmployerCosts: roundCents(employerCosts.reduce((s, d) => s + d.amount, 0)),
    netSalary: roundCents(gross - totalDeductions),
  };
}
