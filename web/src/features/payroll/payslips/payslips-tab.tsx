// `PayslipsTab`: the company's payroll runs, which those with edit rights
// create, move on and cancel, and the payslips of every run below them.
import { format } from "date-fns";
import { Loader2, Plus } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import type { PayrollRun } from "../../../api/records/time";
import { usePayrollRuns, usePayslips } from "../../../api/resources/company/payroll";
import { useDepartments, useEmployees } from "../../../api/resources/people/organisation";
import { localDateOf } from "../../../domains/payroll/dates";
import { issueLabelKey } from "../../../domains/payroll/readiness";
import { usePayrollReadiness } from "../../../domains/payroll/use-payroll-readiness";
import { eligibleEmployees, idOf, payslipCurrency, type PayrollEmployee, type PayslipRecord } from "../../../domains/payroll/vocabulary";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { dateLocale } from "../../../lib/date-locale";
import { formatMoney } from "../../../lib/money-format";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { toast } from "../../../ui/toast/toast-store";
import type { OnExportConfigReady } from "../payroll-page";
import { CreateRunDialog } from "./create-run-dialog";
import { PayslipList, filterPayslips } from "./payslip-list";
import { RunCards } from "./run-cards";
import { sortRunsNewestFirst, unfinishedRun, type RunAction } from "./run-rules";
import { useRunActions } from "./use-run-actions";

