// Filing, deciding and trimming time off. Shifts covered by the leave are
// taken off the plan only once the leave stands approved: after an approved
// record is filed, or when a pending request is approved. A failed filing
// or a rejection removes nothing. Every change tells the other windows.
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { idText } from "../../../api/records/identity";
import { assignedShiftsApi, useDeleteAssignedShift } from "../../../api/resources/time/shifts";
import { useCreateTimeOffRequest, useDeleteTimeOffRequest, useUpdateTimeOffRequest } from "../../../api/resources/time/leave";
import { toast } from "../../../ui/toast/toast-store";
import { sendWindowEvent } from "../../../windows/window-events";
import { coveredShiftIds, dayRemoval, requestDates, requestIdOf, timeOffBody, type TimeOffDraft } from "./time-off-rules";

type Raw = Record<string, unknown>;

const changed = () => sendWindowEvent("shifts-changed", null);

export function useTimeOffActions() {
  const { t } = useTranslation("shifts");
  const create = useCreateTimeOffRequest();
  const update = useUpdateTimeOffRequest();
  const remove = useDeleteTimeOffRequest();
  const deleteShift = useDeleteAssignedShift();
  const [busy, setBusy] = useState(false);
  // A ref beside the state: a second click in the same frame must already
  // see the first change running.
  const inFlight = useRef(false);

  // Read from the service rather than the page's window of shifts: leave may
  // lie in a month the page has not loaded.
  const removeCoveredShifts = async (employeeId: string, days: readonly string[]): Promise<{ removed: number; failed: boolean }> => {
    const sorted = [...days].sort();
    if (sorted.length === 0) return { removed: 0, failed: false };
    let removed = 0;
    try {
      const records = await assignedShiftsApi.getAllPages({ date_from: sorted[0]!, date_to: sorted[sorted.length - 1]! });
      for (const id of coveredShiftIds(records, employeeId, sorted)) {
        await deleteShift.mutateAsync(id);
        removed += 1;
      }
      return { removed, failed: false };
    } catch {
      return { removed, failed: true };
    }
  };

  const withBusy = async <T>(run: () => Promise<T>, idle: T): Promise<T> => {
    if (inFlight.current) return idle;
    inFlight.current = true;
    setBusy(true);
    try {
      return await run();
    } finally {
      inFlight.current = false;
      setBusy(false);
    }
  };

  // Resolves true once the dialog may close.
  const file = (draft: TimeOffDraft, mayRemoveShifts: boolean) =>
    withBusy(async () => {
      try {
        await create.mutateAsync(timeOffBody(draft));
      } catch (error) {
        toast.error(errorMessage(error, t("failedToCreateTimeOff")));
        return false;
      }
      const result = draft.autoApprove && mayRemoveShifts ? await removeCoveredShifts(draft.employeeId, draft.days) : { removed: 0, failed: false };
      const base = draft.autoApprove ? t("timeOffApprovedToast") : t("timeOffCreatedToast");
      toast.success(result.removed > 0 ? `${base}${t("shiftsRemovedSuffix", { count: result.removed })}` : base);
      if (result.failed) toast.error(t("failedToRemoveCoveredShifts"));
      changed();
      return true;
    }, false);

  const decide = (request: Raw, decision: "approved" | "rejected", userId: string) =>
    withBusy(async () => {
      const id = requestIdOf(request);
      if (!id) return;
      const data = decision === "approved" ? { status: "approved", approved_by: userId, approval_date: new Date().toISOString() } : { status: "rejected", rejected_by: userId };
      try {
        await update.mutateAsync({ id, data });
      } catch {
        toast.error(t("failedToDecideTimeOff"));
        return;
      }
      if (decision === "rejected") {
        toast.success(t("toastTimeOffRejected"));
        changed();
        return;
      }
      const result = await removeCoveredShifts(idText(request.employee_id), requestDates(request));
      toast.success(result.removed > 0 ? `${t("toastTimeOffApproved")}${t("shiftsRemovedSuffix", { count: result.removed })}` : t("toastTimeOffApproved"));
      if (result.failed) toast.error(t("failedToRemoveCoveredShifts"));
      changed();
    }, undefined);

  const removeLeaveDay = (approved: readonly Raw[], employeeId: string, day: string) =>
    withBusy(async () => {
      const step = dayRemoval(approved, employeeId, day);
      if (!step) {
        toast.error(t("failedToRemoveLeave"));
        return;
      }
      try {
        if (step.kind === "delete") await remove.mutateAsync(step.id);
        else await update.mutateAsync({ id: step.id, data: { requested_dates: step.requested_dates } });
      } catch {
        toast.error(t("failedToRemoveLeave"));
        return;
      }
      toast.success(t("toastLeaveDayRemoved"));
      changed();
    }, undefined);

  return { file, decide, removeLeaveDay, busy };
}
