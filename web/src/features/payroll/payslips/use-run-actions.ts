// What the payslips tab does to runs: create one (and generate its
// payslips), generate the payslips a stopped generation left out, move a run
// to its next status, and cancel it. Each goes through its approval gate;
// cancelling uses the advancing gate, so whoever must ask to advance a run
// must also ask to cancel it.
import { useQueryClient } from "@tanstack/react-query";
import { format } from "date-fns";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { ApiError, serviceErrorMessage } from "../../../api/api-error";
import type { PayrollRun } from "../../../api/records/time";
import { payrollRunKeys, payrollRunsApi, payslipKeys, useUpdatePayrollRun } from "../../../api/resources/company/payroll";
import { dateLocale } from "../../../lib/date-locale";
import { generatePayslips } from "../../../domains/payroll/generate-payslips";
import { idOf, type PayrollEmployee, type PayslipRecord } from "../../../domains/payroll/vocabulary";
import { useApprovalGate } from "../../../domains/people/approval-gate/use-approval-gate";
import { toast } from "../../../ui/toast/toast-store";
import { coveringRun, newRunOf, type RunAction } from "./run-rules";

export type Progress = { done: number; total: number } | null;

function notReady(error: unknown): boolean {
  return error instanceof ApiError && (error.data as { code?: string } | undefined)?.code === "PAYROLL_NOT_READY";
}

export function useRunActions(runs: readonly PayrollRun[], eligible: readonly PayrollEmployee[], slips: readonly PayslipRecord[]) {
  const { t } = useTranslation("payroll");
  const queryClient = useQueryClient();
  const runGate = useApprovalGate({ entityType: "payroll", action: "run" });
  const advanceGate = useApprovalGate({ entityType: "payroll", action: "advance" });
  const finalizeGate = useApprovalGate({ entityType: "payroll", action: "finalize" });
  const update = useUpdatePayrollRun();
  const [progress, setProgress] = useState<Progress>(null);
  const generating = progress !== null;

  const refresh = async () => {
    await queryClient.invalidateQueries({ queryKey: payrollRunKeys.all });
    await queryClient.invalidateQueries({ queryKey: payslipKeys.all });
  };
  const monthText = (year: number, month: number) => format(new Date(year, month, 1), "MMMM yyyy", { locale: dateLocale() });

  // True when the dialog may close.
  const create = async (year: number, month: number): Promise<boolean> => {
    const body = newRunOf(year, month, (d) => t("payrollRunName", { month: format(d, "MMMM yyyy", { locale: dateLocale() }) }));
    const clash = coveringRun(runs, body.period_start, body.period_end);
    if (clash) {
      toast.error(t("runExistsForPeriod", { month: monthText(year, month), name: String(clash.name ?? "") }), t("toastTitleError"));
      return false;
    }
    if (runGate.requiresApproval) {
      const { status: _status, ...payload } = body;
      await runGate.requestApproval("new", { ...payload, employee_count: eligible.length }, "POST /payroll-runs");
      return true;
    }
    if (generating) return false;
    setProgress({ done: 0, total: eligible.length });
    try {
      const created = (await payrollRunsApi.create(body)) as { id?: unknown; _id?: unknown };
      const runId = idOf(created);
      if (!runId) {
        toast.error(t("failedCreatePayrollRunNoId"), t("toastTitleError"));
        return false;
      }
      const result = await generatePayslips({
        runId,
        periodStart: body.period_start,
        periodEnd: body.period_end,
        payDate: body.pay_date,
        employees: eligible,
        onProgress: (done, total) => setProgress({ done, total }),
      });
      await refresh();
      toast.success(t("payrollRunCreatedToast", { count: result.generated, month: monthText(year, month) }), t("payrollRunCreatedTitle"));
      return true;
    } catch (error) {
      await refresh();
      if (notReady(error)) toast.error(t("errorPayrollNotReady"), t("newRunBlockedToastTitle"));
      else toast.error(serviceErrorMessage(error, t("failedCreatePayrollRun"), 409), t("toastTitleError"));
      return false;
    } finally {
      setProgress(null);
    }
  };

  const generateMissing = async (run: PayrollRun) => {
    if (generating) return;
    const existing = slips.filter((p) => String(p.payroll_run_id ?? "") === idOf(run));
    setProgress({ done: 0, total: Math.max(0, eligible.length - existing.length) });
    try {
      const result = await generatePayslips({
        runId: idOf(run),
        periodStart: String(run.period_start ?? "").slice(0, 10),
        periodEnd: String(run.period_end ?? "").slice(0, 10),
        payDate: String(run.pay_date ?? run.period_end ?? "").slice(0, 10),
        employees: eligible,
        existing,
        onProgress: (done, total) => setProgress({ done, total }),
      });
      await refresh();
      toast.success(t("missingPayslipsGenerated", { count: result.generated }), t("toastTitleUpdated"));
    } catch {
      await refresh();
      toast.error(t("failedGenerateMissing"), t("toastTitleError"));
    } finally {
      setProgress(null);
    }
  };

  const gateOf = (action: RunAction) => (action.gate === "finalize" ? finalizeGate : advanceGate);

  const advance = async (run: PayrollRun, action: RunAction): Promise<boolean> => {
    const gate = gateOf(action);
    if (gate.requiresApproval) {
      await gate.requestApproval(idOf(run), { status: action.next }, `PATCH /payroll-runs/${idOf(run)}`);
      return true;
    }
    try {
      await update.mutateAsync({ id: idOf(run), data: { status: action.next } });
      toast.success(t("payrollRunStatusChangedToast", { status: action.next }), t("toastTitleUpdated"));
      return true;
    } catch {
      toast.error(t("failedUpdatePayrollRun"), t("toastTitleError"));
      return false;
    }
  };

  const cancel = async (run: PayrollRun): Promise<boolean> => {
    if (advanceGate.requiresApproval) {
      await advanceGate.requestApproval(idOf(run), { status: "cancelled" }, `PATCH /payroll-runs/${idOf(run)}`);
      return true;
    }
    try {
      await update.mutateAsync({ id: idOf(run), data: { status: "cancelled" } });
      toast.success(t("payrollRunCancelledToast"), t("toastTitleCancelled"));
      return true;
    } catch {
      toast.error(t("failedCancelPayrollRun"), t("toastTitleError"));
      return false;
    }
  };

  const labelFor = (action: RunAction | undefined) => {
    if (!action) return t("updateRun");
    const gate = gateOf(action);
    return gate.requiresApproval ? gate.requestLabel : t(action.labelKey);
  };

  return {
    create,
    generateMissing,
    advance,
    cancel,
    labelFor,
    cancelLabel: advanceGate.requiresApproval ? advanceGate.requestLabel : t("yesCancelRun"),
    progress,
    generating,
    runGate,
    gatesPending: advanceGate.isPending || finalizeGate.isPending,
    updating: update.isPending,
  };
}
