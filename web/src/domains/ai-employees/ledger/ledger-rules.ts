// The ledger tab's figures: a month's active hours against the tier's
// allowance, its running cost against today's cap, usage by model, the
// month choices and the raise-cap entry. Money stays in integer cents. Pure.
import type { AiEmployee } from "../../../api/records/ai-employees";

const numberOr0 = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export type ModelTokens = { input: number; cached_input: number; output: number };
export type LedgerTotals = { costCents: number; activeSeconds: number; tokens: [string, ModelTokens][]; computeSeconds: number; steps: number };

export function ledgerTotals(reply: unknown): LedgerTotals {
  const totals = reply && typeof reply === "object" ? (reply as { totals?: unknown }).totals : undefined;
  const t = (totals && typeof totals === "object" ? totals : {}) as Record<string, unknown>;
  const tokens = t.tokens && typeof t.tokens === "object" ? Object.entries(t.tokens as Record<string, unknown>) : [];
  return {
    costCents: numberOr0(t.cost_cents_list),
    activeSeconds: numberOr0(t.active_seconds),
    tokens: tokens.map(([model, counts]) => {
      const c = (counts && typeof counts === "object" ? counts : {}) as Record<string, unknown>;
      return [model, { input: numberOr0(c.input), cached_input: numberOr0(c.cached_input), output: numberOr0(c.output) }];
    }),
    computeSeconds: numberOr0(t.compute_seconds),
    steps: numberOr0(t.steps),
  };
}

// The fill of a meter in percent, kept between 0 and 100.
export function meterPercent(value: number, max: number): number {
  if (!(max > 0)) return 0;
  return Math.min(100, Math.max(0, (value / max) * 100));
}

export type LedgerFigures = {
  usedHours: number;
  includedHours: number;
  overageHours: number;
  hoursPercent: number;
  capVisible: boolean;
  capCents: number;
  costCents: number;
  remainingCents: number;
  capReached: boolean;
  costPercent: number;
};

export function ledgerFigures(totals: LedgerTotals, employee: AiEmployee): LedgerFigures {
  const usedHours = totals.activeSeconds / 3600;
  const includedHours = numberOr0(employee.ai?.included_active_hours);
  const cap = employee.ai?.monthly_cap_cents;
  const capVisible = typeof cap === "number" && Number.isFinite(cap);
  const capCents = capVisible ? cap : 0;
  const costCents = totals.costCents;
  return {
    usedHours,
    includedHours,
    overageHours: Math.max(0, usedHours - includedHours),
    hoursPercent: meterPercent(usedHours, includedHours > 0 ? includedHours : 1),
    capVisible,
    capCents,
    costCents,
    remainingCents: capVisible ? Math.max(0, capCents - costCents) : 0,
    capReached: capVisible && costCents >= capCents,
    costPercent: meterPercent(costCents, capCents),
  };
}

export type ModelRow = { model: string; image: boolean; input: number; cached: number; output: number; megapixels: number };

const IMAGE_PREFIX = "fal:";

// Text models first, then image ones; each by input plus output, largest
// first, keeping the service's order for equal sums.
export function modelRows(tokens: readonly [string, ModelTokens][]): ModelRow[] {
  const rows = tokens.map(([model, counts], index) => ({
    index,
    row: {
      model,
      image: model.startsWith(IMAGE_PREFIX),
      input: counts.input,
      cached: counts.cached_input,
      output: counts.output,
      megapixels: Math.round(counts.output / 1_000_000),
    },
  }));
  rows.sort((a, b) => Number(a.row.image) - Number(b.row.image) || b.row.input + b.row.output - (a.row.input + a.row.output) || a.index - b.index);
  return rows.map((entry) => entry.row);
}

export function monthKey(date: Date): string {
  return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, "0")}`;
}

export const LEDGER_MONTHS = 12;

// The first day of the current month and the 11 before it, newest first, in
// local time.
export function monthChoices(now: Date): Date[] {
  return Array.from({ length: LEDGER_MONTHS }, (_, back) => new Date(now.getFullYear(), now.getMonth() - back, 1));
}

export const RAISE_CAP_REASON_MAX = 500;

export type RaiseCapEntry = { newCapCents: number; reason: string; valid: boolean };

export function raiseCapEntry(euros: string, reason: string, currentCents: number): RaiseCapEntry {
  const text = euros.trim();
  const newCapCents = text === "" ? Number.NaN : Math.round(Number(text) * 100);
  const trimmed = reason.trim();
  const valid = Number.isFinite(newCapCents) && newCapCents > currentCents && trimmed !== "" && trimmed.length <= RAISE_CAP_REASON_MAX;
  return { newCapCents, reason: trimmed, valid };
}

export function capInWholeEuros(cents: number): string {
  return String(Math.round(cents / 100));
}
