// Deleting one assigned shift from the day dialog; the timer window re-reads
// the shifts for its work context afterwards.
import { useTranslation } from "react-i18next";

import { useDeleteAssignedShift } from "../../api/resources/time/shifts";
import { errorMessage } from "../../api/api-error";
import { toast } from "../../ui/toast/toast-store";
import { sendWindowEvent } from "../../windows/window-events";

export function useDeleteShift() {
  const { t } = useTranslation("shifts");
  const remove = useDeleteAssignedShift();
  return (id: string) => {
    remove.mutate(id, {
      onSuccess: () => {
        toast.success(t("shiftDeleted"));
        sendWindowEvent("shifts-changed", null);
      },
      onError: (error) => toast.error(errorMessage(error, t("shiftDeleteFailed"))),
    });
  };
}
