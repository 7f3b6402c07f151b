// The budget fields of the project create request, built from the
// wizard's budget state, the hours the budget estimates, and what choosing
// another budget type resets. Pure.
import { HOURS_PER_BUSINESS_DAY } from "../../domains/projects/budget/phase-hours";
import {
  countBusinessDays,
  isPerItemFrequency,
  sumOf,
  type BillingFrequency,
  type PhaseBudgetType,
  inputNumber,
  phaseCost,
  resourceRowCost,
  wizardBudgetTotal,
  type BudgetType,
  type NewId,
  type ResourceRow,
  type WizardBudgetState,
} from "./wizard-budget";

const rowHours = (row: ResourceRow) => inputNumber(row.hours) * inputNumber(row.quantity);

// Rows a fixed-price phase still holds from before the switch do not count.
export function estimatedBudgetHours(
  state: Pick<WizardBudgetState, "budget_type" | "resources" | "phases" | "start_date" | "end_date">,
): number {
  switch (state.budget_type) {
    case "simple":
      if (!state.start_date || !state.end_date) return 0;
      return countBusinessDays(state.start_date, state.end_date) * HOURS_PER_BUSINESS_DAY;
    case "resource":
      return sumOf(state.resources, rowHours);
    case "phased":
      return sumOf(
        state.phases.filter((phase) => phase.budget_type === "resource"),
        (phase) => sumOf(phase.resources, rowHours),
      );
    default:
      return 0;
  }
}

export type BudgetStructureRequest = {
  overall: { estimated_hours: number; estimated_cost: number; actual_hours: 0; actual_cost: 0; currency: string };
  by_resource: Array<{
    role: string;
    quantity: number;
    rate: number;
    currency: string;
    estimated_hours: number;
    actual_hours: 0;
    estimated_cost: number;
    actual_cost: 0;
  }>;
  by_phase: Array<{
    id: string;
    phase_name: string;
    start_date: string;
    end_date: string;
    estimated_cost: number;
    actual_cost: 0;
    currency: string;
    budget_type: PhaseBudgetType;
    resources?: Array<{ role: string; rate: number; hours: number; quantity: number; currency: string }>;
  }>;
  billing: {
    billing_type: "fixed_price" | "time_and_materials";
    hourly_rate: number;
    currency: string;
    tax_rate: number;
    discount_percentage: 0;
    payment_terms_days: number;
    auto_invoice: boolean;
    invoice_frequency: BillingFrequency;
  };
  contract_terms: {
    contract_value: number;
    currency: string;
    payment_terms: string;
    billing_frequency: BillingFrequency;
    retainer_amount: 0;
    penalty_clause: "";
  };
  expense_categories: [];
  profit_analysis: null;
};

export type BudgetRequestFields = {
  budget: number;
  budget_structure_type: BudgetType;
  currency: string;
  budget_structure: BudgetStructureRequest;
};

// The budget fields of the create request; none for an internal project or
// before a budget type is chosen. Rows and phases without a name count in
// the totals but are not sent as entries.
export function budgetRequestFields(state: WizardBudgetState, newPhaseId: NewId): BudgetRequestFields | null {
  const type = state.budget_type;
  if (state.project_type === "internal" || !type) return null;
  const currency = state.currency;
  const total = wizardBudgetTotal(state);
  const paymentTerms = Math.trunc(inputNumber(state.payment_terms_days));
  const frequency = state.billing_frequency;

  const by_resource =
    type === "resource"
      ? state.resources
          .filter((row) => row.role_name !== "")
          .map((row) => ({
            role: row.role_name,
            quantity: inputNumber(row.quantity),
            rate: inputNumber(row.rate),
            currency,
            estimated_hours: rowHours(row),
            actual_hours: 0 as const,
            estimated_cost: resourceRowCost(row),
            actual_cost: 0 as const,
          }))
      : [];

  const by_phase =
    type === "phased"
      ? state.phases
          .filter((phase) => phase.name.trim() !== "")
          .map((phase) => {
            const entry: BudgetStructureRequest["by_phase"][number] = {
              id: newPhaseId(),
              phase_name: phase.name,
              start_date: phase.start_date || "",
              end_date: phase.end_date || "",
              estimated_cost: phaseCost(phase),
              actual_cost: 0,
              currency,
              budget_type: phase.budget_type,
            };
            if (phase.budget_type === "resource") {
              entry.resources = phase.resources
                .filter((row) => row.role_name.trim() !== "")
                .map((row) => ({
                  role: row.role_name,
                  rate: inputNumber(row.rate),
                  hours: inputNumber(row.hours),
                  quantity: inputNumber(row.quantity),
                  currency,
                }));
            }
            return entry;
          })
      : [];

  return {
    budget: total,
    budget_structure_type: type,
    currency,
    budget_structure: {
      overall: {
        estimated_hours: estimatedBudgetHours(state),
        estimated_cost: total,
        actual_hours: 0,
        actual_cost: 0,
        currency,
      },
      by_resource,
      by_phase,
      billing: {
        billing_type: type === "simple" ? "fixed_price" : "time_and_materials",
        hourly_rate: inputNumber(state.default_hourly_rate),
        currency,
        tax_rate: inputNumber(state.tax_rate),
        discount_percentage: 0,
        payment_terms_days: paymentTerms,
        auto_invoice: isPerItemFrequency(frequency) ? false : state.auto_generate_invoices,
        invoice_frequency: frequency,
      },
      contract_terms: {
        contract_value: total,
        currency,
        payment_terms: `Net ${paymentTerms} days`,
        billing_frequency: frequency,
        retainer_amount: 0,
        penalty_clause: "",
      },
      expense_categories: [],
      profit_analysis: null,
    },
  };
}

// Choosing a budget type. Another type than the current one discards the
// structure, which was laid out for the old budget (phases become
// milestones only in a phased one); the same type keeps everything.
export function budgetTypeChoice(
  current: BudgetType | null,
  chosen: BudgetType,
): { budget_type: BudgetType; milestones: []; structureTasks: Record<string, never>; structurePopulated: false } | null {
  if (current === chosen) return null;
  return { budget_type: chosen, milestones: [], structureTasks: {}, structurePopulated: false };
}
