// The words every expense screen shares: the categories of bills, expenses
// and assets, the statuses of each kind with their accent (the dot of a
// detail badge and the bar along a detail modal's top) and their list colour
// (a theme colour token, with the explanation a read-only list badge shows
// on hover). Keys are in the `expenses` namespace. Pure data and lookups.
import { Car, MonitorSmartphone, Package, Server, type LucideIcon } from "lucide-react";

import type { Accent } from "../billing/vocabulary";

export const EXPENSE_CURRENCIES = ["EUR", "USD", "GBP", "BGN"] as const;
export type ExpenseCurrency = (typeof EXPENSE_CURRENCIES)[number];

export type Choice = { value: string; labelKey: string };

// The empty value is an ordinary choice, refused when the form is sent.
export const VENDOR_BILL_CATEGORIES: readonly Choice[] = [
  { value: "", labelKey: "selectCategoryOption" },
  { value: "Infrastructure", labelKey: "categoryInfrastructure" },
  { value: "Software", labelKey: "categorySoftware" },
  { value: "Office Supplies", labelKey: "categoryOfficeSupplies" },
  { value: "Professional Services", labelKey: "categoryProfessionalServices" },
  { value: "Marketing", labelKey: "categoryMarketing" },
  { value: "Insurance", labelKey: "categoryInsurance" },
  { value: "Utilities", labelKey: "categoryUtilities" },
];

export const OPERATING_EXPENSE_CATEGORIES: readonly Choice[] = [
  { value: "", labelKey: "selectCategoryOption" },
  { value: "Infrastructure", labelKey: "categoryInfrastructure" },
  { value: "Software", labelKey: "categorySoftware" },
  { value: "Facilities", labelKey: "categoryFacilities" },
  { value: "HR", labelKey: "categoryHR" },
  { value: "Marketing", labelKey: "categoryMarketing" },
  { value: "Legal", labelKey: "categoryLegal" },
  { value: "Travel", labelKey: "categoryTravel" },
  { value: "Office Supplies", labelKey: "categoryOfficeSupplies" },
  { value: "AI employees (software)", labelKey: "categoryAiEmployees" },
];

// The translation key of a stored bill or expense category; a category the
// tables lack has none and is shown as stored.
export function categoryLabelKey(category: string): string | undefined {
  if (!category) return undefined;
  return [...VENDOR_BILL_CATEGORIES, ...OPERATING_EXPENSE_CATEGORIES].find((c) => c.value === category)?.labelKey;
}

export const ASSET_TYPES: readonly Choice[] = [
  { value: "", labelKey: "actionSelectType" },
  { value: "Hardware", labelKey: "actionHardware" },
  { value: "Furniture", labelKey: "actionFurniture" },
  { value: "Infrastructure", labelKey: "actionInfrastructure" },
  { value: "Vehicle", labelKey: "actionVehicle" },
  { value: "Software License", labelKey: "actionSoftwareLicense" },
];

export const VENDOR_BILL_STATUSES = ["draft", "received", "approved", "paid", "overdue"] as const;
export const BILL_FREQUENCIES = ["monthly", "quarterly", "yearly"] as const;
export const REIMBURSEMENT_STATUSES = ["pending", "approved", "rejected", "reimbursed"] as const;
export type ReimbursementStatus = (typeof REIMBURSEMENT_STATUSES)[number];
export const ASSET_FORM_STATUSES = ["active", "maintenance", "retired"] as const;
export const PAYMENT_STATUSES = ["unpaid", "scheduled", "settled"] as const;
export type PaymentStatus = (typeof PAYMENT_STATUSES)[number];

function accentOf(table: Readonly<Record<string, Accent>>, value: unknown, fallback: Accent): Accent {
  return typeof value === "string" && Object.hasOwn(table, value) ? (table[value] as Accent) : fallback;
}

const BILL_ACCENTS: Readonly<Record<string, Accent>> = {
  draft: "slate", received: "dusty", approved: "sage", paid: "teal", overdue: "terracotta", cancelled: "slate", pending: "amber",
};
const PAYMENT_ACCENTS: Readonly<Record<string, Accent>> = { settled: "sage", scheduled: "dusty", unpaid: "amber" };
const BILLING_ACCENTS: Readonly<Record<string, Accent>> = { unbilled: "amber", billed: "sage", written_off: "slate" };
const RECURRING_ACCENTS: Readonly<Record<string, Accent>> = { active: "sage", completed: "slate", paused: "amber" };
const REIMBURSEMENT_ACCENTS: Readonly<Record<string, Accent>> = { pending: "amber", approved: "sage", rejected: "terracotta", reimbursed: "teal" };
const ASSET_ACCENTS: Readonly<Record<string, Accent>> = { active: "sage", maintenance: "amber", retired: "slate", lost: "terracotta", disposed: "slate" };

export const billAccent = (status: unknown) => accentOf(BILL_ACCENTS, status, "slate");
export const paymentAccent = (status: unknown) => accentOf(PAYMENT_ACCENTS, status, "amber");
export const billingAccent = (status: unknown) => accentOf(BILLING_ACCENTS, status, "slate");
export const recurringAccent = (status: unknown) => accentOf(RECURRING_ACCENTS, status, "amber");
export const reimbursementAccent = (status: unknown) => accentOf(REIMBURSEMENT_ACCENTS, status, "amber");
export const assetAccent = (status: unknown) => accentOf(ASSET_ACCENTS, status, "slate");

