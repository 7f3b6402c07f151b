// The form values of the three expense dialogs, what each opens with, and
// the request body each hands to its owner. Number fields hold their text
// until the body is built. Pure.
import { utcToday } from "../billing/invoice-draft";
import { billTotals, fieldAmount } from "./vat";

type Stored = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const day = (v: unknown): string => text(v).slice(0, 10);
const numberText = (v: unknown, fallback: number): string => (typeof v === "number" && Number.isFinite(v) ? String(v) : String(fallback));
const orNull = (v: string): string | null => (v.trim() === "" ? null : v);

export const INTERNAL_CLIENT = "__internal__";

// The client-and-projects part every dialog shares.
export type BillableValues = { isBillable: boolean; clientId: string; projectIds: string[] };

function billableFrom(stored: Stored | undefined, withSingleProject: boolean): BillableValues {
  const ids = Array.isArray(stored?.project_ids)
    ? stored.project_ids.map(text).filter(Boolean)
    : withSingleProject && text(stored?.project_id)
      ? [text(stored?.project_id)]
      : [];
  return { isBillable: stored?.is_billable_to_client === true, clientId: text(stored?.client_id), projectIds: ids };
}

export type VendorBillFormValues = BillableValues & {
  billNumber: string; vendorName: string; category: string; status: string; amount: string; vatRate: string; currency: string;
  dueDate: string; isRecurring: boolean; frequency: string; description: string;
};

export type VendorBillDraft = {
  bill_number?: string; vendor_name: string; category: string; status: string; amount: number; vat_rate: number; vat_amount: number;
  currency: string; due_date: string; client_id: string | null; project_id: string | null; project_ids?: string[];
  is_billable_to_client: boolean; description: string | null; is_recurring: boolean; recurring_frequency: string | null;
};

export function vendorBillOpening(edit?: Stored, companyRate = 0): VendorBillFormValues {
  return {
    billNumber: text(edit?.bill_number),
    vendorName: text(edit?.vendor_name),
    category: text(edit?.category),
    status: text(edit?.status) || "draft",
    amount: numberText(edit?.amount, 0),
    vatRate: edit ? numberText(edit.vat_rate, 0) : String(companyRate),
    currency: text(edit?.currency) || "EUR",
    dueDate: day(edit?.due_date),
    ...billableFrom(edit, true),
    isRecurring: edit?.is_recurring === true,
    frequency: text(edit?.recurring_frequency),
    description: text(edit?.description),
  };
}

export function buildVendorBillDraft(v: VendorBillFormValues): VendorBillDraft {
  const { vat } = billTotals(v.amount, v.vatRate);
  const client = v.isBillable && v.clientId && v.clientId !== INTERNAL_CLIENT ? v.clientId : null;
  const projects = v.isBillable ? v.projectIds : [];
  return {
    ...(v.billNumber.trim() ? { bill_number: v.billNumber } : {}),
    vendor_name: v.vendorName,
    category: v.category,
    status: v.status,
    amount: fieldAmount(v.amount),
    vat_rate: fieldAmount(v.vatRate),
    vat_amount: vat,
    currency: v.currency,
    due_date: v.dueDate,
    client_id: client,
    project_id: projects[0] ?? null,
    ...(projects.length > 0 ? { project_ids: [...projects] } : {}),
    is_billable_to_client: v.isBillable,
    description: orNull(v.description),
    is_recurring: v.isRecurring,
    recurring_frequency: v.isRecurring && v.frequency ? v.frequency : null,
  };
}

export type OperatingExpenseFormValues = BillableValues & {
  expenseDate: string; category: string; description: string; amount: string; currency: string; receiptUrl: string;
  employeeId: string; notes: string;
};

export type OperatingExpenseDraft = {
  expense_date: string; category: string; description: string; amount: number; currency: string; employee_id: string;
  is_billable_to_client: boolean; client_id: string | null; project_id: string | null; project_ids?: string[];
  receipt_url: string | null; notes: string | null; reimbursement_status?: "pending";
};

