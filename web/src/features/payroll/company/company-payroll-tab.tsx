// `CompanyPayrollTab`: what the company pays in the month: four figures,
// the month's cost split, the last six months, and every eligible employee by
// department and team, each payslip opening its breakdown. Amounts of several
// currencies are never added together: the figures are per currency, and the
// charts draw the payslips of the display currency.
import { addMonths, format, startOfMonth } from "date-fns";
import { ChevronDown, DollarSign, Minus, TrendingUp, Users } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useDisplayCurrency } from "../../../domains/company/display-currency-hooks";
import { inMonth } from "../../../domains/payroll/dates";
import { PayslipBreakdownDialog } from "../../../domains/payroll/payslip-breakdown-dialog";
import { amountOf, idOf, initialsOf, payslipCurrency, sumField, sumFieldByCurrency, type PayslipRecord } from "../../../domains/payroll/vocabulary";
import { dateLocale } from "../../../lib/date-locale";
import { formatCurrencyTotals, formatMoney, sumByCurrency } from "../../../lib/money-format";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import { EmployeePayHeader, EmployeePayRow, type EmployeePay } from "../employee-pay-rows";
import { PayBarsChart } from "../my-payroll/pay-bars-chart";
import type { OnExportConfigReady } from "../payroll-page";
import { usePayrollMonth } from "../use-payroll-month";
import { companyGroups } from "./company-groups";
import { costSplit } from "./cost-split";
import { CostSplitPie } from "./cost-split-pie";

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;
// The trend's six months end with the current month, whatever month is chosen.
const sixMonthsBack = () => startOfMonth(addMonths(new Date(), -5));
const inRange = (p: PayslipRecord, from: Date) => String(p.period_start ?? "").slice(0, 10) >= format(from, "yyyy-MM-dd");

