// The expense lists' rows: the service's vendor bills, operating expenses
// and company assets as the tables read them, each keeping its stored
// record as `_raw`. Names come from id→name maps built once per page. The
// fallbacks ("Uncategorized", "EUR", "Unknown", "Unassigned", "—") are
// fixed values the filters compare against, not translations. Pure.
import type { PaymentStatus, ReimbursementStatus } from "./vocabulary";

export type StoredRecord = Record<string, unknown> & { id: string };
export type NameMap = ReadonlyMap<string, string>;

export const UNASSIGNED = "Unassigned";
export const UNKNOWN = "Unknown";
export const NO_CLIENT = "—";

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const num = (value: unknown): number | null => (typeof value === "number" && Number.isFinite(value) ? value : null);
const day = (value: unknown): string => text(value).slice(0, 10);
const tagOf = (id: string) => id.slice(0, 8).toUpperCase();

// A list or a `{ data: [...] }` envelope; anything else is empty. A record
// carrying only `_id` gets it as `id`.
export function normalizeRecordList(reply: unknown): StoredRecord[] {
  const list = Array.isArray(reply)
    ? reply
    : reply && typeof reply === "object" && Array.isArray((reply as { data?: unknown }).data)
      ? ((reply as { data: unknown[] }).data)
      : [];
  return list
    .filter((r): r is Record<string, unknown> => Boolean(r) && typeof r === "object")
    .map((r) => (r.id === undefined || r.id === null || r.id === "" ? { ...r, id: text(r._id) } : { ...r, id: text(r.id) }));
}

export function buildEmployeeNameMap(employees: readonly Record<string, unknown>[]): Map<string, string> {
  const map = new Map<string, string>();
  for (const e of employees) {
    const id = text(e.id ?? e._id);
    const name = text(e.name) || `${text(e.first_name)} ${text(e.last_name)}`.trim();
    if (id && name) map.set(id, name);
  }
  return map;
}

export function buildIdNameMap(records: readonly Record<string, unknown>[]): Map<string, string> {
  const map = new Map<string, string>();
  for (const r of records) {
    const id = text(r.id ?? r._id);
    if (id) map.set(id, text(r.name));
  }
  return map;
}

export function toPaymentStatus(status: unknown): PaymentStatus {
  return status === "paid" ? "settled" : status === "approved" ? "scheduled" : "unpaid";
}

// The bill status a chosen payment status stands for.
export function statusForPayment(payment: PaymentStatus): string {
  return payment === "settled" ? "paid" : payment === "scheduled" ? "approved" : "received";
}

export const FALLBACK_TAX_RATE = 20;

function settingsRecord(data: unknown): Record<string, unknown> | null {
  if (Array.isArray(data)) return (data[0] as Record<string, unknown> | undefined) ?? null;
  if (data && typeof data === "object") {
    const inner = (data as { data?: unknown }).data;
    if (Array.isArray(inner)) return (inner[0] as Record<string, unknown> | undefined) ?? null;
    return data as Record<string, unknown>;
  }
  return null;
}

// The company's tax rate for billing expenses on: a stored 0 is a real 0 %,
// only a missing or unreadable rate falls back to 20.
export function defaultTaxRateOf(settingsData: unknown): number {
  const rate = settingsRecord(settingsData)?.default_tax_rate;
  return typeof rate === "number" && Number.isFinite(rate) && rate >= 0 ? rate : FALLBACK_TAX_RATE;
}

// The rate a new bill's form opens with: the company's when it is set, else 0.
export function companyVatRateOf(settingsData: unknown): number {
  const rate = settingsRecord(settingsData)?.default_tax_rate;
  return typeof rate === "number" && Number.isFinite(rate) && rate > 0 ? rate : 0;
}

type Names = { clients: NameMap; projects: NameMap; deletedClientLabel: string };

function clientOf(record: StoredRecord, names: Names) {
  const clientId = text(record.client_id);
  if (!clientId) return { clientId: "", clientName: "" };
  return { clientId, clientName: names.clients.get(clientId) ?? names.deletedClientLabel };
}

export function projectIdsOf(record: Record<string, unknown>): string[] {
  if (Array.isArray(record.project_ids)) return record.project_ids.map(text).filter(Boolean);
  const single = text(record.project_id);
  return single ? [single] : [];
}

function projectNamesOf(record: StoredRecord, projects: NameMap): string[] {
  if (Array.isArray(record.project_ids) && record.project_ids.length > 0) {
    return record.project_ids.map(text).flatMap((id) => (projects.has(id) ? [projects.get(id) as string] : []));
  }
  const single = text(record.project_id);
  return single && projects.has(single) ? [projects.get(single) as string] : [];
}