export function operatingExpenseOpening(edit?: Stored, now: Date = new Date()): OperatingExpenseFormValues {
  return {
    expenseDate: day(edit?.expense_date) || utcToday(now),
    category: text(edit?.category),
    description: text(edit?.description),
    amount: numberText(edit?.amount, 0),
    currency: text(edit?.currency) || "EUR",
    receiptUrl: text(edit?.receipt_url),
    employeeId: text(edit?.employee_id),
    ...billableFrom(edit, true),
    notes: text(edit?.notes),
  };
}

// A new expense is a claim waiting for review; an edit never sends the
// reimbursement status, so saving keeps whatever the reviewers set.
export function buildOperatingExpenseDraft(v: OperatingExpenseFormValues, isNew: boolean): OperatingExpenseDraft {
  const projects = v.isBillable ? v.projectIds : [];
  return {
    expense_date: v.expenseDate,
    category: v.category,
    description: v.description,
    amount: fieldAmount(v.amount),
    currency: v.currency,
    employee_id: v.employeeId,
    is_billable_to_client: v.isBillable,
    client_id: v.isBillable && v.clientId ? v.clientId : null,
    project_id: projects[0] ?? null,
    ...(projects.length > 0 ? { project_ids: [...projects] } : {}),
    receipt_url: orNull(v.receiptUrl),
    notes: orNull(v.notes),
    ...(isNew ? { reimbursement_status: "pending" as const } : {}),
  };
}

export type CompanyAssetFormValues = BillableValues & {
  assetType: string; status: string; description: string; serialNumber: string; manufacturer: string; model: string;
  purchaseDate: string; purchasePrice: string; currency: string; depreciationRate: string; warrantyExpiry: string;
  assignedTo: string; notes: string;
};

export type CompanyAssetDraft = {
  asset_type: string; status: string; description: string; serial_number?: string; manufacturer?: string; model?: string;
  purchase_date: string; purchase_price: number; currency: string; depreciation_rate: number; warranty_expiry: string | null;
  assigned_to_employee: string | null; is_billable_to_client: boolean; client_id: string | null; project_ids: string[];
  notes: string | null;
};

export function companyAssetOpening(edit?: Stored, now: Date = new Date()): CompanyAssetFormValues {
  return {
    assetType: text(edit?.asset_type),
    status: text(edit?.status) || "active",
    description: text(edit?.description),
    serialNumber: text(edit?.serial_number),
    manufacturer: text(edit?.manufacturer),
    model: text(edit?.model),
    purchaseDate: day(edit?.purchase_date) || utcToday(now),
    purchasePrice: numberText(edit?.purchase_price, 0),
    currency: text(edit?.currency) || "EUR",
    depreciationRate: numberText(edit?.depreciation_rate, 10),
    warrantyExpiry: day(edit?.warranty_expiry),
    assignedTo: text(edit?.assigned_to_employee),
    ...billableFrom(edit, false),
    notes: text(edit?.notes),
  };
}

export function buildCompanyAssetDraft(v: CompanyAssetFormValues): CompanyAssetDraft {
  const optional = (key: "serial_number" | "manufacturer" | "model", value: string) => (value.trim() ? { [key]: value } : {});
  return {
    asset_type: v.assetType,
    status: v.status,
    description: v.description,
    ...optional("serial_number", v.serialNumber),
    ...optional("manufacturer", v.manufacturer),
    ...optional("model", v.model),
    purchase_date: v.purchaseDate,
    purchase_price: fieldAmount(v.purchasePrice),
    currency: v.currency,
    depreciation_rate: fieldAmount(v.depreciationRate),
    warranty_expiry: orNull(v.warrantyExpiry),
    assigned_to_employee: orNull(v.assignedTo),
    is_billable_to_client: v.isBillable,
    client_id: v.isBillable && v.clientId ? v.clientId : null,
    project_ids: v.isBillable ? [...v.projectIds] : [],
    notes: orNull(v.notes),
  };
}