export function CompanyPayrollTab({ month, year, onExportConfigReady }: { month: number; year: number; onExportConfigReady: OnExportConfigReady }) {
  const { t, i18n } = useTranslation("payroll");
  const data = usePayrollMonth(year, month);
  const display = useDisplayCurrency();
  const locale = dateLocale();
  const [open, setOpen] = useState<ReadonlySet<string>>(new Set());
  const [opened, setOpened] = useState<{ id: string; name: string; last: PayslipRecord } | null>(null);
  const collator = useMemo(() => new Intl.Collator(i18n.language), [i18n.language]);
  const departments = useMemo(
    () => companyGroups(data.active, data.teams, data.eligible, data.monthSlips, collator.compare),
    [data.active, data.teams, data.eligible, data.monthSlips, collator],
  );
  const slipCurrency = useMemo(() => {
    const byId = new Map(data.eligible.map((e) => [idOf(e), e]));
    return (p: PayslipRecord) => payslipCurrency(p, byId.get(String(p.employee_id ?? "")));
  }, [data.eligible]);
  const charted = useMemo(() => data.slips.filter((p) => slipCurrency(p) === display), [data.slips, slipCurrency, display]);
  const otherCurrencies = data.slips.some((p) => slipCurrency(p) !== display && inRange(p, sixMonthsBack()));
  const trend = useMemo(() => {
    const first = sixMonthsBack();
    return Array.from({ length: 6 }, (_, i) => {
      const m = addMonths(first, i);
      const of = charted.filter((p) => inMonth(p.period_start, m.getFullYear(), m.getMonth()));
      const premium = of.reduce((s, p) => s + amountOf(p, "total_premium_pay") + amountOf(p, "additional_pay"), 0);
      const gross = sumField(of, "gross_salary");
      return { label: format(m, "MMM yyyy", { locale }), premium, base: gross - premium > 0 ? gross - premium : 0, deductions: sumField(of, "total_deductions"), net: sumField(of, "net_salary") };
    });
  }, [charted, locale]);

  useEffect(() => {
    const money = (v: unknown) => formatMoney(Number(v) || 0, display);
    const rows = departments.flatMap((d) =>
      d.groups.flatMap((g) =>
        g.employees.map(({ employee, slip }) => ({
          employee: employee.name ?? "",
          department: d.department.name ?? "",
          team: g.team?.name ?? "—",
          grossSalary: amountOf(slip, "gross_salary"),
          totalDeductions: amountOf(slip, "total_deductions"),
          netSalary: amountOf(slip, "net_salary"),
        })),
      ),
    );
    onExportConfigReady({
      data: rows,
      sections: [
        { key: "employee", label: t("employeeHeader"), columns: [{ key: "employee", header: t("employeeHeader") }, { key: "department", header: t("departmentHeader") }, { key: "team", header: t("teamHeader") }] },
        { key: "compensation", label: t("compensationSection"), columns: [{ key: "grossSalary", header: t("grossSalary"), format: money }, { key: "totalDeductions", header: t("totalDeductions"), format: money }, { key: "netSalary", header: t("netSalary"), format: money }] },
      ],
      filename: `company-payroll-${year}-${String(month + 1).padStart(2, "0")}`,
      pdfTitle: t("companyPayrollTitle"),
      pdfSubtitle: format(new Date(year, month, 1), "MMMM yyyy", { locale: dateLocale() }),
    });
  }, [departments, display, t, year, month, onExportConfigReady]);
  useEffect(() => () => onExportConfigReady(undefined), [onExportConfigReady]);

  if (data.loading) return <LoadingState message={t("loadingPayrollData")} />;
  const month$ = data.monthSlips;
  // One total per currency: the stored amounts are of the payslips' own currencies.
  const totalOf = (field: string) => {
    const totals = sumFieldByCurrency(month$, field, slipCurrency);
    return totals.size === 0 ? formatMoney(0, display) : formatCurrencyTotals(totals);
  };
  // The dialog keeps its payslip when the list is read again without it.
  const shown = opened ? (data.slips.find((p) => idOf(p) === opened.id) ?? opened.last) : null;
  const openPay = (pay: EmployeePay) => pay.slip && setOpened({ id: idOf(pay.slip), name: pay.employee.name ?? "", last: pay.slip });
  return (
    <div className="space-y-4">
      <StatGrid cols={4} data-tour="payroll-company-stats">
        <StatCard title={t("totalGross")} value={totalOf("gross_salary")} subtitle={t("thisPeriod")} icon={DollarSign} />
        <StatCard title={t("totalDeductions")} value={totalOf("total_deductions")} subtitle={t("employeeDeductions")} icon={Minus} />
        <StatCard title={t("totalNet")} value={totalOf("net_salary")} subtitle={t("takeHomePay")} icon={TrendingUp} />
        <StatCard title={t("headcount")} value={data.eligible.length} subtitle={t("activeEmployees")} icon={Users} />
      </StatGrid>
      <div className="grid gap-4 lg:grid-cols-2">
        <section className="rounded-lg border border-border bg-card p-4">
          <h2 className="mb-2 font-semibold">{t("payrollCostBreakdown")}</h2>
          <CostSplitPie slices={costSplit(month$.filter((p) => slipCurrency(p) === display))} currency={display} />
        </section>
        <section className="rounded-lg border border-border bg-card p-4">
          <h2 className="mb-2 font-semibold">{t("monthlyPayrollTrend")}</h2>
          <PayBarsChart data={trend} currency={display} height={280} barSize={36} decimals={0} stacked />
        </section>
      </div>
      {otherCurrencies || month$.some((p) => slipCurrency(p) !== display) ? <p className="text-xs text-muted-foreground">{t("chartsInOneCurrency", { currency: display })}</p> : null}
      <section className="space-y-2" data-tour="payroll-company-table">
        <h2 className="font-semibold">{t("companyPayrollTitle")}</h2>
        {departments.length === 0 ? <EmptyState title={t("noPayrollData")} description={t("noPayrollDataDesc")} /> : null}
        {departments.map((d) => {
          const id = idOf(d.department);
          const isOpen = open.has(id);
          const pays = d.groups.flatMap((g) => g.employees);
          const cur = (p: EmployeePay) => String(p.slip?.currency || p.employee.salary_currency || p.employee.currency || "");
          return (
            <div key={id} className="overflow-hidden rounded-lg border border-border bg-card" data-testid="company-dept">
              <button type="button" aria-expanded={isOpen} className="flex w-full items-center gap-3 px-4 py-3 text-left" onClick={() => setOpen((s) => { const n = new Set(s); if (n.has(id)) n.delete(id); else n.add(id); return n; })}>
                <span className="flex size-8 items-center justify-center rounded bg-muted text-xs font-semibold">{initialsOf(d.department.name)}</span>
                <span className="min-w-0 flex-1">
                  <span className="block truncate font-medium">{d.department.name}</span>
                  <span className="block text-xs text-muted-foreground">{plural(pays.length, "employee")} · {plural(d.groups.length, "team")}</span>
                </span>
                <span className="text-right text-xs">
                  <span className="block">{t("grossShort")} {formatCurrencyTotals(sumByCurrency(pays, (p) => amountOf(p.slip, "gross_salary"), cur))}</span>
                  <span className="block" style={{ color: "var(--color-productive)" }}>{t("netShort")} {formatCurrencyTotals(sumByCurrency(pays, (p) => amountOf(p.slip, "net_salary"), cur))}</span>
                </span>
                <ChevronDown className={`size-4 transition-transform ${isOpen ? "rotate-180" : ""}`} aria-hidden="true" />
              </button>
              {isOpen ? (
                <div className="overflow-x-auto">
                  <div className="min-w-[720px]">
                    {d.groups.map((g) => (
                      <div key={g.team ? idOf(g.team) : "none"}>
                        {g.team ? (
                          <div className="flex items-center gap-2 bg-muted/40 px-3 py-1.5 text-xs font-semibold uppercase tracking-wide">
                            <Users className="size-3.5" aria-hidden="true" />
                            {g.team.name} <span className="text-muted-foreground">{g.employees.length}</span>
                          </div>
                        ) : null}
                        <EmployeePayHeader />
                        {g.employees.map((pay) => (
                          <EmployeePayRow key={idOf(pay.employee)} pay={pay} baseFrom="employee" onOpen={openPay} />
                        ))}
                      </div>
                    ))}
                  </div>
                </div>
              ) : null}
            </div>
          );
        })}
      </section>
      <PayslipBreakdownDialog open={shown !== null} onClose={() => setOpened(null)} slip={shown} {...(opened?.name ? { employeeName: opened.name } : {})} />
    </div>
  );
}

