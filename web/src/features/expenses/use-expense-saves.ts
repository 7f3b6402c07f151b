// Saving and deleting the page's three kinds of records. A save passes the
// form's body unchanged and closes the form only on success, so a failed
// save leaves everything typed in place. Deleting asks first, and goes
// through the approval gate of the record's kind: in the request band the
// confirmation files a request and the record stays.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import {
  useCreateCompanyAsset,
  useCreateOperatingExpense,
  useCreateVendorBill,
  useDeleteCompanyAsset,
  useDeleteOperatingExpense,
  useDeleteVendorBill,
  useUpdateCompanyAsset,
  useUpdateOperatingExpense,
  useUpdateVendorBill,
} from "../../api/resources/company/finance";
import { useApprovalGate } from "../../domains/people/approval-gate/use-approval-gate";
import { toast } from "../../ui/toast/toast-store";

export type ExpenseKind = "bill" | "expense" | "asset";
export type PendingDeletion = { kind: ExpenseKind; id: string; label: string };

const ENDPOINT: Readonly<Record<ExpenseKind, string>> = {
  bill: "DELETE /vendor-bills/",
  expense: "DELETE /operating-expenses/",
  asset: "DELETE /company-assets/",
};

const TOASTS = {
  bill: { updated: "vendorBillUpdatedToast", updateFailed: "failedToUpdateVendorBillToast", created: "vendorBillCreatedToast", createFailed: "failedToCreateVendorBillToast" },
  expense: { updated: "expenseUpdatedToast", updateFailed: "failedToUpdateExpenseToast", created: "expenseCreatedToast", createFailed: "failedToCreateExpenseToast" },
  asset: { updated: "assetUpdatedToast", updateFailed: "failedToUpdateAssetToast", created: "assetRegisteredToast", createFailed: "failedToRegisterAssetToast" },
} as const;

// "vendor bill "PR-2231"", "expense "Taxi"", "asset "Laptop"".
export function deletionLabel(kind: ExpenseKind, name: string): string {
  const word = kind === "bill" ? "vendor bill" : kind;
  return `${word} "${name}"`;
}

export function useExpenseSaves() {
  const { t } = useTranslation("expenses");
  const hooks = {
    bill: { create: useCreateVendorBill(), update: useUpdateVendorBill(), remove: useDeleteVendorBill() },
    expense: { create: useCreateOperatingExpense(), update: useUpdateOperatingExpense(), remove: useDeleteOperatingExpense() },
    asset: { create: useCreateCompanyAsset(), update: useUpdateCompanyAsset(), remove: useDeleteCompanyAsset() },
  };
  const gates = {
    bill: useApprovalGate({ entityType: "vendor_bill", action: "delete" }),
    expense: useApprovalGate({ entityType: "expense", action: "delete" }),
    asset: useApprovalGate({ entityType: "asset", action: "delete" }),
  };
  const [pending, setPending] = useState<PendingDeletion | null>(null);

  // Resolves true when saved; the caller closes its form then.
  async function save(kind: ExpenseKind, editId: string | undefined, body: Record<string, unknown>): Promise<boolean> {
    const texts = TOASTS[kind];
    try {
      if (editId) await hooks[kind].update.mutateAsync({ id: editId, data: body });
      else await hooks[kind].create.mutateAsync(body);
      toast.success(t(editId ? texts.updated : texts.created));
      return true;
    } catch {
      toast.error(t(editId ? texts.updateFailed : texts.createFailed));
      return false;
    }
  }

  function confirmDeletion() {
    const target = pending;
    setPending(null);
    if (!target) return;
    const gate = gates[target.kind];
    if (gate.requiresApproval) {
      void gate.requestApproval(target.id, { label: target.label }, `${ENDPOINT[target.kind]}${target.id}`);
      return;
    }
    hooks[target.kind].remove.mutate(target.id, {
      onSuccess: () => toast.success(t("deletedSuccessfullyToast")),
      onError: () => toast.error(t("failedToDeleteToast")),
    });
  }

  const confirmLabel = pending && gates[pending.kind].requiresApproval ? gates[pending.kind].requestLabel : t("common:delete");

  return { save, pending, askDeletion: setPending, cancelDeletion: () => setPending(null), confirmDeletion, confirmLabel };
}