// The theme colour tokens the lists draw with, by their last word.
export type ListColor = "slate" | "dusty" | "sage" | "break" | "idle" | "productive" | "overtime" | "amber" | "plum";

export type StatusOption = { value: string; labelKey: string; color: ListColor; helpKey?: string };

export const BILL_STATUS_OPTIONS: readonly StatusOption[] = [
  { value: "draft", labelKey: "billStatusDraft", color: "slate", helpKey: "billDraftStatus" },
  { value: "received", labelKey: "billStatusReceived", color: "dusty", helpKey: "billReceivedStatus" },
  { value: "approved", labelKey: "billStatusApproved", color: "sage", helpKey: "billApprovedStatus" },
  { value: "paid", labelKey: "billStatusPaid", color: "sage", helpKey: "billPaidStatus" },
  { value: "overdue", labelKey: "billStatusOverdue", color: "break", helpKey: "billOverdueStatus" },
];

export const PAYMENT_STATUS_OPTIONS: readonly StatusOption[] = [
  { value: "unpaid", labelKey: "paymentStatusUnpaid", color: "break" },
  { value: "scheduled", labelKey: "paymentStatusScheduled", color: "dusty" },
  { value: "settled", labelKey: "paymentStatusSettled", color: "sage" },
];

export const REIMBURSEMENT_STATUS_OPTIONS: readonly StatusOption[] = [
  { value: "pending", labelKey: "expenseStatusPending", color: "idle", helpKey: "expensePendingStatus" },
  { value: "approved", labelKey: "expenseStatusApproved", color: "sage", helpKey: "expenseApprovedStatus" },
  { value: "rejected", labelKey: "expenseStatusRejected", color: "break", helpKey: "expenseRejectedStatus" },
  { value: "reimbursed", labelKey: "expenseStatusReimbursed", color: "productive", helpKey: "expenseReimbursedStatus" },
];

export const ASSET_STATUS_OPTIONS: readonly StatusOption[] = [
  { value: "active", labelKey: "assetStatusActive", color: "sage", helpKey: "assetActiveStatus" },
  { value: "maintenance", labelKey: "assetStatusMaintenance", color: "idle", helpKey: "assetMaintenanceStatus" },
  { value: "retired", labelKey: "assetStatusRetired", color: "slate", helpKey: "assetRetiredStatus" },
];

export const BILLING_STATUS_OPTIONS: readonly StatusOption[] = [
  { value: "unbilled", labelKey: "unbilled", color: "idle", helpKey: "unbilledTooltip" },
  { value: "billed", labelKey: "invoiced", color: "sage", helpKey: "billedTooltip" },
  { value: "written_off", labelKey: "writtenOff", color: "slate", helpKey: "writtenOffTooltip" },
];

export function optionOf(options: readonly StatusOption[], value: unknown): StatusOption | undefined {
  return options.find((o) => o.value === value);
}

// A bill status outside the table explains itself as overdue; an asset
// status as retired.
export function billStatusHelpKey(status: unknown): string {
  return optionOf(BILL_STATUS_OPTIONS, status)?.helpKey ?? "billOverdueStatus";
}
export function assetStatusOption(status: unknown): StatusOption {
  return optionOf(ASSET_STATUS_OPTIONS, status) ?? { value: String(status ?? ""), labelKey: "", color: "slate", helpKey: "assetRetiredStatus" };
}
// Every value the table does not list reads as unbilled, without its help.
export function billingStatusOption(raw: unknown): StatusOption {
  const known = optionOf(BILLING_STATUS_OPTIONS, raw);
  if (known) return known;
  const unbilled = BILLING_STATUS_OPTIONS[0] as StatusOption;
  return raw === undefined || raw === null || raw === "" ? unbilled : { value: "unbilled", labelKey: "unbilled", color: "idle" };
}

const CATEGORY_COLORS: Readonly<Record<string, ListColor>> = {
  Infrastructure: "dusty", Software: "overtime", HR: "break", Facilities: "productive", Marketing: "idle", Legal: "sage",
  Travel: "amber", "Office Supplies": "slate", "AI employees (software)": "plum",
};
export function expenseCategoryColor(category: unknown): ListColor {
  return typeof category === "string" && Object.hasOwn(CATEGORY_COLORS, category) ? (CATEGORY_COLORS[category] as ListColor) : "slate";
}

export const ASSET_TYPE_COLORS: Readonly<Record<string, ListColor>> = { Hardware: "dusty", Furniture: "overtime", Infrastructure: "sage", Vehicle: "idle" };

const ASSET_TYPE_ICONS: Readonly<Record<string, LucideIcon>> = { Hardware: MonitorSmartphone, Furniture: Package, Infrastructure: Server, Vehicle: Car };
export function assetTypeIcon(type: unknown): LucideIcon {
  return typeof type === "string" && Object.hasOwn(ASSET_TYPE_ICONS, type) ? (ASSET_TYPE_ICONS[type] as LucideIcon) : Package;
}

// Chart series colours, taken in turn by index.
export const CHART_SERIES_COLORS: readonly ListColor[] = ["productive", "dusty", "idle", "overtime", "break", "sage", "amber", "slate"];
export const chartColor = (index: number): ListColor => CHART_SERIES_COLORS[index % CHART_SERIES_COLORS.length] as ListColor;
export const colorVar = (color: ListColor) => `var(--color-${color})`;
