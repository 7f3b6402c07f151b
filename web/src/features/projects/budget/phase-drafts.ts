// The phase editor's draft: what opens it, how it is checked, and the
// budget phase it becomes. Dates are `yyyy-MM-dd` texts compared as text.
// Pure.
import type { BudgetPhase, PhaseBudgetKind } from "./budget-record";
import { newPhaseId } from "../../../domains/projects/budget/phase-ids";

export type PhaseResourceDraft = { role: string; rate: number; hours: number; quantity: number };

export type PhaseDraft = {
  id?: string;
  phase_name: string;
  start_date: string;
  end_date: string;
  budget_type: PhaseBudgetKind;
  fixed_cost: number;
  resources: PhaseResourceDraft[];
};

export const emptyPhaseDraft = (): PhaseDraft => ({ phase_name: "", start_date: "", end_date: "", budget_type: "fixed", fixed_cost: 0, resources: [] });
export const emptyPhaseResource = (): PhaseResourceDraft => ({ role: "", rate: 0, hours: 0, quantity: 1 });

// A resource phase opens with its computed cost as the fixed cost, so that
// switching it to fixed starts from what it costs now.
export function draftFromPhase(phase: BudgetPhase): PhaseDraft {
  const draft: PhaseDraft = {
    phase_name: phase.phase_name,
    start_date: phase.start_date,
    end_date: phase.end_date,
    budget_type: phase.budget_type,
    fixed_cost: phase.estimated_cost,
    resources: (phase.resources ?? []).map(({ role, rate, hours, quantity }) => ({ role, rate, hours, quantity })),
  };
  if (phase.id) draft.id = phase.id;
  return draft;
}

export const resourcesCost = (resources: readonly PhaseResourceDraft[]): number =>
  resources.reduce((sum, line) => sum + line.rate * line.hours * line.quantity, 0);

export const resourcesHours = (resources: readonly PhaseResourceDraft[]): number =>
  resources.reduce((sum, line) => sum + line.hours * line.quantity, 0);

export type PhaseDraftError = "phaseNameRequiredToast" | "startDateMustBeBeforeDueDateToast" | "roleNameRequiredToast";

// The first failure wins.
export function phaseDraftError(draft: PhaseDraft): PhaseDraftError | null {
  if (draft.phase_name.trim() === "") return "phaseNameRequiredToast";
  if (draft.start_date && draft.end_date && draft.start_date > draft.end_date) return "startDateMustBeBeforeDueDateToast";
  if (draft.budget_type === "resource" && draft.resources.some((line) => line.role.trim() === "")) return "roleNameRequiredToast";
  return null;
}

export function phaseFromDraft(draft: PhaseDraft, stored: BudgetPhase | undefined, budgetCurrency: string): BudgetPhase {
  const currency = stored?.currency ?? budgetCurrency;
  const phase: BudgetPhase = {
    id: draft.id || stored?.id || newPhaseId(),
    phase_name: draft.phase_name.trim(),
    start_date: draft.start_date,
    end_date: draft.end_date,
    budget_type: draft.budget_type,
    estimated_cost: draft.fixed_cost,
    actual_cost: stored?.actual_cost ?? 0,
    currency,
  };
  if (draft.budget_type === "resource") {
    phase.resources = draft.resources.map((line) => ({ role: line.role.trim(), rate: line.rate, hours: line.hours, quantity: line.quantity, currency }));
    phase.estimated_cost = resourcesCost(draft.resources);
  }
  return phase;
}
