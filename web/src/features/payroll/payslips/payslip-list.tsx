// The payslip list of the payslips tab: run and status filters, one row per
// payslip in its own currency with its breakdown unfolding below, and a
// totals row summed per currency.
import { format } from "date-fns";
import { Activity, CalendarDays, ChevronDown, ChevronUp, FileText } from "lucide-react";
import { Fragment, useState } from "react";
import { useTranslation } from "react-i18next";

import type { PayrollRun } from "../../../api/records/time";
import { localDateOf } from "../../../domains/payroll/dates";
import { PayChip } from "../../../domains/payroll/pay-chip";
import { PayslipBreakdownPanel } from "../../../domains/payroll/payslip-breakdown-panel";
import { PAYSLIP_STATUS_COLORS, amountOf, idOf, sumField, sumFieldByCurrency, type PayslipRecord } from "../../../domains/payroll/vocabulary";
import { dateLocale } from "../../../lib/date-locale";
import { formatCurrencyTotals, formatMoney } from "../../../lib/money-format";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { FilterDropdown } from "../../../ui/selects/filter-dropdown";
import { EmployeePayHeader } from "../employee-pay-rows";
import { PAYROLL_RUN_STATUS_COLORS, runStatusOf } from "./run-rules";

export const PAYSLIP_STATUS_FILTERS = [
  { value: "all", labelKey: "allStatuses" },
  { value: "draft", labelKey: "slipStatusDraft" },
  { value: "approved", labelKey: "slipStatusApproved" },
  { value: "paid", labelKey: "slipStatusPaid" },
  { value: "cancelled", labelKey: "slipStatusCancelled" },
] as const;

export function filterPayslips(slips: readonly PayslipRecord[], runId: string, status: string): PayslipRecord[] {
  return slips
    .filter((p) => (status === "all" || (p.status ?? "") === status) && (runId === "all" || String(p.payroll_run_id ?? "") === runId))
    .sort((a, b) => String(b.created_at ?? "").localeCompare(String(a.created_at ?? "")));
}

const COLS = "grid grid-cols-[minmax(160px,1fr)_90px_90px_100px_100px_100px_80px_36px] items-center gap-2 px-3";
const RED = "#B56B5B";
const GREEN = "#6B9A6E";

export type PayslipListProps = {
  rows: readonly PayslipRecord[];
  runs: readonly PayrollRun[];
  runFilter: string;
  statusFilter: string;
  onRunFilter: (v: string) => void;
  onStatusFilter: (v: string) => void;
  currencyOf: (p: PayslipRecord) => string;
};

export function PayslipList({ rows, runs, runFilter, statusFilter, onRunFilter, onStatusFilter, currencyOf }: PayslipListProps) {
  const { t } = useTranslation("payroll");
  const [openId, setOpenId] = useState<string | null>(null);
  const locale = dateLocale();
  const runLabel = (r: PayrollRun) => {
    const start = localDateOf(String(r.period_start ?? ""));
    return `${String(r.name ?? "") || (start ? format(start, "MMM yyyy", { locale }) : "")} — ${runStatusOf(r)}`;
  };
  const totals = (field: string) => formatCurrencyTotals(sumFieldByCurrency(rows, field, currencyOf));
  return (
    <div className="space-y-2">
      <div className="flex flex-wrap items-center gap-2">
        <FilterDropdown
          icon={CalendarDays}
          minWidth={200}
          value={runFilter}
          onChange={onRunFilter}
          ariaLabel={t("allPayrollRuns")}
          options={[{ value: "all", label: t("allPayrollRuns") }, ...runs.map((r) => ({ value: idOf(r), label: runLabel(r), dotColor: PAYROLL_RUN_STATUS_COLORS[runStatusOf(r)] ?? "var(--color-slate)" }))]}
        />
        <FilterDropdown icon={Activity} value={statusFilter} onChange={onStatusFilter} ariaLabel={t("allStatuses")} options={PAYSLIP_STATUS_FILTERS.map((f) => ({ value: f.value, label: t(f.labelKey) }))} />
        <span className="ml-auto text-sm text-muted-foreground" data-testid="payslips-count">
          {t("payslipsCount", { count: rows.length })}
        </span>
      </div>
      {rows.length === 0 ? (
        <EmptyState icon={FileText} title={t("noPayslips")} description={t("noPayslipsMatchFilters")} />
      ) : (
        <div className="overflow-x-auto rounded-lg border border-border">
          <div className="min-w-[800px]">
            <EmployeePayHeader className={COLS} trailing />
            {rows.map((p) => {
              const id = idOf(p);
              const cur = currencyOf(p);
              const open = openId === id;
              const status = p.status || "draft";
              return (
                <Fragment key={id}>
                  <button type="button" className={`${COLS} w-full border-t border-border py-2 text-left text-sm hover:bg-muted/50`} aria-expanded={open} data-testid="payslip-row" onClick={() => setOpenId(open ? null : id)}>
                    <span className="truncate">{p.employee_name || String(p.employee_id ?? "")}</span>
                    <span className="tabular-nums">{formatMoney(amountOf(p, "base_salary"), cur)}</span>
                    <span className="tabular-nums">{amountOf(p, "total_premium_pay") > 0 ? formatMoney(amountOf(p, "total_premium_pay"), cur) : "—"}</span>
                    <span className="tabular-nums">{formatMoney(amountOf(p, "gross_salary"), cur)}</span>
                    <span className="tabular-nums" style={{ color: RED }}>
                      {amountOf(p, "total_deductions") > 0 ? `-${formatMoney(amountOf(p, "total_deductions"), cur)}` : "—"}
                    </span>
                    <span className="font-semibold tabular-nums" style={{ color: GREEN }}>
                      {formatMoney(amountOf(p, "net_salary"), cur)}
                    </span>
                    <span>
                      <PayChip status={status} color={PAYSLIP_STATUS_COLORS[status] ?? "var(--color-slate)"} />
                    </span>
                    {open ? <ChevronUp className="size-4" aria-hidden="true" /> : <ChevronDown className="size-4" aria-hidden="true" />}
                  </button>
                  {open ? <PayslipBreakdownPanel slip={p} /> : null}
                </Fragment>
              );
            })}
            <div className={`${COLS} sticky bottom-0 border-t border-border bg-muted py-2 text-sm font-semibold`} data-testid="payslips-totals">
              <span>
                {t("totalLabel")} · {rows.length}
              </span>
              <span className="tabular-nums">{totals("base_salary")}</span>
              <span className="tabular-nums">{sumField(rows, "total_premium_pay") > 0 ? totals("total_premium_pay") : "—"}</span>
              <span className="tabular-nums">{totals("gross_salary")}</span>
              <span className="tabular-nums" style={{ color: RED }}>
                {sumField(rows, "total_deductions") > 0 ? `-${totals("total_deductions")}` : "—"}
              </span>
              <span className="tabular-nums" style={{ color: GREEN }}>
                {totals("net_salary")}
              </span>
              <span />
              <span />
            </div>
          </div>
        </div>
      )}
    </div>
  );
}
