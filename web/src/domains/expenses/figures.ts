// The sums the expense screens show: totals per currency (amounts of
// different currencies are never added under one symbol), the figures of a
// bill's and an asset's detail, the overview's groups and monthly trend,
// and the records a list offers for invoicing. Pure.
import { formatCurrencyTotals, type CurrencyTotals } from "../../lib/money-format";
import { totalsByCurrency } from "../billing/money";
import type { CompanyAssetRow, OperatingExpenseRow, VendorBillRow } from "./rows";
import { vatOf } from "./vat";

const num = (v: unknown): number => (typeof v === "number" && Number.isFinite(v) ? v : 0);

export function totalsOf<T extends { currency: string }>(rows: readonly T[], amountOf: (row: T) => number): CurrencyTotals {
  return totalsByCurrency(rows, amountOf, (r) => r.currency);
}

export const totalsText = <T extends { currency: string }>(rows: readonly T[], amountOf: (row: T) => number) =>
  formatCurrencyTotals(totalsOf(rows, amountOf));

// Per currency: the first totals minus the second, over every currency either holds.
export function differenceOf(a: CurrencyTotals, b: CurrencyTotals): CurrencyTotals {
  const out: CurrencyTotals = new Map();
  for (const code of new Set([...a.keys(), ...b.keys()])) out.set(code, Math.round(((a.get(code) ?? 0) - (b.get(code) ?? 0)) * 100) / 100);
  return out;
}

export type BillTotalsRow = { net: CurrencyTotals; vat: CurrencyTotals; gross: CurrencyTotals };
export function vendorBillTotals(rows: readonly VendorBillRow[]): BillTotalsRow {
  return { net: totalsOf(rows, (r) => r.amount), vat: totalsOf(rows, (r) => r.vatAmount), gross: totalsOf(rows, (r) => r.amount + r.vatAmount) };
}

export type AssetTotals = { purchase: CurrencyTotals; current: CurrencyTotals; depreciation: CurrencyTotals; retention: number };
export function assetTotals(rows: readonly CompanyAssetRow[]): AssetTotals {
  const purchase = totalsOf(rows, (r) => r.purchasePrice);
  const current = totalsOf(rows, (r) => r.currentValue);
  // The share kept is a rough figure over all currencies, as plain numbers.
  const paid = rows.reduce((s, r) => s + r.purchasePrice, 0);
  const kept = rows.reduce((s, r) => s + r.currentValue, 0);
  return { purchase, current, depreciation: differenceOf(purchase, current), retention: paid > 0 ? Math.round((kept / paid) * 100) : 0 };
}

export type BillFigures = { net: number; vat: number; total: number; paid: number; balance: number; paidPercent: number };
export function billFigures(bill: Record<string, unknown>): BillFigures {
  const net = num(bill.amount);
  const vat = num(bill.vat_amount);
  const total = Math.round((net + vat) * 100) / 100;
  const paid = num(bill.paid_amount);
  const balance = Math.round((total - paid) * 100) / 100;
  return { net, vat, total, paid, balance, paidPercent: total > 0 ? (paid / total) * 100 : 0 };
}

export type AssetFigures = { purchase: number; current: number; loss: number; retained: number; rate: number };
export function assetFigures(asset: Record<string, unknown>): AssetFigures {
  const purchase = num(asset.purchase_price);
  const current = typeof asset.current_value === "number" && Number.isFinite(asset.current_value) ? asset.current_value : purchase;
  return {
    purchase,
    current,
    loss: purchase > 0 ? Math.max(0, Math.round((purchase - current) * 100) / 100) : 0,
    retained: purchase > 0 ? (current / purchase) * 100 : 100,
    rate: num(asset.depreciation_rate),
  };
}

export const clampPercent = (p: number) => Math.min(100, Math.max(0, p));
export const retentionColor = (p: number) => (p >= 70 ? "#4CAF50" : p >= 40 ? "#FFC107" : "#D32F2F");

