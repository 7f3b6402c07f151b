// `DepartmentBreakdownTab`: one sortable row per active department with the
// month's pay rolled up, its comparison chart and its export.
import { format } from "date-fns";
import { Building2, TrendingDown, TrendingUp } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { departmentRollups, slipFigures, type PayrollUnitRollup } from "../../../domains/payroll/rollups";
import { useDisplayCurrency } from "../../../domains/company/display-currency-hooks";
import { dateLocale } from "../../../lib/date-locale";
import { formatCurrencyTotals, formatMoney } from "../../../lib/money-format";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { PayBarsChart } from "../my-payroll/pay-bars-chart";
import type { OnExportConfigReady } from "../payroll-page";
import { UnitStats } from "../unit-stats";
import { usePayrollMonth } from "../use-payroll-month";

type SortKey = "name" | "headcount" | "baseSalary" | "premiumPay" | "totalGross" | "totalDeductions" | "totalNet" | "avgSalary";
const COLS = "grid grid-cols-[minmax(160px,1fr)_70px_repeat(6,95px)] items-center gap-2 px-3";

export function sortRollups(rows: readonly PayrollUnitRollup[], key: SortKey, dir: "asc" | "desc", compare: (a: string, b: string) => number): PayrollUnitRollup[] {
  const sign = dir === "asc" ? 1 : -1;
  return [...rows].sort((a, b) => sign * (key === "name" ? compare(a.name, b.name) : a[key] - b[key]));
}

