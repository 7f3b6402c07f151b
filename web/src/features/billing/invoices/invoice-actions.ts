// What the invoice list offers for each status, in the menu's order. Only
// users with edit on invoices see the menu; a status outside the table
// offers nothing. Pure.
import { AlertCircle, Ban, Copy, DollarSign, Pencil, Send, Trash2, type LucideIcon } from "lucide-react";

export type InvoiceActionId = "edit" | "markSent" | "recordPayment" | "markOverdue" | "duplicate" | "cancel" | "delete";

export type InvoiceAction = { id: InvoiceActionId; labelKey: string; icon: LucideIcon; danger: boolean };

const ACTIONS: Readonly<Record<InvoiceActionId, InvoiceAction>> = {
  edit: { id: "edit", labelKey: "actionEdit", icon: Pencil, danger: false },
  markSent: { id: "markSent", labelKey: "actionMarkSent", icon: Send, danger: false },
  recordPayment: { id: "recordPayment", labelKey: "actionRecordPayment", icon: DollarSign, danger: false },
  markOverdue: { id: "markOverdue", labelKey: "actionMarkOverdue", icon: AlertCircle, danger: false },
  duplicate: { id: "duplicate", labelKey: "actionDuplicate", icon: Copy, danger: false },
  cancel: { id: "cancel", labelKey: "actionCancel", icon: Ban, danger: true },
  delete: { id: "delete", labelKey: "actionDelete", icon: Trash2, danger: true },
};

const BY_STATUS: Readonly<Record<string, readonly InvoiceActionId[]>> = {
  draft: ["edit", "markSent", "duplicate", "cancel", "delete"],
  sent: ["recordPayment", "markOverdue", "duplicate", "cancel"],
  partial: ["recordPayment", "markOverdue", "duplicate", "cancel"],
  overdue: ["recordPayment", "duplicate", "cancel"],
  paid: ["duplicate"],
  cancelled: ["duplicate"],
};

export function invoiceActionsFor(status: string): InvoiceAction[] {
  return (Object.hasOwn(BY_STATUS, status) ? (BY_STATUS[status] ?? []) : []).map((id) => ACTIONS[id]);
}
