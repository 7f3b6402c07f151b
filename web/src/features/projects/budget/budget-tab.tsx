// `ProjectBudgetTab`: how much of a project's estimated cost and hours the
// tracked work has used, the client's proposed budget as a starting price,
// the billing settings and invoices, and below them the budget editors that
// fit the project's budget type. Money matters are shown only to those who
// may manage them; the two usage cards are shown to everyone on the tab.
import { HandCoins } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { useClientInvoices } from "../../../api/resources/clients/client-invoices";
import { useMilestones } from "../../../api/resources/work/milestones";
import { buttonPrimary } from "../../../ui/design/recipes";
import type { ProjectBudgetTabProps } from "../../../domains/projects/detail/project-tab-views";
import {
  budgetCurrencyOf,
  budgetRecordOf,
  budgetTexts,
  effectiveBudgetType,
  estimatedCostOf,
  isRecord,
  namedPhasesOf,
  projectHours,
  proposedBudgetAmount,
  proposedBudgetCurrency,
} from "./budget-record";
import { withEstimatedCost } from "./budget-writes";
import { billedMilestones, billedPhases, projectInvoices, type BillingInvoice } from "./invoice-facts";
import { useBudgetWriter } from "./use-budget-writer";
import { toast } from "../../../ui/toast/toast-store";
import { BudgetSummaryCard } from "./budget-summary-card";
import { BillingSettingsSlot, ProjectInvoicesSlot } from "./budget-tab-slots";
import { BudgetUsageCards } from "./budget-usage-cards";
import { PhasesCard } from "./phases-card";
import { ResourceBreakdownCard } from "./resource-breakdown-card";

export function ProjectBudgetTab({ project, tasks, liveBudget, daysElapsed, readOnly = false, canManageFinancials = true }: ProjectBudgetTabProps) {
  const { t } = useTranslation("projects");
  const projectId = entityId(project);
  const writer = useBudgetWriter(project);
  const { data: invoices = [] } = useClientInvoices({ project_id: projectId });
  const { data: milestones = [] } = useMilestones({ project_id: projectId });
  const editorsReadOnly = readOnly || !canManageFinancials;
  const hideRates = !canManageFinancials;
  const type = effectiveBudgetType(project);
  const budget = budgetRecordOf(project);
  const estimatedCost = estimatedCostOf(budget);
  const texts = budgetTexts(liveBudget.currency);
  const proposed = proposedBudgetAmount(project);
  const mine = projectInvoices(invoices as BillingInvoice[], projectId);
  const phases = namedPhasesOf(budget, budgetCurrencyOf(budget, liveBudget.currency));
  const slotProps = { project, liveBudget, budgetType: type, readOnly: editorsReadOnly, canManageFinancials };
  const showBilling = canManageFinancials && (isRecord(budget.billing) || !readOnly);
  const showInvoices = canManageFinancials && project.project_type !== "internal";

  const adoptProposed = async () => {
    try {
      await writer.save(withEstimatedCost(proposed));
      toast.success(t("estimatedCostSetToast"));
    } catch {
      toast.error(t("failedToUpdateBudgetToast"));
    }
  };

  return (
    <div className="@container/page flex flex-col gap-4">
      {proposed > 0 && estimatedCost === 0 ? (
        <div role="note" className="flex flex-wrap items-center gap-3 rounded-md border border-amber-500/30 bg-amber-500/10 p-4">
          <HandCoins className="h-5 w-5 shrink-0 text-amber-600" aria-hidden />
          <div className="min-w-0 flex-1">
            <p className="text-sm font-semibold text-foreground">
              {t("clientProposedBudgetLabel")}: <span className="tabular-nums">{texts.money(proposed, proposedBudgetCurrency(project))}</span>
            </p>
            <p className="text-xs text-muted-foreground">{t("clientProposedBudgetHint")}</p>
          </div>
          {editorsReadOnly ? null : (
            <button type="button" className={buttonPrimary} disabled={writer.isSaving} onClick={() => void adoptProposed()}>
              {t("useAsEstimatedCostBtn")}
            </button>
          )}
        </div>
      ) : null}
      <BudgetUsageCards
        type={type}
        liveBudget={liveBudget}
        estimatedCost={estimatedCost}
        hours={projectHours(project)}
        daysElapsed={daysElapsed}
        texts={texts}
        phasesBilled={{ billed: billedPhases(mine).size, total: phases.length }}
        milestonesBilled={{ billed: billedMilestones(mine).size, total: milestones.length }}
      />
      {showBilling ? <BillingSettingsSlot {...slotProps} /> : null}
      {showInvoices ? <ProjectInvoicesSlot {...slotProps} /> : null}
      {type === "simple" ? <BudgetSummaryCard project={project} liveBudget={liveBudget} readOnly={editorsReadOnly} /> : null}
      {type === "resource" || type === "detailed" ? (
        <ResourceBreakdownCard project={project} tasks={tasks} liveBudget={liveBudget} readOnly={editorsReadOnly} hideRates={hideRates} />
      ) : null}
      {type === "phased" || type === "detailed" ? (
        <PhasesCard project={project} liveBudget={liveBudget} readOnly={editorsReadOnly} hideRates={hideRates} />
      ) : null}
    </div>
  );
}
