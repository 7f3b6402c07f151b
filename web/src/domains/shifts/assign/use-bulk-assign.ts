// The page's bulk handler: files an approval request when the change needs
// one, else creates the shifts and only then trims the approved leave they
// clash with, so a refused assignment loses no leave. Resolves true once the
// dialog may close. One run at a time.
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { isApiError } from "../../../api/api-error";
import { useBulkAssignShifts } from "../../../api/resources/time/shifts";
import { useDeleteTimeOffRequest, useUpdateTimeOffRequest } from "../../../api/resources/time/leave";
import { toast } from "../../../ui/toast/toast-store";
import { sendWindowEvent } from "../../../windows/window-events";
import type { ApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { approvalPayload, bulkBody, leaveTrimPlan, type BulkAssignment } from "./assign-rules";

export type AssignPhase = "creating" | "leave";
export type AssignProgress = { phase: AssignPhase; total: number };

type Raw = Record<string, unknown>;

const codeOf = (error: unknown) => (isApiError(error) && error.data && typeof error.data === "object" ? (error.data as { code?: unknown }).code : undefined);

export function useBulkAssign(approved: readonly Raw[], gate: Pick<ApprovalGate, "requiresApproval" | "requestApproval">) {
  const { t } = useTranslation("shifts");
  const bulk = useBulkAssignShifts();
  const update = useUpdateTimeOffRequest();
  const remove = useDeleteTimeOffRequest();
  const [progress, setProgress] = useState<AssignProgress | null>(null);
  const running = useRef(false);

  const assign = async (assignment: BulkAssignment): Promise<boolean> => {
    if (running.current) return false;
    if (gate.requiresApproval) return gate.requestApproval("bulk", approvalPayload(assignment), "POST /assigned-shifts/bulk");
    running.current = true;
    const total = assignment.employeeIds.length * assignment.dates.length;
    // The plan is taken before the shifts are made: the reply's refresh of
    // the leave must not change which requests are trimmed.
    const plan = leaveTrimPlan(approved, assignment.employeeIds, assignment.dates);
    try {
      setProgress({ phase: "creating", total });
      let reply: { created?: number; replaced?: number } | undefined;
      try {
        reply = await bulk.mutateAsync(bulkBody(assignment));
      } catch (error) {
        toast.error(codeOf(error) === "SHIFTS_NOT_READY" ? t("errorShiftsNotReady") : t("failedToAssignShifts"));
        return false;
      }
      let leaveDays = 0;
      let leaveFailed = false;
      if (plan.length > 0) setProgress({ phase: "leave", total });
      for (const step of plan) {
        try {
          if (step.kind === "delete") await remove.mutateAsync(step.id);
          else await update.mutateAsync({ id: step.id, data: { requested_dates: step.requested_dates } });
          leaveDays += step.removed;
        } catch {
          leaveFailed = true;
          break;
        }
      }
      const created = Number(reply?.created) || 0;
      const replaced = Number(reply?.replaced) || 0;
      toast.success(
        t("toastShiftsAssigned", {
          count: created,
          replace: replaced > 0 ? t("toastShiftsReplacedSuffix", { count: replaced }) : "",
          leave: leaveDays > 0 ? t("toastLeaveDaysRemovedSuffix", { count: leaveDays }) : "",
        }),
      );
      if (leaveFailed) toast.error(t("failedToTrimLeave"));
      sendWindowEvent("shifts-changed", null);
      return true;
    } finally {
      running.current = false;
      setProgress(null);
    }
  };

  return { assign, progress };
}
