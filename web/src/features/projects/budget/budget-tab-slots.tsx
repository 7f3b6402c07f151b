// Where the budget tab shows a project's billing settings and its invoices.
import { entityId } from "../../../api/records/identity";
import type { Project, Task } from "../../../api/records/work";
import { useTasks } from "../../../api/resources/work/tasks";
import type { LiveBudget } from "../../../domains/projects/detail/project-figures";
import type { BudgetType } from "./budget-record";
import { BillingSettingsCard } from "../invoices/billing-settings-card";
import { ProjectInvoicesCard } from "../invoices/project-invoices-card";

export type BudgetTabSlotProps = {
  project: Project;
  liveBudget: LiveBudget;
  budgetType: BudgetType;
  // The editors are read-only: `readOnly` set or no right to manage money.
  readOnly: boolean;
  canManageFinancials: boolean;
};

export function BillingSettingsSlot({ project, liveBudget, readOnly, canManageFinancials }: BudgetTabSlotProps) {
  return <BillingSettingsCard project={project} liveBudget={liveBudget} readOnly={readOnly} canManageFinancials={canManageFinancials} />;
}

const NO_TASKS: Task[] = [];

// The time-and-materials figures count the hours logged on the project's
// own tasks.
export function ProjectInvoicesSlot({ project, liveBudget, readOnly, canManageFinancials }: BudgetTabSlotProps) {
  const tasks = useTasks({ project_id: entityId(project) }).data ?? NO_TASKS;
  return <ProjectInvoicesCard project={project} tasks={tasks} liveBudget={liveBudget} readOnly={readOnly} canManageFinancials={canManageFinancials} />;
}
