// The rules of the three expense forms. Messages are `expenses` keys shown
// under their fields; a rule without a message still blocks the submission
// and opens its section. Number fields hold their text: empty reads 0. Pure.
import { z } from "zod";

import type { CompanyAssetFormValues, OperatingExpenseFormValues, VendorBillFormValues } from "../drafts";
import { fieldAmount } from "../vat";
import { ASSET_FORM_STATUSES, BILL_FREQUENCIES, EXPENSE_CURRENCIES, VENDOR_BILL_STATUSES } from "../vocabulary";

const numberText = (check: (n: number) => boolean, message?: string) =>
  z.string().refine((s) => s.trim() === "" ? check(0) : Number.isFinite(Number(s)) && check(fieldAmount(s)), message ? { message } : undefined);

const required = (message: string) => z.string().min(1, message);

const billable = {
  isBillable: z.boolean(),
  clientId: z.string(),
  projectIds: z.array(z.string()),
};

export const vendorBillFormSchema = z.object({
  billNumber: z.string(),
  vendorName: required("validationVendorName"),
  category: required("validationCategory"),
  status: z.enum(VENDOR_BILL_STATUSES),
  amount: numberText((n) => n >= 0.01, "validationAmountPositive"),
  vatRate: numberText((n) => n >= 0 && n <= 100),
  currency: z.enum(EXPENSE_CURRENCIES),
  dueDate: required("validationDueDate"),
  ...billable,
  isRecurring: z.boolean(),
  frequency: z.union([z.enum(BILL_FREQUENCIES), z.literal("")]),
  description: z.string(),
}) satisfies z.ZodType<VendorBillFormValues>;

export const operatingExpenseFormSchema = z.object({
  expenseDate: required("validationExpenseDate"),
  category: required("validationCategory"),
  description: required("validationDescription"),
  amount: numberText((n) => n >= 0.01, "validationAmountPositive"),
  currency: z.enum(EXPENSE_CURRENCIES),
  receiptUrl: z.string(),
  employeeId: required("validationEmployee"),
  ...billable,
  notes: z.string(),
}) satisfies z.ZodType<OperatingExpenseFormValues>;

export const companyAssetFormSchema = z.object({
  assetType: required("validationAssetType"),
  status: z.enum(ASSET_FORM_STATUSES),
  description: required("validationDescription"),
  serialNumber: z.string(),
  manufacturer: z.string(),
  model: z.string(),
  purchaseDate: required("validationPurchaseDate"),
  purchasePrice: numberText((n) => n >= 0, "validationNotNegative"),
  currency: z.enum(EXPENSE_CURRENCIES),
  depreciationRate: numberText((n) => n >= 0 && n <= 100),
  warrantyExpiry: z.string(),
  assignedTo: z.string(),
  ...billable,
  notes: z.string(),
}) satisfies z.ZodType<CompanyAssetFormValues>;

// The section a failed submission opens: the first, in the form's order,
// that holds a failing field.
export function sectionOfErrors<S extends string>(failed: readonly string[], sections: readonly (readonly [S, readonly string[]])[]): S | null {
  for (const [id, fields] of sections) if (fields.some((f) => failed.includes(f))) return id;
  return null;
}
