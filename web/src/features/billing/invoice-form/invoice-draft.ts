// The invoice form's values and the draft it hands to the billing page.
// The form holds number fields as the text typed; an empty field reads 0.
// A line opened from a stored invoice remembers what was stored: while its
// quantity, price and unit stay as they were, it keeps its stored unit and
// total (a support line billed at 99.98 stays 99.98, its unit "incident").
// The draft's amounts are as computed, unrounded; the page rounds the body
// it sends. Pure.
import { isInvoiceUnit, type InvoiceUnit } from "../../../domains/billing/vocabulary";

export type KeptLine = { unit: string; quantity: number; unitPrice: number; totalPrice: number };

export type InvoiceFormLine = { description: string; quantity: string; unit: string; unitPrice: string; kept?: KeptLine };

export type InvoiceFormValues = {
  client: string;
  project: string;
  issueDate: string;
  dueDate: string;
  lineItems: InvoiceFormLine[];
  taxRate: string;
  taxLabel: string;
  notes: string;
};

export type InvoiceEditLine = { description: string; quantity: number; unit: string; unitPrice: number; totalPrice?: number };

export type InvoiceEditData = {
  id: string;
  number: string;
  clientId: string;
  projectId?: string;
  issueDate: string;
  dueDate: string;
  lineItems: InvoiceEditLine[];
  taxRate: number;
  taxLabel: string;
  notes?: string;
  currency: string;
};

export type InvoiceDraftLine = {
  description: string;
  quantity: number;
  unit: string;
  unit_price: number;
  total_price: number;
  project_id?: string;
};

export type InvoiceDraft = {
  id?: string;
  number?: string;
  clientId: string;
  client: string;
  issueDate: string;
  dueDate: string;
  lineItems: InvoiceDraftLine[];
  subtotal: number;
  taxRate: number;
  taxAmount: number;
  taxLabel: string;
  amount: number;
  paid: 0;
  status: "draft";
  items: number;
  projectId?: string;
  projectName?: string;
  project_ids: string[];
  notes: string;
};

export const DEFAULT_UNIT: InvoiceUnit = "hours";

export function defaultLine(): InvoiceFormLine {
  return { description: "", quantity: "1", unit: DEFAULT_UNIT, unitPrice: "150" };
}

// A number field's value: empty reads 0, text that is no number reads NaN.
export function fieldNumber(text: string | number | null | undefined): number {
  if (typeof text === "number") return text;
  const trimmed = (text ?? "").trim();
  return trimmed === "" ? 0 : Number(trimmed);
}

// For the live totals, where anything that is not a number counts as 0.
const orZero = (text: string) => {
  const n = fieldNumber(text);
  return Number.isFinite(n) ? n : 0;
};

function unchanged(line: InvoiceFormLine, kept: KeptLine): boolean {
  return line.unit === kept.unit && fieldNumber(line.quantity) === kept.quantity && fieldNumber(line.unitPrice) === kept.unitPrice;
}

export function lineTotal(line: InvoiceFormLine): number {
  if (line.kept && unchanged(line, line.kept)) return line.kept.totalPrice;
  return orZero(line.quantity) * orZero(line.unitPrice);
}

export type LiveTotals = { subtotal: number; tax: number; total: number };

export function liveTotals(values: Pick<InvoiceFormValues, "lineItems" | "taxRate">): LiveTotals {
  const subtotal = values.lineItems.reduce((sum, line) => sum + lineTotal(line), 0);
  const tax = (subtotal * orZero(values.taxRate)) / 100;
  return { subtotal, tax, total: subtotal + tax };
}

// The units a line may take: the form's five, and the stored unit of a line
// opened from an invoice.
export function unitChoices(line: Pick<InvoiceFormLine, "kept">): string[] {
  const five: string[] = ["hours", "days", "months", "units", "fixed"];
  const stored = line.kept?.unit;
  return stored && !isInvoiceUnit(stored) ? [...five, stored] : five;
}

export type CompanyTaxDefaults = { taxRate: number | null; taxLabel: string | null };

const numberText = (n: number) => (Number.isFinite(n) ? String(n) : "0");

function editLine(line: InvoiceEditLine): InvoiceFormLine {
  const unit = line.unit || DEFAULT_UNIT;
  const kept: KeptLine = {
    unit,
    quantity: line.quantity,
    unitPrice: line.unitPrice,
    totalPrice: line.totalPrice ?? line.quantity * line.unitPrice,
  };
  return { description: line.description, quantity: numberText(line.quantity), unit, unitPrice: numberText(line.unitPrice), kept };
}

// What the form shows when it opens: the edited invoice, else the opener's
// defaults field by field over the form's own.
export function openingValues(
  editData: InvoiceEditData | undefined,
  defaults: Partial<InvoiceFormValues> | undefined,
  company: CompanyTaxDefaults,
  today: string,
): InvoiceFormValues {
  const companyLabel = company.taxLabel || "VAT";
  if (editData) {
    return {
      client: editData.clientId,
      project: editData.projectId ?? "",
      issueDate: editData.issueDate,
      dueDate: editData.dueDate,
      lineItems: editData.lineItems.length > 0 ? editData.lineItems.map(editLine) : [defaultLine()],
      taxRate: numberText(editData.taxRate),
      taxLabel: editData.taxLabel || companyLabel,
      notes: editData.notes ?? "",
    };
  }
  return {
    client: "",
    project: "",
    issueDate: today,
    dueDate: "",
    lineItems: [defaultLine()],
    taxRate: numberText(company.taxRate ?? 0),
    taxLabel: companyLabel,
    notes: "",
    ...defaults,
  };
}

export type DraftContext = {
  clientName: (id: string) => string | undefined;
  projectName: (id: string) => string | undefined;
  editData?: InvoiceEditData;
  nextNumber?: string;
};

export function buildInvoiceDraft(values: InvoiceFormValues, ctx: DraftContext): InvoiceDraft {
  const project = values.project;
  const lineItems = values.lineItems.map<InvoiceDraftLine>((line) => ({
    description: line.description,
    quantity: fieldNumber(line.quantity),
    unit: line.unit,
    unit_price: fieldNumber(line.unitPrice),
    total_price: lineTotal(line),
    ...(project ? { project_id: project } : {}),
  }));
  const subtotal = lineItems.reduce((sum, line) => sum + line.total_price, 0);
  const rate = fieldNumber(values.taxRate);
  const taxRate = Number.isFinite(rate) ? rate : 0;
  const taxAmount = (subtotal * taxRate) / 100;
  const number = ctx.editData?.number ?? ctx.nextNumber;
  return {
    ...(ctx.editData ? { id: ctx.editData.id } : {}),
    ...(number !== undefined ? { number } : {}),
    clientId: values.client,
    client: ctx.clientName(values.client) ?? values.client,
    issueDate: values.issueDate,
    dueDate: values.dueDate,
    lineItems,
    subtotal,
    taxRate,
    taxAmount,
    taxLabel: values.taxLabel,
    amount: subtotal + taxAmount,
    paid: 0,
    status: "draft",
    items: lineItems.length,
    ...(project ? { projectId: project, projectName: ctx.projectName(project) ?? "" } : {}),
    project_ids: project ? [project] : [],
    notes: values.notes,
  };
}
