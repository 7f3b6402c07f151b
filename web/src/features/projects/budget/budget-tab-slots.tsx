// Where the budget tab shows a project's billing settings and its invoices.
// Both render nothing until those cards are built in.
import type { Project } from "../../../api/records/work";
import type { LiveBudget } from "../../../components/project-detail/project-figures";
import type { BudgetType } from "../../../lib/project-budget/budget-record";

export type BudgetTabSlotProps = {
  project: Project;
  liveBudget: LiveBudget;
  budgetType: BudgetType;
  // The editors are read-only: `readOnly` set or no right to manage money.
  readOnly: boolean;
  canManageFinancials: boolean;
};

export function BillingSettingsSlot(_props: BudgetTabSlotProps) {
  return null;
}

export function ProjectInvoicesSlot(_props: BudgetTabSlotProps) {
  return null;
}
