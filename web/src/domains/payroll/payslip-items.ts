// The item lists of a stored payslip, read the same way by every payslip
// view: the compact lists inside `hours_breakdown` first, then the compact
// lists on the payslip itself (older records), then the long lists. Pure.
import { numberOf } from "./pay-calc";

export type PayslipDeductionItem = { name: string; code: string; amount: number; preTax: boolean };
export type PayslipPremiumItem = { name: string; hours: number; rate: number | null; amount: number };
export type PayslipItems = { deductions: PayslipDeductionItem[]; employerCosts: PayslipDeductionItem[]; premiumItems: PayslipPremiumItem[] };

type Entry = Record<string, unknown>;

function listOf(slip: Entry, compact: string, long: string): Entry[] {
  const breakdown = slip.hours_breakdown as Entry | undefined;
  const inner = breakdown && typeof breakdown === "object" ? breakdown[compact] : undefined;
  if (Array.isArray(inner)) return inner as Entry[];
  if (Array.isArray(slip[compact])) return slip[compact] as Entry[];
  if (Array.isArray(slip[long])) return slip[long] as Entry[];
  return [];
}

function str(value: unknown): string {
  return typeof value === "string" ? value : "";
}

function pick(entry: Entry, short: string, long: string): unknown {
  return entry[short] !== undefined ? entry[short] : entry[long];
}

function moneyItem(entry: Entry): PayslipDeductionItem {
  return {
    name: str(pick(entry, "n", "name")),
    code: str(pick(entry, "c", "code")),
    amount: numberOf(pick(entry, "a", "amount")),
    preTax: Boolean(pick(entry, "pt", "is_pre_tax") ?? false),
  };
}

export function payslipItemsOf(slip: object | null | undefined): PayslipItems {
  if (!slip) return { deductions: [], employerCosts: [], premiumItems: [] };
  const s = slip as Entry;
  const keep = (item: PayslipDeductionItem) => item.amount > 0 || item.name !== "";
  return {
    deductions: listOf(s, "deduction_items", "deductions").filter((e) => e && typeof e === "object").map(moneyItem).filter(keep),
    employerCosts: listOf(s, "employer_cost_items", "employer_costs").filter((e) => e && typeof e === "object").map(moneyItem).filter(keep),
    premiumItems: listOf(s, "premium_items", "premium_pay_items")
      .filter((e) => e && typeof e === "object")
      .map((e) => {
        const rate = pick(e, "r", "rate");
        return {
          name: str(pick(e, "n", "name")),
          hours: numberOf(pick(e, "h", "hours")),
          rate: rate === undefined || rate === null || rate === "" ? null : numberOf(rate),
          amount: numberOf(pick(e, "a", "amount")),
        };
      })
      .filter((i) => i.amount !== 0),
  };
}

// The numeric entries of `hours_breakdown` (hours, shift count, leave days).
export function hoursFiguresOf(slip: object | null | undefined): Record<string, number> {
  const breakdown = (slip as Entry | null | undefined)?.hours_breakdown;
  const out: Record<string, number> = {};
  if (!breakdown || typeof breakdown !== "object") return out;
  for (const [key, value] of Object.entries(breakdown as Entry)) if (typeof value === "number" && Number.isFinite(value)) out[key] = value;
  return out;
}

export const HOUR_TILES: readonly { key: string; label: string }[] = [
  { key: "regular", label: "regularHours" },
  { key: "overtime_regular", label: "overtimeWeekday" },
  { key: "overtime_weekend", label: "overtimeWeekend" },
  { key: "night", label: "nightHours" },
  { key: "holiday", label: "holidayHours" },
  { key: "holiday_overtime", label: "holidayOvertime" },
  { key: "paid_leave", label: "paidLeave" },
  { key: "unpaid_leave", label: "unpaidLeave" },
];

export function payslipStatusAccent(status: string | null | undefined): "sage" | "amber" | "terracotta" | "slate" | "dusty" {
  const s = (status || "pending").toLowerCase();
  if (["paid", "completed", "approved"].includes(s)) return "sage";
  if (["pending", "in_progress", "in-progress"].includes(s)) return "amber";
  if (["failed", "rejected", "overdue"].includes(s)) return "terracotta";
  if (s === "draft") return "slate";
  return "dusty";
}
