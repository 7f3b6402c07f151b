import { describe, expect, it } from "vitest";

import { buildInvoiceDraft, defaultLine, liveTotals, openingValues, type InvoiceFormLine, type InvoiceFormValues } from "./invoice-draft";
import { invoiceFormSchema } from "./invoice-form-schema";

const values = (lineItems: InvoiceFormLine[], extra: Partial<InvoiceFormValues> = {}): InvoiceFormValues => ({
  client: "c1",
  project: "",
  issueDate: "2025-03-10",
  dueDate: "2025-04-09",
  lineItems,
  taxRate: "20",
  taxLabel: "VAT",
  notes: "",
  ...extra,
});
const row = (quantity: string, unitPrice: string, description = "Work"): InvoiceFormLine => ({ description, quantity, unit: "hours", unitPrice });
const ctx = { clientName: (id: string) => (id === "c1" ? "Harbor Foods" : undefined), projectName: (id: string) => (id === "p1" ? "Loyalty app" : undefined) };

describe("the invoice draft", () => {
  it("hands over the totals as computed", () => {
    const draft = buildInvoiceDraft(values([row("2", "150"), row("0.5", "100")]), ctx);
    expect(draft).toMatchObject({ subtotal: 350, taxAmount: 70, amount: 420, client: "Harbor Foods", items: 2, paid: 0, status: "draft", project_ids: [] });
    expect(liveTotals(values([row("2", "150"), row("0.5", "100")]))).toEqual({ subtotal: 350, tax: 70, total: 420 });
  });

  it("does not round a line total", () => {
    expect(buildInvoiceDraft(values([row("0.333", "10.01")]), ctx).lineItems[0]!.total_price).toBe(0.333 * 10.01);
  });

  it("names the project on every line and falls back to the client id", () => {
    const draft = buildInvoiceDraft(values([row("1", "10")], { client: "c9", project: "p1" }), ctx);
    expect(draft).toMatchObject({ client: "c9", projectId: "p1", projectName: "Loyalty app", project_ids: ["p1"] });
    expect(draft.lineItems[0]!.project_id).toBe("p1");
  });

  it("counts what is not a number as 0 in the live totals", () => {
    expect(liveTotals(values([row("abc", "10"), row("2", "")], { taxRate: "x" }))).toEqual({ subtotal: 0, tax: 0, total: 0 });
  });

  it("keeps a stored line's unit and total until its quantity, price or unit change", () => {
    const opened = openingValues(
      {
        id: "inv-7",
        number: "INV-4007",
        clientId: "c1",
        issueDate: "2025-03-10",
        dueDate: "2025-04-09",
        taxRate: 0,
        taxLabel: "",
        currency: "EUR",
        lineItems: [{ description: "CHG-3", quantity: 1.25, unit: "change", unitPrice: 79.98, totalPrice: 99.98 }],
      },
      undefined,
      { taxRate: 20, taxLabel: "MwSt" },
      "2025-06-15",
    );
    expect(opened).toMatchObject({ taxRate: "0", taxLabel: "MwSt", lineItems: [{ unit: "change", quantity: "1.25", unitPrice: "79.98" }] });
    const kept = buildInvoiceDraft(opened, { ...ctx, editData: undefined });
    expect(kept.lineItems[0]).toMatchObject({ unit: "change", total_price: 99.98 });
    const repriced = buildInvoiceDraft({ ...opened, lineItems: [{ ...opened.lineItems[0]!, quantity: "2" }] }, ctx);
    expect(repriced.lineItems[0]!.total_price).toBeCloseTo(159.96, 10);
  });

  it("opens a new invoice from the company's tax defaults, a stored 0 kept, and the opener's defaults", () => {
    const opened = openingValues(undefined, { client: "c1", dueDate: "" }, { taxRate: 0, taxLabel: null }, "2025-06-15");
    expect(opened).toEqual({ client: "c1", project: "", issueDate: "2025-06-15", dueDate: "", lineItems: [defaultLine()], taxRate: "0", taxLabel: "VAT", notes: "" });
  });
});

describe("invoiceFormSchema", () => {
  const messages = (v: InvoiceFormValues) => {
    const result = invoiceFormSchema.safeParse(v);
    return result.success ? [] : result.error.issues.map((i) => `${i.path.join(".")}: ${i.message}`);
  };

  it.each<[string, InvoiceFormValues, string[]]>([
    ["a valid form", values([row("1", "150")]), []],
    ["no client", values([row("1", "150")], { client: "" }), ["client: validationClientRequired"]],
    ["due before issue", values([row("1", "150")], { issueDate: "2025-03-10", dueDate: "2025-03-09" }), ["dueDate: validationDueAfterIssue"]],
    ["no dates", values([row("1", "150")], { issueDate: "", dueDate: "" }), ["issueDate: validationIssueDateRequired", "dueDate: validationDueDateRequired"]],
    ["quantity 0", values([row("0", "150")]), ["lineItems.0.quantity: validationQuantityPositive"]],
    ["empty quantity", values([row("", "150")]), ["lineItems.0.quantity: validationQuantityPositive"]],
    ["empty price is 0", values([row("1", "")]), []],
    ["negative price", values([row("1", "-1")]), ["lineItems.0.unitPrice: validationPriceNotNegative"]],
    ["price not a number", values([row("1", "1,5")]), ["lineItems.0.unitPrice: validationNotANumber"]],
    ["blank description", values([row("1", "5", "  ")]), ["lineItems.0.description: validationRequired"]],
    ["no lines", values([]), ["lineItems: validationLineRequired"]],
    ["rate over 100", values([row("1", "5")], { taxRate: "150" }), ["taxRate: validationTaxRateRange"]],
    ["empty rate is 0", values([row("1", "5")], { taxRate: "" }), []],
    ["unknown unit", values([{ ...row("1", "5"), unit: "pallets" }]), ["lineItems.0.unit: validationUnit"]],
    ["a stored unit of its own line", values([{ ...row("1", "5"), unit: "incident", kept: { unit: "incident", quantity: 1, unitPrice: 5, totalPrice: 5 } }]), []],
  ])("%s", (_name, v, expected) => {
    expect(messages(v)).toEqual(expected);
  });
});
