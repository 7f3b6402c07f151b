// The payroll run's statuses as the payslips tab drives them, the new run's
// period and name, and the checks before a run is created. Pure.
import { format } from "date-fns";

import type { PayrollRun } from "../../../api/records/time";
import { monthBounds } from "../../../domains/payroll/dates";
import { numberOf } from "../../../domains/payroll/pay-calc";
import { idOf } from "../../../domains/payroll/vocabulary";

export const PAYROLL_RUN_STATUS_COLORS: Readonly<Record<string, string>> = {
  draft: "var(--color-slate)",
  processing: "var(--color-idle)",
  approved: "var(--color-dusty)",
  paid: "var(--color-productive)",
  cancelled: "var(--color-break)",
};

export type RunAction = { labelKey: string; next: string; gate: "advance" | "finalize" };

export const PAYROLL_RUN_NEXT_ACTIONS: Readonly<Record<string, RunAction>> = {
  draft: { labelKey: "actionApprove", next: "approved", gate: "advance" },
  processing: { labelKey: "actionApprove", next: "approved", gate: "advance" },
  approved: { labelKey: "actionMarkAsPaid", next: "paid", gate: "finalize" },
};

export const runStatusOf = (run: PayrollRun) => String(run.status ?? "");
export const isClosedRun = (run: PayrollRun) => runStatusOf(run) === "paid" || runStatusOf(run) === "cancelled";

export type NewRun = { name: string; period_start: string; period_end: string; pay_date: string; status: "draft" };

export function newRunOf(year: number, month: number, monthName: (date: Date) => string = (d) => format(d, "MMMM yyyy")): NewRun {
  const { start, end } = monthBounds(year, month);
  return { name: monthName(new Date(year, month, 1)), period_start: start, period_end: end, pay_date: end, status: "draft" };
}

// A run other than a cancelled one that covers any day of the period.
export function coveringRun(runs: readonly PayrollRun[], start: string, end: string): PayrollRun | undefined {
  return runs.find((r) => {
    if (runStatusOf(r) === "cancelled") return false;
    const from = String(r.period_start ?? "").slice(0, 10);
    const to = String(r.period_end ?? "").slice(0, 10);
    return from !== "" && from <= end && (to === "" ? from >= start : to >= start);
  });
}

// A draft run whose generation stopped part way: fewer payslips stored than
// employees it was for, or no summary at all.
export function unfinishedRun(run: PayrollRun, heldPayslips: number, eligible: number): boolean {
  if (runStatusOf(run) !== "draft") return false;
  const summary = run.summary as Record<string, unknown> | undefined;
  const wanted = summary ? numberOf(summary.total_employees) : eligible;
  return !summary || heldPayslips < wanted;
}

export const sortRunsNewestFirst = (runs: readonly PayrollRun[]) =>
  [...runs].sort((a, b) => String(b.period_start ?? "").localeCompare(String(a.period_start ?? "")) || idOf(a).localeCompare(idOf(b)));
