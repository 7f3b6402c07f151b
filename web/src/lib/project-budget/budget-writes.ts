// How each budget editor changes the budget record it sends. Every change
// takes the whole record as the cache holds it at the moment of saving,
// replaces only the parts that editor owns, and hands back a new record;
// the parts it does not own travel unchanged. Pure.
import {
  estimatedCostOf,
  isRecord,
  manualRateOf,
  numberOr,
  overallOf,
  billingOf,
  type BudgetPhase,
  type BudgetRecord,
  type PhaseResourceLine,
  type ResourceLine,
} from "./budget-record";
import { ensurePhaseIds } from "./phase-ids";

export type BudgetChange = (current: BudgetRecord) => BudgetRecord;

const base = (budget: unknown): BudgetRecord => (isRecord(budget) ? budget : {});

// The summary's cost and hours. A new cost while a manual rate is set drops
// the rate, so that it is derived from the new cost again.
export function withSummary(cost: number, hours: number): BudgetChange {
  return (current) => {
    const budget = base(current);
    const next: BudgetRecord = { ...budget, overall: { ...overallOf(budget), estimated_cost: cost, estimated_hours: hours } };
    if (cost !== estimatedCostOf(budget) && manualRateOf(budget) > 0) next.billing = { ...billingOf(budget), hourly_rate: 0 };
    return next;
  };
}

export type ResourceDraft = { role: string; quantity: number; rate: number; hours: number };

// A line from the row editor: hours are per seat there, whole-line here.
export function resourceLineFromDraft(draft: ResourceDraft, stored: ResourceLine | undefined, currency: string): ResourceLine {
  const estimatedHours = draft.hours * draft.quantity;
  return {
    role: draft.role.trim(),
    quantity: draft.quantity,
    rate: draft.rate,
    currency: stored?.currency ?? currency,
    estimated_hours: estimatedHours,
    estimated_cost: draft.rate * estimatedHours,
    actual_hours: stored?.actual_hours ?? 0,
    actual_cost: stored?.actual_cost ?? 0,
  };
}

// The role lines, and the totals that follow from them.
export function withResourceLines(lines: readonly ResourceLine[], currency: string): BudgetChange {
  return (current) => {
    const budget = base(current);
    const byResource = lines.map((line) => ({
      role: line.role,
      quantity: line.quantity,
      rate: line.rate,
      currency: line.currency,
      estimated_hours: line.estimated_hours,
      estimated_cost: line.estimated_cost,
      actual_hours: line.actual_hours,
      actual_cost: line.actual_cost,
    }));
    const hours = byResource.reduce((sum, line) => sum + line.estimated_hours, 0);
    const cost = byResource.reduce((sum, line) => sum + line.estimated_cost, 0);
    return {
      ...budget,
      by_resource: byResource,
      overall: { ...overallOf(budget), estimated_hours: hours, estimated_cost: cost, currency },
    };
  };
}

const seatHours = (resources: readonly PhaseResourceLine[] | undefined): number =>
  (resources ?? []).reduce((sum, line) => sum + line.hours * line.quantity, 0);

// The phases, each with an id, and the totals that follow from them. Only
// resource phases carry hours; without any, the hours budget stays as set.
export function withPhases(phases: readonly BudgetPhase[], currency: string): BudgetChange {
  return (current) => {
    const budget = base(current);
    const overall = overallOf(budget);
    const byPhase = ensurePhaseIds(phases);
    const cost = byPhase.reduce((sum, phase) => sum + phase.estimated_cost, 0);
    const hours = byPhase.reduce((sum, phase) => sum + (phase.budget_type === "resource" ? seatHours(phase.resources) : 0), 0);
    return {
      ...budget,
      by_phase: byPhase,
      overall: { ...overall, estimated_cost: cost, estimated_hours: hours > 0 ? hours : numberOr(overall.estimated_hours), currency },
    };
  };
}

// Only the estimate changes: used to adopt the client's proposed budget.
export function withEstimatedCost(cost: number): BudgetChange {
  return (current) => {
    const budget = base(current);
    return { ...budget, overall: { ...overallOf(budget), estimated_cost: cost } };
  };
}
