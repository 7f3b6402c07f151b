// `TeamBreakdownTab`: the month's pay rolled up per team, grouped by active
// department, each team opening its payroll dialog.
import { format } from "date-fns";
import { ChevronDown, Users } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useDisplayCurrency } from "../../../domains/company/display-currency-hooks";
import { addTotals, teamRollups, type PayrollUnitRollup } from "../../../domains/payroll/rollups";
import { idOf, initialsOf } from "../../../domains/payroll/vocabulary";
import { dateLocale } from "../../../lib/date-locale";
import { formatCurrencyTotals, formatMoney, type CurrencyTotals } from "../../../lib/money-format";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { pairWithPayslips } from "../employee-pay-rows";
import { PayBarsChart } from "../my-payroll/pay-bars-chart";
import type { OnExportConfigReady } from "../payroll-page";
import { UnitStats } from "../unit-stats";
import { usePayrollMonth } from "../use-payroll-month";
import { TeamPayrollDialog } from "./team-payroll-dialog";

const COLS = "grid grid-cols-[minmax(160px,1fr)_60px_repeat(6,85px)] items-center gap-2 px-3";
const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

export function TeamBreakdownTab({ month, year, onExportConfigReady }: { month: number; year: number; onExportConfigReady: OnExportConfigReady }) {
  const { t, i18n } = useTranslation("payroll");
  const data = usePayrollMonth(year, month);
  const display = useDisplayCurrency();
  const [openGroups, setOpenGroups] = useState<ReadonlySet<string>>(new Set());
  const [team, setTeam] = useState<PayrollUnitRollup | null>(null);
  const rows = useMemo(() => teamRollups(data.teams, data.departments, data.dismissed, data.eligible, data.monthSlips), [data.teams, data.departments, data.dismissed, data.eligible, data.monthSlips]);
  const collator = useMemo(() => new Intl.Collator(i18n.language), [i18n.language]);
  const groups = useMemo(() => {
    return data.active
      .map((d) => {
        const teams = rows.filter((r) => r.departmentId === idOf(d)).sort((a, b) => b.totalGross - a.totalGross);
        const gross = teams.reduce<CurrencyTotals>((s, r) => addTotals(s, r.grossByCur), new Map());
        const net = teams.reduce<CurrencyTotals>((s, r) => addTotals(s, r.netByCur), new Map());
        return { id: idOf(d), name: d.name ?? "", teams, gross, net, headcount: teams.reduce((s, r) => s + r.headcount, 0) };
      })
      .filter((g) => g.teams.length > 0)
      .sort((a, b) => collator.compare(a.name, b.name));
  }, [data.active, rows, collator]);

  useEffect(() => {
    const money = (v: unknown) => formatMoney(Number(v) || 0, display);
    onExportConfigReady({
      data: rows.map((r) => ({ name: r.name, department: r.department, headcount: r.headcount, totalGross: r.totalGross, totalDeductions: r.totalDeductions, totalNet: r.totalNet })),
      sections: [
        { key: "team", label: "Team", columns: [{ key: "name", header: "Team" }, { key: "department", header: "Department" }, { key: "headcount", header: "Employees", format: (v) => String(v) }] },
        { key: "financial", label: "Financial", columns: [{ key: "totalGross", header: t("totalGrossLabel"), format: money }, { key: "totalDeductions", header: t("totalDeductions"), format: money }, { key: "totalNet", header: t("totalNetLabel"), format: money }] },
      ],
      filename: `team-breakdown-${year}-${String(month + 1).padStart(2, "0")}`,
      pdfTitle: "Team Breakdown",
      pdfSubtitle: format(new Date(year, month, 1), "MMMM yyyy", { locale: dateLocale() }),
    });
  }, [rows, display, t, year, month, onExportConfigReady]);
  useEffect(() => () => onExportConfigReady(undefined), [onExportConfigReady]);

  if (data.loading) return <LoadingState message={t("loadingTeamBreakdown")} />;
  const top = [...rows].sort((a, b) => b.totalGross - a.totalGross).slice(0, 10);
  const teamEmployees = team ? pairWithPayslips(data.eligible.filter((e) => String(e.team_id ?? "") === team.id), data.monthSlips) : [];
  return (
    <div className="space-y-4">
      <UnitStats rows={rows} kind="teams" currency={display} tour="payroll-team-stats" />
      {top.length > 0 ? (
        <section className="rounded-lg border border-border bg-card p-4">
          <h2 className="mb-2 font-semibold">{t("teamComparison")}</h2>
          <PayBarsChart data={top.map((r) => ({ label: r.name, base: r.baseSalary, premium: r.premiumPay, deductions: r.totalDeductions, net: r.totalNet }))} currency={display} height={300} barSize={32} decimals={0} />
        </section>
      ) : null}
      <section className="space-y-2" data-tour="payroll-team-table">
        <h2 className="font-semibold">{t("teamPayroll")}</h2>
        {groups.length === 0 ? <EmptyState icon={Users} title={t("noTeams")} description={t("noTeamData")} /> : null}
        {groups.map((g) => {
          const open = openGroups.has(g.id);
          return (
            <div key={g.id} className="overflow-hidden rounded-lg border border-border bg-card">
              <button
                type="button"
                aria-expanded={open}
                className="flex w-full items-center gap-3 px-4 py-3 text-left"
                onClick={() => setOpenGroups((s) => { const n = new Set(s); if (n.has(g.id)) n.delete(g.id); else n.add(g.id); return n; })}
              >
                <span className="flex size-8 items-center justify-center rounded bg-muted text-xs font-semibold">{initialsOf(g.name)}</span>
                <span className="min-w-0 flex-1">
                  <span className="block truncate font-medium">{g.name}</span>
                  <span className="block text-xs text-muted-foreground">{plural(g.teams.length, "team")} · {plural(g.headcount, "employee")}</span>
                </span>
                <span className="text-right text-xs">
                  <span className="block">{t("grossShort")} {formatCurrencyTotals(g.gross)}</span>
                  <span className="block" style={{ color: "var(--color-sage)" }}>{t("netShort")} {formatCurrencyTotals(g.net)}</span>
                </span>
                <ChevronDown className={`size-4 transition-transform ${open ? "rotate-180" : ""}`} aria-hidden="true" />
              </button>
              {open ? (
                <div className="overflow-x-auto text-sm">
                  <div className={`${COLS} min-w-[760px] bg-muted py-2 text-xs font-medium text-muted-foreground`}>
                    <span>{t("colTeam")}</span><span>{t("colCount")}</span><span>{t("colBase")}</span><span>{t("colPremium")}</span><span>{t("colGross")}</span><span>{t("colDeductions")}</span><span>{t("colNetPay")}</span><span>{t("colAvg")}</span>
                  </div>
                  {g.teams.map((r) => (
                    <button key={r.id} type="button" className={`${COLS} min-w-[760px] w-full border-t border-border py-2 text-left hover:bg-muted/50`} onClick={() => setTeam(r)} data-testid="team-row">
                      <span className="flex items-center gap-2 truncate"><Users className="size-3.5" aria-hidden="true" />{r.name}</span>
                      <span>{r.headcount}</span>
                      <span className="tabular-nums">{formatCurrencyTotals(r.baseByCur)}</span>
                      <span className="tabular-nums">{r.premiumPay > 0 ? formatCurrencyTotals(r.premiumByCur) : "—"}</span>
                      <span className="tabular-nums">{formatCurrencyTotals(r.grossByCur)}</span>
                      <span className="tabular-nums" style={{ color: "var(--color-break)" }}>{r.totalDeductions > 0 ? `-${formatCurrencyTotals(r.deductionsByCur)}` : "—"}</span>
                      <span className="tabular-nums" style={{ color: "var(--color-sage)" }}>{formatCurrencyTotals(r.netByCur)}</span>
                      <span className="tabular-nums">{formatMoney(r.avgSalary, display)}</span>
                    </button>
                  ))}
                </div>
              ) : null}
            </div>
          );
        })}
      </section>
      <TeamPayrollDialog open={team !== null} onClose={() => setTeam(null)} teamName={team?.name ?? ""} employees={teamEmployees} />
    </div>
  );
}
