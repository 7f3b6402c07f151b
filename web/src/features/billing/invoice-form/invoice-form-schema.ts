// The invoice form's rules. Each message is a `billing` key, shown under
// its field. Number fields hold their text: empty reads 0 (so an empty
// quantity is refused, an empty price or rate taken as 0), text that is no
// number is refused. Pure.
import { z } from "zod";

import { fieldNumber, unitChoices, type InvoiceFormValues } from "./invoice-draft";

const numberText = (check: (n: number) => boolean, message: string) =>
  z.string().superRefine((text, ctx) => {
    const n = fieldNumber(text);
    if (!Number.isFinite(n)) ctx.addIssue({ code: "custom", message: "validationNotANumber" });
    else if (!check(n)) ctx.addIssue({ code: "custom", message });
  });

const keptLine = z.object({ unit: z.string(), quantity: z.number(), unitPrice: z.number(), totalPrice: z.number() });

const line = z
  .object({
    description: z.string().trim().min(1, "validationRequired"),
    quantity: numberText((n) => n >= 0.01, "validationQuantityPositive"),
    unit: z.string(),
    unitPrice: numberText((n) => n >= 0, "validationPriceNotNegative"),
    kept: keptLine.optional(),
  })
  .refine((l) => unitChoices(l).includes(l.unit), { path: ["unit"], message: "validationUnit" });

export const invoiceFormSchema = z
  .object({
    client: z.string().min(1, "validationClientRequired"),
    project: z.string(),
    issueDate: z.string().min(1, "validationIssueDateRequired"),
    dueDate: z.string().min(1, "validationDueDateRequired"),
    lineItems: z.array(line).min(1, "validationLineRequired"),
    taxRate: numberText((n) => n >= 0 && n <= 100, "validationTaxRateRange"),
    taxLabel: z.string(),
    notes: z.string(),
  })
  .refine((v) => !v.issueDate || !v.dueDate || v.dueDate >= v.issueDate, {
    path: ["dueDate"],
    message: "validationDueAfterIssue",
  }) satisfies z.ZodType<InvoiceFormValues>;
