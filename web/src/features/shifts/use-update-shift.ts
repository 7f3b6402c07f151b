// Saving an edit of one assigned shift: only what differs from the page's
// version goes out, and the timer window re-reads the shifts afterwards,
// also when there was nothing to send.
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../api/api-error";
import { useUpdateAssignedShift } from "../../api/resources/time/shifts";
import { shiftUpdateBody, type ShiftChanges } from "../../domains/shifts/detail/shift-changes";
import type { ShiftView } from "../../domains/shifts/shift-views";
import { toast } from "../../ui/toast/toast-store";
import { sendWindowEvent } from "../../windows/window-events";

export function useUpdateShift(shifts: readonly ShiftView[]) {
  const { t } = useTranslation("shifts");
  const update = useUpdateAssignedShift();
  return async (id: string, changes: ShiftChanges): Promise<boolean> => {
    const current = shifts.find((s) => s.id === id && !s._isContinuation);
    const body = current ? shiftUpdateBody(current, changes) : {};
    try {
      if (Object.keys(body).length > 0) await update.mutateAsync({ id, data: body });
    } catch (error) {
      toast.error(errorMessage(error, t("failedToUpdateShift")));
      return false;
    }
    toast.success(t("shiftUpdated"));
    sendWindowEvent("shifts-changed", null);
    return true;
  };
}
