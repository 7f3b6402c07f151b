// The month's payslips rolled up per department or team (`PayrollUnitRollup`)
// and the company's month figures. Plain sums add every currency as numbers
// and drive sorting, charts and stat cards; the per-currency sums are what
// tables show. Pure.
import type { Department, Team } from "../../api/records/people";
import { sumByCurrency, type CurrencyTotals } from "../../lib/money-format";
import { amountOf, idOf, payslipCurrency, type PayrollEmployee, type PayslipRecord } from "./vocabulary";

export type PayrollUnitRollup = {
  id: string;
  name: string;
  departmentId?: string;
  department?: string;
  headcount: number;
  totalGross: number;
  premiumPay: number;
  baseSalary: number;
  totalDeductions: number;
  totalNet: number;
  avgSalary: number;
  baseByCur: CurrencyTotals;
  premiumByCur: CurrencyTotals;
  grossByCur: CurrencyTotals;
  deductionsByCur: CurrencyTotals;
  netByCur: CurrencyTotals;
};

const premiumOf = (p: PayslipRecord) => amountOf(p, "total_premium_pay") + amountOf(p, "additional_pay");

export function slipFigures(slips: readonly PayslipRecord[], employeeById: ReadonlyMap<string, PayrollEmployee>) {
  const cur = (p: PayslipRecord) => payslipCurrency(p, employeeById.get(String(p.employee_id ?? "")));
  const sum = (f: (p: PayslipRecord) => number) => slips.reduce((s, p) => s + f(p), 0);
  const totalGross = sum((p) => amountOf(p, "gross_salary"));
  const premiumPay = sum(premiumOf);
  return {
    totalGross,
    premiumPay,
    baseSalary: totalGross - premiumPay > 0 ? totalGross - premiumPay : totalGross,
    totalDeductions: sum((p) => amountOf(p, "total_deductions")),
    totalNet: sum((p) => amountOf(p, "net_salary")),
    baseByCur: sumByCurrency(slips, (p) => Math.max(0, amountOf(p, "gross_salary") - premiumOf(p)), cur),
    premiumByCur: sumByCurrency(slips, premiumOf, cur),
    grossByCur: sumByCurrency(slips, (p) => amountOf(p, "gross_salary"), cur),
    deductionsByCur: sumByCurrency(slips, (p) => amountOf(p, "total_deductions"), cur),
    netByCur: sumByCurrency(slips, (p) => amountOf(p, "net_salary"), cur),
  };
}

export function rollupOf(
  unit: { id: string; name: string },
  employees: readonly PayrollEmployee[],
  monthSlips: readonly PayslipRecord[],
  employeeById: ReadonlyMap<string, PayrollEmployee>,
): PayrollUnitRollup {
  const ids = new Set(employees.map(idOf));
  const slips = monthSlips.filter((p) => ids.has(String(p.employee_id ?? "")));
  const figures = slipFigures(slips, employeeById);
  const headcount = employees.length;
  return { ...unit, headcount, ...figures, avgSalary: headcount > 0 ? Math.round(figures.totalGross / headcount) : 0 };
}

export function departmentRollups(
  departments: readonly Department[],
  eligible: readonly PayrollEmployee[],
  monthSlips: readonly PayslipRecord[],
): PayrollUnitRollup[] {
  const byId = new Map(eligible.map((e) => [idOf(e), e]));
  return departments.map((d) =>
    rollupOf({ id: idOf(d), name: d.name ?? "" }, eligible.filter((e) => String(e.department_id ?? "") === idOf(d)), monthSlips, byId),
  );
}

export function teamRollups(
  teams: readonly Team[],
  departments: readonly Department[],
  dismissed: ReadonlySet<string>,
  eligible: readonly PayrollEmployee[],
  monthSlips: readonly PayslipRecord[],
): PayrollUnitRollup[] {
  const byId = new Map(eligible.map((e) => [idOf(e), e]));
  const active = new Map(departments.filter((d) => !dismissed.has(idOf(d))).map((d) => [idOf(d), d.name ?? ""]));
  return teams
    .filter((t) => !(t.department_id !== undefined && t.department_id !== null && dismissed.has(String(t.department_id))))
    .map((t) => {
      const departmentId = t.department_id === undefined || t.department_id === null ? "" : String(t.department_id);
      return {
        ...rollupOf({ id: idOf(t), name: t.name ?? "" }, eligible.filter((e) => String(e.team_id ?? "") === idOf(t)), monthSlips, byId),
        departmentId,
        department: active.get(departmentId) ?? "—",
      };
    });
}

// The first row with the greatest (or, among staffed rows, the smallest) gross.
export function highestAndLowest(rows: readonly PayrollUnitRollup[]): { highest: PayrollUnitRollup | null; lowest: PayrollUnitRollup | null } {
  let highest: PayrollUnitRollup | null = null;
  let lowest: PayrollUnitRollup | null = null;
  for (const row of rows) {
    if (!highest || row.totalGross > highest.totalGross) highest = row;
    if (row.headcount > 0 && (!lowest || row.totalGross < lowest.totalGross)) lowest = row;
  }
  return { highest, lowest };
}

export function addTotals(into: CurrencyTotals, more: CurrencyTotals): CurrencyTotals {
  const out = new Map(into);
  for (const [code, value] of more) out.set(code, (out.get(code) ?? 0) + value);
  return out;
}
