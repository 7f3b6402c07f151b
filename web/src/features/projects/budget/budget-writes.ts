// How each budget editor changes the budget record it sends. Every change
// takes the whole record as the cache holds it at the moment of saving,
// replaces only the parts that editor owns, and hands back a new record;
// the parts it does not own travel unchanged. Pure.
import {
  estimatedCostOf,
  estimatedHoursOf,
  isRecord,
  manualRateOf,
  numberOr,
  overallOf,
  billingOf,
  phasesOf,
  resourceLinesOf,
  type BudgetPhase,
  type BudgetRecord,
  type PhaseResourceLine,
  type ResourceLine,
} from "./budget-record";
import { ensurePhaseIds } from "../../../domains/projects/budget/phase-ids";

export type BudgetChange = (current: BudgetRecord) => BudgetRecord;

const base = (budget: unknown): BudgetRecord => (isRecord(budget) ? budget : {});

// Below this a stored total and the sum of its list count as equal.
const SAME_TOTAL = 0.005;

// A total an editor derives from its own list is the sum of the new list,
// plus what the stored total held beyond the sum of the list before the
// edit: a budget set before it was broken down, or the client's proposed
// budget adopted over it. An edit so moves the total by what it changed,
// never wipes a total its list does not explain; a stored total at or
// below the old sum (not priced yet, or behind the list) becomes the sum.
function followingTotal(stored: number, before: number, after: number): number {
  const beyond = stored - before;
  return beyond > SAME_TOTAL ? after + beyond : after;
}

const sumOf = <T>(items: readonly T[], amount: (item: T) => number): number => items.reduce((sum, item) => sum + amount(item), 0);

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
    const stored = resourceLinesOf(budget, currency);
    const hours = (list: readonly ResourceLine[]) => sumOf(list, (line) => line.estimated_hours);
    const cost = (list: readonly ResourceLine[]) => sumOf(list, (line) => line.estimated_cost);
    return {
      ...budget,
      by_resource: byResource,
      overall: {
        ...overallOf(budget),
        estimated_hours: followingTotal(estimatedHoursOf(budget), hours(stored), hours(byResource)),
        estimated_cost: followingTotal(estimatedCostOf(budget), cost(stored), cost(byResource)),
        currency,
      },
    };
  };
}

const seatHours = (resources: readonly PhaseResourceLine[] | undefined): number =>
  (resources ?? []).reduce((sum, line) => sum + line.hours * line.quantity, 0);

const phaseCost = (list: readonly BudgetPhase[]) => sumOf(list, (phase) => phase.estimated_cost);
const phaseSeatHours = (list: readonly BudgetPhase[]) => sumOf(list, (phase) => (phase.budget_type === "resource" ? seatHours(phase.resources) : 0));

// The phases, each with an id, and the totals that follow from them. Only
// resource phases carry hours; without any, the hours budget stays as set.
export function withPhases(phases: readonly BudgetPhase[], currency: string): BudgetChange {
  return (current) => {
    const budget = base(current);
    const overall = overallOf(budget);
    const stored = phasesOf(budget, currency);
    const byPhase = ensurePhaseIds(phases);
    const storedHours = numberOr(overall.estimated_hours);
    const hours = phaseSeatHours(byPhase);
    return {
      ...budget,
      by_phase: byPhase,
      overall: {
        ...overall,
        estimated_cost: followingTotal(estimatedCostOf(budget), phaseCost(stored), phaseCost(byPhase)),
        estimated_hours: hours > 0 ? followingTotal(storedHours, phaseSeatHours(stored), hours) : storedHours,
        currency,
      },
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
