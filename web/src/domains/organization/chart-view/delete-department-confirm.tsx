// Deleting a department from the chart: asked for approval when the gate
// says so, else deleted at once; a failed deletion keeps the confirmation
// open, and a click while the request runs sends nothing more.
import { useRef } from "react";
import { useTranslation } from "react-i18next";

import { useDeleteDepartment } from "../../../api/resources/people/organisation";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";

// `description` in place of the chart's question, for a place that says more
// about what the deletion does.
export type DeleteDepartmentConfirmProps = { department: { id: string; name?: string } | null; onClose: () => void; description?: (name: string) => string };

export function DeleteDepartmentConfirm({ department, onClose, description }: DeleteDepartmentConfirmProps) {
  const { t } = useTranslation(["organization", "common"]);
  const gate = useApprovalGate({ entityType: "department", action: "delete" });
  const remove = useDeleteDepartment();
  const running = useRef(false);
  if (!department) return null;

  const confirm = async () => {
    if (running.current) return;
    running.current = true;
    try {
      if (gate.requiresApproval) {
        await gate.requestApproval(department.id, { department_name: department.name ?? "" }, `DELETE /departments/${encodeURIComponent(department.id)}`);
        onClose();
        return;
      }
      try {
        await remove.mutateAsync(department.id);
        toast.success(t("chart.departmentDeletedToast"));
        onClose();
      } catch {
        toast.error(t("chart.failedToDeleteDepartmentToast"));
      }
    } finally {
      running.current = false;
    }
  };

  return (
    <ConfirmDialog
      open
      onClose={onClose}
      onConfirm={confirm}
      closeOnConfirm={false}
      variant="danger"
      disabled={remove.isPending || gate.isPending}
      title={t("chart.deleteDepartment")}
      description={description ? description(department.name ?? "") : t("chart.deleteDepartmentDesc", { name: department.name ?? "" })}
      confirmLabel={gate.requiresApproval ? gate.requestLabel : t("common:delete")}
    />
  );
}
