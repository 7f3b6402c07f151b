// Keeps a project's stored invoice frequency and automatic-invoicing flag in
// line with its budget type and the invoices it already has. The corrected
// pair is always what the card shows; it is written back only for a viewer
// who may edit the project's finances, only once the invoices and milestones
// it is judged by have loaded, and never while the card is being edited. A
// failed write is not retried while this card lives.
import { useEffect, useMemo, useRef } from "react";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { budgetRecordOf, isRecord } from "../budget/budget-record";
import {
  applyBillingCorrection,
  billingCorrection,
  correctionKey,
  type BillingCorrection,
  type BillingPart,
} from "./billing-settings";
import type { BudgetWriter } from "../budget/use-budget-writer";
import type { ProjectInvoiceData } from "./use-project-invoice-data";

export function useBillingCorrection(
  project: Project,
  data: ProjectInvoiceData,
  options: { mayWrite: boolean; editing: boolean; writer: BudgetWriter },
): BillingCorrection | null {
  const { mayWrite, editing, writer } = options;
  const record = budgetRecordOf(project);
  const billing = isRecord(record.billing) ? (record.billing as BillingPart) : undefined;
  const correction = useMemo(
    () => billingCorrection(billing, data.budgetType, record.by_phase, data.facts),
    [billing, data.budgetType, record.by_phase, data.facts],
  );
  const lastSent = useRef<string | null>(null);
  const projectId = entityId(project);
  const save = writer.save;

  useEffect(() => {
    if (!correction || !mayWrite || editing || !data.loaded) return;
    const key = correctionKey(projectId, correction);
    if (lastSent.current === key) return;
    lastSent.current = key;
    save((current) => applyBillingCorrection(current, correction)).catch(() => {
      // Silent by design: the card already shows the corrected values.
    });
  }, [correction, mayWrite, editing, data.loaded, projectId, save]);

  return correction;
}