export function PayslipsTab({ onExportConfigReady }: { onExportConfigReady: OnExportConfigReady }) {
  const { t } = useTranslation("payroll");
  const canEdit = usePermissions().hasEditAny("payroll.company");
  const slipsQuery = usePayslips();
  const runsQuery = usePayrollRuns();
  const employeesQuery = useEmployees();
  const departmentsQuery = useDepartments();
  const readiness = usePayrollReadiness();
  const slips = useMemo(() => (slipsQuery.data ?? []) as PayslipRecord[], [slipsQuery.data]);
  const runs = useMemo(() => sortRunsNewestFirst(runsQuery.data ?? []), [runsQuery.data]);
  const employees = useMemo(() => (employeesQuery.data ?? []) as PayrollEmployee[], [employeesQuery.data]);
  const eligible = useMemo(() => eligibleEmployees(employees, departmentsQuery.data ?? []), [employees, departmentsQuery.data]);
  const employeeById = useMemo(() => new Map(employees.map((e) => [idOf(e), e])), [employees]);
  const actions = useRunActions(runs, eligible, slips);

  const [runFilter, setRunFilter] = useState("all");
  const [statusFilter, setStatusFilter] = useState("all");
  const [creating, setCreating] = useState(false);
  const [when, setWhen] = useState(() => ({ month: new Date().getMonth(), year: new Date().getFullYear() }));
  const [advancing, setAdvancing] = useState<{ run: PayrollRun; action: RunAction } | null>(null);
  const [cancelling, setCancelling] = useState<PayrollRun | null>(null);

  const currencyOf = (p: PayslipRecord) => payslipCurrency(p, employeeById.get(String(p.employee_id ?? "")));
  const rows = useMemo(() => filterPayslips(slips, runFilter, statusFilter), [slips, runFilter, statusFilter]);
  const heldByRun = useMemo(() => {
    const held = new Map<string, number>();
    for (const p of slips) held.set(String(p.payroll_run_id ?? ""), (held.get(String(p.payroll_run_id ?? "")) ?? 0) + 1);
    return held;
  }, [slips]);

  useEffect(() => {
    const locale = dateLocale();
    const cur = (p: PayslipRecord) => currencyOf(p);
    // The export shows each payslip in its own currency.
    const money = (field: string) => (_v: unknown, row: Record<string, unknown>) => formatMoney(Number(row[field]) || 0, cur(row as PayslipRecord));
    onExportConfigReady({
      data: rows,
      sections: [
        {
          key: "payslip-info",
          label: t("payslipInfo"),
          columns: [
            { key: "employee_name", header: t("employeeHeader"), format: (v) => String(v || "—") },
            { key: "period_start", header: t("thisPeriod"), format: (v) => (localDateOf(String(v)) ? format(localDateOf(String(v))!, "MMM yyyy", { locale }) : "—") },
          ],
        },
        {
          key: "amounts",
          label: t("exportAmounts"),
          columns: [
            { key: "gross_salary", header: t("grossSalaryLabel"), format: money("gross_salary") },
            { key: "total_deductions", header: t("deductions"), format: money("total_deductions") },
            { key: "net_salary", header: t("netSalaryLabel"), format: money("net_salary") },
            { key: "status", header: t("colStatus"), format: (v) => { const s = String(v || "draft"); return s[0]!.toUpperCase() + s.slice(1); } },
          ],
        },
      ],
      filename: "payslips",
      pdfTitle: "Payslips",
      pdfSubtitle: `${rows.length} payslips`,
    });
  }, [rows, t]);
  useEffect(() => () => onExportConfigReady(undefined), [onExportConfigReady]);

  if (slipsQuery.isLoading || runsQuery.isLoading || employeesQuery.isLoading) return <LoadingState message={t("loadingPayslips")} />;

  const blocked = !readiness.isLoading && readiness.issues.length > 0;
  const blockedTip = blocked ? t("newRunBlockedTooltip", { items: readiness.issues.map((i) => t(issueLabelKey(i.key))).join(", ") }) : undefined;
  const createLabel = actions.generating ? t("generatingPayslipsText") : actions.runGate.requiresApproval ? actions.runGate.requestLabel : t("createAndGeneratePayslipsText");
  const confirmCreate = async () => {
    if (blocked) {
      toast.error(t("newRunBlockedToast"), t("newRunBlockedToastTitle"));
      return;
    }
    if (await actions.create(when.year, when.month)) setCreating(false);
  };

  return (
    <div className="space-y-6">
      <section className="space-y-3" data-tour="payroll-runs-list">
        <div className="flex items-center justify-between gap-2">
          <h2 className="text-base font-semibold">{t("payrollRunsTitle")}</h2>
          {canEdit ? (
            <button
              type="button"
              className={buttonPrimary}
              data-tour="payroll-new-run"
              disabled={actions.generating || actions.runGate.isPending || blocked}
              title={blockedTip}
              onClick={() => {
                setWhen({ month: new Date().getMonth(), year: new Date().getFullYear() });
                setCreating(true);
              }}
            >
              {actions.generating ? <Loader2 className="size-4 animate-spin" aria-hidden="true" /> : <Plus className="size-4" aria-hidden="true" />}
              {actions.generating ? t("generating") : t("newRunBtn")}
            </button>
          ) : null}
        </div>
        <RunCards
          runs={runs}
          canEdit={canEdit}
          heldByRun={heldByRun}
          unfinished={(run) => unfinishedRun(run, heldByRun.get(idOf(run)) ?? 0, eligible.length)}
          labelFor={actions.labelFor}
          busy={actions.gatesPending || actions.generating}
          onAdvance={(run, action) => setAdvancing({ run, action })}
          onCancel={setCancelling}
          onGenerateMissing={(run) => void actions.generateMissing(run)}
        />
      </section>
      <section className="space-y-3" data-tour="payroll-payslips-list">
        <h2 className="text-base font-semibold">{t("payslipsSectionHeader")}</h2>
        <PayslipList rows={rows} runs={runs} runFilter={runFilter} statusFilter={statusFilter} onRunFilter={setRunFilter} onStatusFilter={setStatusFilter} currencyOf={currencyOf} />
      </section>
      <CreateRunDialog
        open={creating}
        month={when.month}
        year={when.year}
        onMonth={(month) => setWhen((w) => ({ ...w, month }))}
        onYear={(year) => setWhen((w) => ({ ...w, year }))}
        eligibleCount={eligible.length}
        progress={actions.progress}
        busy={actions.generating || actions.runGate.isPending}
        confirmLabel={createLabel}
        onConfirm={() => void confirmCreate()}
        onClose={() => setCreating(false)}
      />
      <ConfirmDialog
        open={advancing !== null}
        onClose={() => setAdvancing(null)}
        variant="danger"
        title={advancing ? actions.labelFor(advancing.action) : t("updateRun")}
        description={advancing ? t("confirmAdvanceRun", { action: t(advancing.action.labelKey).toLowerCase() }) : undefined}
        confirmLabel={actions.updating || actions.gatesPending ? t("updating") : advancing ? actions.labelFor(advancing.action) : t("confirm")}
        disabled={actions.updating || actions.gatesPending}
        onConfirm={async () => {
          if (advancing && (await actions.advance(advancing.run, advancing.action))) setAdvancing(null);
        }}
      />
      <ConfirmDialog
        open={cancelling !== null}
        onClose={() => setCancelling(null)}
        variant="danger"
        title={t("cancelPayrollRun")}
        description={t("confirmCancelPayrollRun")}
        confirmLabel={actions.cancelLabel}
        disabled={actions.updating || actions.gatesPending}
        onConfirm={async () => {
          if (cancelling && (await actions.cancel(cancelling))) setCancelling(null);
        }}
      />
    </div>
  );
}
