// `PropagatePermissionsDialog`: after a role's permissions changed, whether
// the employees who hold it take them over (their own overrides reset) or
// only new holders get them. Render thread only.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { Id } from "../../../api/resources/rest-resource";
import { usePropagateRolePermissions } from "../../../api/resources/people/roles";
import { cn } from "../../../lib/cn";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { Modal } from "../../../ui/dialogs/modal";

export type PropagatePermissionsDialogProps = {
  open: boolean;
  onClose: () => void;
  roleId: Id;
  roleName: string;
};

type Choice = "apply" | "skip";

// The service answers the number of employees it reset, bare or in an object.
export function updatedCountOf(reply: unknown): number {
  const count = reply && typeof reply === "object" ? (reply as { updatedCount?: unknown }).updatedCount : undefined;
  return typeof count === "number" && Number.isFinite(count) ? count : 0;
}

export function PropagatePermissionsDialog({ open, onClose, roleId, roleName }: PropagatePermissionsDialogProps) {
  if (!open) return null;
  return <OpenPropagateDialog onClose={onClose} roleId={roleId} roleName={roleName} />;
}

function OpenPropagateDialog({ onClose, roleId, roleName }: Omit<PropagatePermissionsDialogProps, "open">) {
  const { t } = useTranslation("roles");
  const [choice, setChoice] = useState<Choice>("apply");
  const propagate = usePropagateRolePermissions();

  const confirm = async () => {
    if (choice === "skip") {
      onClose();
      return;
    }
    try {
      const reply = await propagate.mutateAsync({ id: roleId });
      const count = updatedCountOf(reply);
      toast.success(t("permissionsResetForEmployees", { count }), t("permissionsPropagatedTitle"));
      void useAuthStore.getState().refreshEmployee();
      onClose();
    } catch {
      toast.error(t("failedToPropagatePermissionsToast"));
    }
  };

  const options: Array<[Choice, string, string]> = [
    ["apply", t("actionApplyToAllEmployeesWithThisRole"), t("applyToAllEmployeesDesc")],
    ["skip", t("dontApplyNewEmployeesOnlyLabel"), t("dontApplyNewEmployeesOnlyDesc")],
  ];
  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("dialogPropagatePermissionChangesTitle")}
      description={t("propagatePermissionsDesc", { name: roleName })}
      footer={
        <CancelConfirmActions
          onCancel={onClose}
          onConfirm={() => void confirm()}
          confirmDisabled={propagate.isPending}
          confirmLabel={propagate.isPending ? t("applyingLabel") : t("confirmBtn")}
        />
      }
    >
      <div role="radiogroup" aria-label={t("dialogPropagatePermissionChangesTitle")} className="flex flex-col gap-2">
        {options.map(([key, label, description]) => (
          <label
            key={key}
            className={cn(
              "flex cursor-pointer gap-3 rounded-md border p-3",
              choice === key ? "border-primary bg-primary/5" : "border-border hover:bg-muted/50",
            )}
          >
            <input type="radio" name="propagate" className="mt-1" checked={choice === key} onChange={() => setChoice(key)} />
            <span>
              <span className="block text-sm font-medium text-foreground">{label}</span>
              <span className="block text-xs text-muted-foreground">{description}</span>
            </span>
          </label>
        ))}
      </div>
    </Modal>
  );
}
