// The new-transaction form: its fields, the rules a submit must pass (the
// messages are shown as they stand), the reference drawn for the entry and
// the body the service stores. Pure apart from the random draw.
import { z } from "zod";

import { TRANSACTION_TYPES } from "../../../domains/billing/vocabulary";

export const FORM_PAYMENT_METHODS = ["bank_transfer", "credit_card", "stripe", "cash", "check", "other"] as const;

export const transactionFormSchema = z.object({
  invoiceId: z.string().min(1, "Invoice is required"),
  clientId: z.string().min(1, "Client is required"),
  type: z.enum(TRANSACTION_TYPES),
  date: z.string().min(1, "Date is required"),
  description: z.string().min(3, "Description must be at least 3 characters"),
  amount: z.string().refine((text) => Number(text) >= 0.01, "Amount must be > 0"),
  paymentMethod: z.string().min(1, "Payment method is required"),
});

export type TransactionFormValues = z.input<typeof transactionFormSchema>;

export function emptyTransactionForm(now: Date = new Date()): TransactionFormValues {
  return { invoiceId: "", clientId: "", type: "income", date: now.toISOString().slice(0, 10), description: "", amount: "", paymentMethod: "bank_transfer" };
}

// The messages of a failed submit, one per field.
export function formErrors(values: TransactionFormValues): Partial<Record<keyof TransactionFormValues, string>> {
  const result = transactionFormSchema.safeParse(values);
  if (result.success) return {};
  const errors: Partial<Record<keyof TransactionFormValues, string>> = {};
  for (const issue of result.error.issues) {
    const field = issue.path[0] as keyof TransactionFormValues;
    errors[field] ??= issue.message;
  }
  return errors;
}

export const drawReference = (random: () => number = Math.random) => `TXN-${1000 + Math.floor(random() * 9000)}`;

export type NewTransaction = TransactionFormValues & { reference: string; currency: string };

export function transactionBody(entry: NewTransaction) {
  return {
    invoice_id: entry.invoiceId,
    client_id: entry.clientId,
    type: entry.type,
    amount: Number(entry.amount),
    currency: entry.currency,
    description: entry.description,
    transaction_date: entry.date,
    payment_method: entry.paymentMethod,
    status: "pending",
  };
}