export type ExpenseBillableItem = {
  id: string; clientId: string; clientName: string; itemNumber: string; title: string; amount: number; vatRate: number;
  vatAmount: number; billingStatus: string; projectId?: string;
  // The record's own currency: an invoice holds one, so items of another
  // currency go on an invoice of their own.
  currency: string;
};

const readyFor = (items: ExpenseBillableItem[]) => items.filter((i) => i.billingStatus === "unbilled" && i.amount > 0);

export function billItems(rows: readonly VendorBillRow[]): ExpenseBillableItem[] {
  return rows
    .filter((r) => r.isBillable && r.clientId)
    .map((r) => ({
      id: r.id, clientId: r.clientId, clientName: r.clientName || "Unknown", itemNumber: r.billNumber, title: r.vendorName,
      amount: r.amount, vatRate: r.vatRate, vatAmount: r.vatAmount, billingStatus: r.billingStatus, currency: r.currency,
      ...(r.projectId ? { projectId: r.projectId } : {}),
    }));
}

export function expenseItems(rows: readonly OperatingExpenseRow[], rate: number): ExpenseBillableItem[] {
  return rows
    .filter((r) => r.isBillable && r.clientId)
    .map((r) => ({
      id: r.id, clientId: r.clientId, clientName: r.clientName || "Unknown", itemNumber: r.id.slice(0, 8).toUpperCase(), title: r.name,
      amount: r.amount, vatRate: rate, vatAmount: vatOf(r.amount, rate), billingStatus: r.billingStatus, currency: r.currency,
      ...(r.projectIds[0] ? { projectId: r.projectIds[0] } : {}),
    }));
}

export function assetItems(rows: readonly CompanyAssetRow[], rate: number): ExpenseBillableItem[] {
  return rows
    .filter((r) => r.isBillable && r.clientId)
    .map((r) => ({
      id: r.id, clientId: r.clientId, clientName: r.clientName && r.clientName !== "—" ? r.clientName : "Unknown", itemNumber: r.tag,
      title: `${r.name} (${r.category})`, amount: r.purchasePrice, vatRate: rate, vatAmount: vatOf(r.purchasePrice, rate),
      billingStatus: r.billingStatus, currency: r.currency,
    }));
}

export const readyCount = (items: ExpenseBillableItem[]) => readyFor(items).length;

// Overview: operating expenses by category, plain sums largest first (the
// chart adds currencies as plain numbers and says so in the display currency).
export function categoryGroups(rows: readonly OperatingExpenseRow[]): { name: string; total: number }[] {
  const groups = new Map<string, number>();
  for (const r of rows) {
    const name = (r._raw.category as string | undefined) ? r.category : "Other";
    groups.set(name, (groups.get(name) ?? 0) + r.amount);
  }
  return [...groups].map(([name, total]) => ({ name, total: Math.round(total * 100) / 100 })).sort((a, b) => b.total - a.total);
}

export function reimbursementCounts(rows: readonly OperatingExpenseRow[]): Record<"pending" | "approved" | "reimbursed" | "rejected", number> {
  const counts = { pending: 0, approved: 0, reimbursed: 0, rejected: 0 };
  for (const r of rows) counts[r.approvalStatus] += 1;
  return counts;
}

// One total per calendar month ("yyyy-MM"), oldest first, of the latest six
// months that have dated rows.
export function monthlyTrend(expenses: readonly OperatingExpenseRow[], bills: readonly VendorBillRow[]): { month: string; total: number }[] {
  const months = new Map<string, number>();
  const add = (date: string, amount: number) => {
    if (!/^\d{4}-\d{2}/.test(date)) return;
    const key = date.slice(0, 7);
    months.set(key, (months.get(key) ?? 0) + amount);
  };
  for (const e of expenses) add(e.date, e.amount);
  for (const b of bills) add(b.dueDate, b.amount);
  return [...months]
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
    .slice(-6)
    .map(([month, total]) => ({ month, total: Math.round(total * 100) / 100 }));
}

// The current calendar month of the user's clock, as "yyyy-MM".
export function currentMonthKey(now: Date = new Date()): string {
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}`;
}

export const UNPAID_BILL_STATUSES: ReadonlySet<string> = new Set(["overdue", "received", "draft"]);