export function DepartmentBreakdownTab({ month, year, onExportConfigReady }: { month: number; year: number; onExportConfigReady: OnExportConfigReady }) {
  const { t, i18n } = useTranslation("payroll");
  const data = usePayrollMonth(year, month);
  const display = useDisplayCurrency();
  const [sort, setSort] = useState<{ key: SortKey; dir: "asc" | "desc" }>({ key: "totalGross", dir: "desc" });
  const collator = useMemo(() => new Intl.Collator(i18n.language), [i18n.language]);
  const rollups = useMemo(() => departmentRollups(data.active, data.eligible, data.monthSlips), [data.active, data.eligible, data.monthSlips]);
  const rows = useMemo(() => sortRollups(rollups, sort.key, sort.dir, collator.compare), [rollups, sort, collator]);

  useEffect(() => {
    const money = (v: unknown) => formatMoney(Number(v) || 0, display);
    onExportConfigReady({
      data: rows.map((r) => ({ name: r.name, headcount: r.headcount, totalGross: r.totalGross, totalDeductions: r.totalDeductions, totalNet: r.totalNet })),
      sections: [
        { key: "department", label: "Department", columns: [{ key: "name", header: "Department" }, { key: "headcount", header: "Employees", format: (v) => String(v) }] },
        { key: "financial", label: "Financial", columns: [{ key: "totalGross", header: t("totalGrossLabel"), format: money }, { key: "totalDeductions", header: t("totalDeductionsLabel"), format: money }, { key: "totalNet", header: t("totalNetLabel"), format: money }] },
      ],
      filename: `department-breakdown-${year}-${String(month + 1).padStart(2, "0")}`,
      pdfTitle: "Department Breakdown",
      pdfSubtitle: format(new Date(year, month, 1), "MMMM yyyy", { locale: dateLocale() }),
    });
  }, [rows, display, t, year, month, onExportConfigReady]);
  useEffect(() => () => onExportConfigReady(undefined), [onExportConfigReady]);

  if (data.loading) return <LoadingState message={t("loadingDeptBreakdown")} />;
  if (rows.length === 0) return <EmptyState icon={Building2} title={t("noDepartments")} description={t("noDepartmentData")} />;

  const all = slipFigures(data.monthSlips, data.employeeById);
  const sumRows = (f: (r: PayrollUnitRollup) => number) => rows.reduce((s, r) => s + f(r), 0);
  const heads = sumRows((r) => r.headcount);
  const header = (key: SortKey, label: string) => (
    <button type="button" className="flex items-center gap-1 text-left" onClick={() => setSort((s) => (s.key === key ? { key, dir: s.dir === "asc" ? "desc" : "asc" } : { key, dir: "desc" }))}>
      {label}
      {sort.key === key ? sort.dir === "asc" ? <TrendingUp className="size-3" aria-hidden="true" /> : <TrendingDown className="size-3" aria-hidden="true" /> : null}
    </button>
  );
  return (
    <div className="space-y-4">
      <UnitStats rows={rows} kind="departments" currency={display} tour="payroll-dept-stats" />
      <section className="rounded-lg border border-border bg-card p-4">
        <h2 className="mb-2 font-semibold">{t("departmentComparisonLabel")}</h2>
        <PayBarsChart data={rows.map((r) => ({ label: r.name, base: r.baseSalary, premium: r.premiumPay, deductions: r.totalDeductions, net: r.totalNet }))} currency={display} height={300} barSize={32} decimals={0} />
      </section>
      <div className="max-h-[calc(100vh-280px)] overflow-auto rounded-lg border border-border" data-tour="payroll-dept-table">
        <div className="min-w-[860px] text-sm">
          <div className={`${COLS} sticky top-0 bg-muted py-2 text-xs font-medium text-muted-foreground`}>
            {header("name", t("colDepartment"))}
            {header("headcount", t("colCount"))}
            {header("baseSalary", t("colBase"))}
            {header("premiumPay", t("colPremium"))}
            {header("totalGross", t("colGross"))}
            {header("totalDeductions", t("colDeductions"))}
            {header("totalNet", t("colNetPay"))}
            {header("avgSalary", t("colAvgSalary"))}
          </div>
          {rows.map((r) => (
            <div key={r.id} className={`${COLS} border-t border-border py-2`} data-testid="dept-row">
              <span className="truncate font-medium">{r.name}</span>
              <span>{r.headcount}</span>
              <span className="tabular-nums">{formatCurrencyTotals(r.baseByCur)}</span>
              <span className="tabular-nums" style={r.premiumPay > 0 ? { color: "var(--color-overtime)" } : undefined}>{r.premiumPay > 0 ? formatCurrencyTotals(r.premiumByCur) : "—"}</span>
              <span className="tabular-nums">{formatCurrencyTotals(r.grossByCur)}</span>
              <span className="tabular-nums" style={{ color: "var(--color-break)" }}>{r.totalDeductions > 0 ? `-${formatCurrencyTotals(r.deductionsByCur)}` : "—"}</span>
              <span className="tabular-nums" style={{ color: "var(--color-sage)" }}>{formatCurrencyTotals(r.netByCur)}</span>
              <span className="tabular-nums">{formatMoney(r.avgSalary, display)}</span>
            </div>
          ))}
          <div className={`${COLS} sticky bottom-0 border-t border-border bg-muted py-2 font-semibold`}>
            <span>{t("totalLabel")}</span>
            <span>{heads}</span>
            <span className="tabular-nums">{formatCurrencyTotals(all.baseByCur)}</span>
            <span className="tabular-nums">{sumRows((r) => r.premiumPay) > 0 ? formatCurrencyTotals(all.premiumByCur) : "—"}</span>
            <span className="tabular-nums">{formatCurrencyTotals(all.grossByCur)}</span>
            <span className="tabular-nums">{sumRows((r) => r.totalDeductions) > 0 ? `-${formatCurrencyTotals(all.deductionsByCur)}` : "—"}</span>
            <span className="tabular-nums">{formatCurrencyTotals(all.netByCur)}</span>
            <span className="tabular-nums">{formatMoney(heads > 0 ? Math.round(sumRows((r) => r.totalGross) / heads) : 0, display)}</span>
          </div>
        </div>
      </div>
    </div>
  );
}
