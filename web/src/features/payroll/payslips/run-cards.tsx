// The run cards of the payslips tab: each run's period, summary figures and
// status, with its next step, cancelling, and the generation of missing
// payslips for a run that stopped part way.
import { format } from "date-fns";
import { CalendarDays, CheckCircle2, DollarSign, RefreshCw, XCircle } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { PayrollRun } from "../../../api/records/time";
import { localDateOf } from "../../../domains/payroll/dates";
import { numberOf } from "../../../domains/payroll/pay-calc";
import { PayChip } from "../../../domains/payroll/pay-chip";
import { idOf } from "../../../domains/payroll/vocabulary";
import { dateLocale } from "../../../lib/date-locale";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { buttonSecondary } from "../../../ui/design/recipes";
import { PAYROLL_RUN_NEXT_ACTIONS, PAYROLL_RUN_STATUS_COLORS, isClosedRun, runStatusOf, type RunAction } from "./run-rules";

export function runPeriodText(run: PayrollRun): string {
  const locale = dateLocale();
  const from = localDateOf(String(run.period_start ?? ""));
  const to = localDateOf(String(run.period_end ?? ""));
  return `${from ? format(from, "MMM dd", { locale }) : "—"} – ${to ? format(to, "MMM dd, yyyy", { locale }) : "—"}`;
}

export type RunCardsProps = {
  runs: readonly PayrollRun[];
  canEdit: boolean;
  heldByRun: ReadonlyMap<string, number>;
  unfinished: (run: PayrollRun) => boolean;
  labelFor: (action: RunAction) => string;
  busy: boolean;
  onAdvance: (run: PayrollRun, action: RunAction) => void;
  onCancel: (run: PayrollRun) => void;
  onGenerateMissing: (run: PayrollRun) => void;
};

export function RunCards(props: RunCardsProps) {
  const { t } = useTranslation("payroll");
  if (props.runs.length === 0) {
    return <EmptyState icon={CalendarDays} title={t("noPayrollRunsYet")} description={t("createPayrollRunToStart")} />;
  }
  const small = `${buttonSecondary} h-7 gap-1 px-2 text-xs`;
  return (
    <div className="grid grid-cols-1 gap-3 md:grid-cols-2 xl:grid-cols-3">
      {props.runs.map((run) => {
        const status = runStatusOf(run);
        const summary = run.summary as Record<string, unknown> | undefined;
        const cur = normalizeCurrency(summary?.currency as string | undefined);
        const deductions = numberOf(summary?.total_deductions);
        const action = PAYROLL_RUN_NEXT_ACTIONS[status];
        const open = !isClosedRun(run);
        const held = props.heldByRun.get(idOf(run)) ?? 0;
        return (
          <article key={idOf(run)} className="space-y-3 rounded-lg border border-border bg-card p-4" data-testid="payroll-run-card" data-run-status={status}>
            <header className="flex items-start justify-between gap-2">
              <div className="min-w-0">
                <h3 className="truncate font-semibold">{String(run.name ?? "") || runPeriodText(run)}</h3>
                <p className="text-xs text-muted-foreground">{runPeriodText(run)}</p>
                {summary ? (
                  <p className="text-xs text-muted-foreground">
                    {numberOf(summary.total_employees)} {t("employeesCountText")} {numberOf(summary.payslips_generated)} {t("payslipsWord")}
                  </p>
                ) : null}
              </div>
              <PayChip status={status} color={PAYROLL_RUN_STATUS_COLORS[status] ?? "var(--color-slate)"} />
            </header>
            <dl className="grid grid-cols-3 gap-2 text-sm">
              <div>
                <dt className="text-xs text-muted-foreground">{t("grossShort")}</dt>
                <dd className="tabular-nums">{formatMoney(numberOf(summary?.total_gross_salary), cur)}</dd>
              </div>
              <div>
                <dt className="text-xs text-muted-foreground">{t("deductionsLabel")}</dt>
                <dd className="tabular-nums" style={{ color: "#B56B5B" }}>
                  {deductions > 0 ? `-${formatMoney(deductions, cur)}` : "—"}
                </dd>
              </div>
              <div>
                <dt className="text-xs text-muted-foreground">{t("netShort")}</dt>
                <dd className="tabular-nums" style={{ color: "#6B9A6E" }}>
                  {formatMoney(numberOf(summary?.total_net_salary), cur)}
                </dd>
              </div>
            </dl>
            {props.unfinished(run) ? (
              <p role="note" className="rounded border border-idle/40 bg-idle/10 px-2 py-1 text-xs" data-testid="run-unfinished">
                {t("runUnfinishedNote", { count: held })}
              </p>
            ) : null}
            {props.canEdit && open ? (
              <div className="flex flex-wrap gap-2">
                {action ? (
                  <button type="button" className={small} disabled={props.busy} onClick={() => props.onAdvance(run, action)}>
                    {action.gate === "finalize" ? <DollarSign className="size-3.5" aria-hidden="true" /> : <CheckCircle2 className="size-3.5" aria-hidden="true" />}
                    {props.labelFor(action)}
                  </button>
                ) : null}
                {props.unfinished(run) ? (
                  <button type="button" className={small} disabled={props.busy} onClick={() => props.onGenerateMissing(run)}>
                    <RefreshCw className="size-3.5" aria-hidden="true" />
                    {t("generateMissingBtn")}
                  </button>
                ) : null}
                <button type="button" className={small} disabled={props.busy} onClick={() => props.onCancel(run)}>
                  <XCircle className="size-3.5" aria-hidden="true" />
                  {t("cancelBtn")}
                </button>
              </div>
            ) : null}
          </article>
        );
      })}
    </div>
  );
}
