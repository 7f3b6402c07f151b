// `CreateInvoiceDialog`: the create-invoice dialog that fits the project's
// budget type.
import type { MilestoneInvoiceDialogProps } from "./milestone-invoice-dialog";
import { MilestoneInvoiceDialog } from "./milestone-invoice-dialog";
import type { PhasedInvoiceDialogProps } from "./phased-invoice-dialog";
import { PhasedInvoiceDialog } from "./phased-invoice-dialog";
import type { ResourceInvoiceDialogProps } from "./resource-invoice-dialog";
import { ResourceInvoiceDialog } from "./resource-invoice-dialog";

export type CreateInvoiceDialogProps = MilestoneInvoiceDialogProps &
  ResourceInvoiceDialogProps &
  PhasedInvoiceDialogProps & { budgetType?: string };

export function CreateInvoiceDialog({ budgetType = "simple", ...props }: CreateInvoiceDialogProps) {
  if (budgetType === "resource") return <ResourceInvoiceDialog {...props} />;
  if (budgetType === "phased") return <PhasedInvoiceDialog {...props} />;
  return <MilestoneInvoiceDialog {...props} />;
}