export type VendorBillRow = {
  id: string; vendorName: string; billNumber: string; category: string; dueDate: string; amount: number; currency: string;
  status: string; paymentStatus: PaymentStatus; isRecurring: boolean; isBillable: boolean; vatRate: number; vatAmount: number;
  billingStatus: string; description: string; clientId: string; clientName: string; projectId: string; projectName: string;
  projectIds: string[]; projectNames: string[]; _raw: StoredRecord;
};

export function toVendorBillRow(record: StoredRecord, names: Names): VendorBillRow {
  const status = text(record.status) || "draft";
  const projectId = text(record.project_id);
  return {
    id: record.id,
    vendorName: text(record.vendor_name),
    billNumber: text(record.bill_number) || tagOf(record.id),
    category: text(record.category) || "Uncategorized",
    dueDate: day(record.due_date),
    amount: num(record.amount) ?? 0,
    currency: text(record.currency) || "EUR",
    status,
    paymentStatus: toPaymentStatus(status),
    isRecurring: record.is_recurring === true,
    isBillable: record.is_billable_to_client === true,
    vatRate: num(record.vat_rate) ?? 0,
    vatAmount: num(record.vat_amount) ?? 0,
    billingStatus: text(record.billing_status) || "unbilled",
    description: text(record.description),
    ...clientOf(record, names),
    projectId,
    projectName: (projectId && names.projects.get(projectId)) || "",
    projectIds: projectIdsOf(record),
    projectNames: projectNamesOf(record, names.projects),
    _raw: record,
  };
}

export type OperatingExpenseRow = {
  id: string; name: string; category: string; amount: number; currency: string; date: string; approvalStatus: ReimbursementStatus;
  isBillable: boolean; employeeId: string; employeeName: string; clientId: string; clientName: string; projectIds: string[];
  projectNames: string[]; billingStatus: string; isSystemGenerated: boolean; _raw: StoredRecord;
};

export function approvalStatusOf(value: unknown): ReimbursementStatus {
  return value === "approved" || value === "rejected" || value === "reimbursed" ? value : "pending";
}

export function toOperatingExpenseRow(record: StoredRecord, names: Names & { employees: NameMap }): OperatingExpenseRow {
  const employeeId = text(record.employee_id);
  return {
    id: record.id,
    name: text(record.description),
    category: text(record.category) || "Uncategorized",
    amount: num(record.amount) ?? 0,
    currency: text(record.currency) || "EUR",
    date: day(record.expense_date),
    approvalStatus: approvalStatusOf(record.reimbursement_status),
    isBillable: record.is_billable_to_client === true,
    employeeId,
    employeeName: employeeId ? (names.employees.get(employeeId) ?? UNKNOWN) : "",
    ...clientOf(record, names),
    projectIds: projectIdsOf(record),
    projectNames: projectNamesOf(record, names.projects),
    billingStatus: text(record.billing_status) || "unbilled",
    isSystemGenerated: record.is_system_generated === true,
    _raw: record,
  };
}

export type CompanyAssetRow = {
  id: string; name: string; tag: string; category: string; status: string; assignedTo: string; assignedEmployeeId: string;
  purchasePrice: number; currentValue: number; currency: string; serialNumber: string; purchaseDate: string; isBillable: boolean;
  clientId: string; clientName: string; projectIds: string[]; billingStatus: string; _raw: StoredRecord;
};

export function toCompanyAssetRow(record: StoredRecord, names: Names & { employees: NameMap }): CompanyAssetRow {
  const holder = text(record.assigned_to_employee);
  const purchase = num(record.purchase_price);
  const client = clientOf(record, names);
  return {
    id: record.id,
    name: text(record.description),
    tag: tagOf(record.id),
    category: text(record.asset_type) || "Hardware",
    status: text(record.status) || "active",
    assignedTo: holder ? (names.employees.get(holder) ?? UNKNOWN) : UNASSIGNED,
    assignedEmployeeId: holder,
    purchasePrice: purchase ?? 0,
    currentValue: num(record.current_value) ?? purchase ?? 0,
    currency: text(record.currency) || "EUR",
    serialNumber: text(record.serial_number),
    purchaseDate: day(record.purchase_date),
    isBillable: record.is_billable_to_client === true,
    clientId: client.clientId,
    clientName: client.clientId ? client.clientName : NO_CLIENT,
    projectIds: Array.isArray(record.project_ids) ? record.project_ids.map(text).filter(Boolean) : [],
    billingStatus: text(record.billing_status) || "unbilled",
    _raw: record,
  };
}
