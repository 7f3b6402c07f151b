// The records the billing and invoices cards read (the project's invoices,
// milestones and all subtasks) and what follows from them. Records that have
// not loaded yet count as empty lists.
import { useMemo } from "react";

import { entityId } from "../../../api/records/identity";
import type { Project, Task } from "../../../api/records/work";
import { useClientInvoices } from "../../../api/resources/clients/client-invoices";
import { useMilestones } from "../../../api/resources/work/milestones";
import { useSubtasks } from "../../../api/resources/work/subtasks";
import { budgetRecordOf, effectiveBudgetType, estimatedCostOf, type BudgetType } from "../budget/budget-record";
import { invoiceKind, projectInvoices } from "../budget/invoice-facts";
import {
  invoiceFacts,
  phaseBillingRows,
  resourceTM,
  validPhases,
  type InvoiceFacts,
  type PhaseBillingRow,
  type ProjectInvoice,
  type ResourceTM,
} from "./invoice-figures";
import type { InvoiceMilestone } from "./invoice-allowances";

export type ProjectInvoiceData = {
  loading: boolean;
  // Both lists came back: only then may a stored setting be judged by them.
  loaded: boolean;
  budgetType: BudgetType;
  estimatedCost: number;
  invoices: ProjectInvoice[];
  facts: InvoiceFacts;
  milestones: InvoiceMilestone[];
  phaseRows: PhaseBillingRow[];
  resourceTM: ResourceTM;
};

const NO_TASKS: Task[] = [];

export function useProjectInvoiceData(project: Project, tasks: readonly Task[] = NO_TASKS): ProjectInvoiceData {
  const projectId = entityId(project);
  const invoicesQuery = useClientInvoices({ project_id: projectId });
  const milestonesQuery = useMilestones({ project_id: projectId });
  const subtasks = useSubtasks().data;
  const invoicesData = invoicesQuery.data;
  const milestonesData = milestonesQuery.data;
  const budget = project.budget;
  const budgetType = effectiveBudgetType(project);

  return useMemo(() => {
    const record = budgetRecordOf({ budget });
    const invoices = projectInvoices((invoicesData ?? []) as ProjectInvoice[], projectId);
    const ownMilestones = (milestonesData ?? []).filter((m) => !m.project_id || entityId({ id: m.project_id }) === projectId);
    const milestoneIds = ownMilestones.map((m) => entityId(m)).filter(Boolean);
    const phases = validPhases(record.by_phase);
    const facts = invoiceFacts(invoices, milestoneIds, phases.length);
    return {
      loading: invoicesQuery.isPending || milestonesQuery.isPending,
      loaded: invoicesQuery.isSuccess && milestonesQuery.isSuccess,
      budgetType,
      estimatedCost: estimatedCostOf(record),
      invoices,
      facts,
      milestones: ownMilestones.map((m) => ({ id: entityId(m), title: m.title ?? "", isBilled: facts.billedMilestoneIds.has(entityId(m)) })),
      phaseRows: phaseBillingRows(phases, invoices),
      resourceTM: resourceTM(record.by_resource, tasks, subtasks ?? [], invoices.filter((i) => invoiceKind(i) === "tm")),
    };
  }, [budget, budgetType, invoicesData, milestonesData, subtasks, tasks, projectId, invoicesQuery.isPending, milestonesQuery.isPending, invoicesQuery.isSuccess, milestonesQuery.isSuccess]);
}
