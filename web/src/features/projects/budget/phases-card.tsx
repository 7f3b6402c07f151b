// `PhasesCard`: the phases of a phased or detailed budget, each priced as a
// fixed cost or as role lines, with the cost spent so far. Every change
// rewrites the phases and the project's totals. A billed phase whose price
// moved since its invoice can be billed the difference as a top-up.
import { Plus } from "lucide-react";
import { Fragment, useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { useClientInvoices } from "../../../api/resources/clients/client-invoices";
import { useGeneratePhaseTopUp } from "../../../api/resources/work/projects";
import { buttonSecondary } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import type { LiveBudget } from "../../../domains/projects/detail/project-figures";
import { budgetCurrencyOf, budgetRecordOf, budgetTexts, phasesOf, type BudgetPhase } from "./budget-record";
import { withPhases } from "./budget-writes";
import { phaseBillingStates, projectInvoices, type BillingInvoice } from "./invoice-facts";
import { useBudgetWriter } from "./use-budget-writer";
import { toast } from "../../../ui/toast/toast-store";
import { percentOf } from "./budget-figures";
import { BudgetCard } from "./budget-card";
import { draftFromPhase, emptyPhaseDraft, phaseDraftError, phaseFromDraft, type PhaseDraft } from "./phase-drafts";
import { PhaseEditor } from "./phase-editor";
import { PhaseRow } from "./phase-row";
import { RemoveConfirm } from "./remove-confirm";

export type PhasesCardProps = { project: Project; liveBudget: LiveBudget; readOnly?: boolean; hideRates?: boolean };

type Activity =
  | { kind: "edit"; index: number; draft: PhaseDraft }
  | { kind: "add"; draft: PhaseDraft }
  | { kind: "remove"; index: number }
  | { kind: "topUp"; index: number; amount: number }
  | null;

export function PhasesCard({ project, liveBudget, readOnly = false, hideRates = false }: PhasesCardProps) {
  const { t } = useTranslation("projects");
  const projectId = entityId(project);
  const writer = useBudgetWriter(project);
  const topUp = useGeneratePhaseTopUp();
  const { data: invoices = [] } = useClientInvoices({ project_id: projectId });
  const [activity, setActivity] = useState<Activity>(null);
  const budget = budgetRecordOf(project);
  const currency = budgetCurrencyOf(budget, liveBudget.currency);
  const phases = phasesOf(budget, currency);
  const texts = budgetTexts(liveBudget.currency);
  const billing = phaseBillingStates(phases, projectInvoices(invoices as BillingInvoice[], projectId));
  const estimated = phases.reduce((sum, p) => sum + p.estimated_cost, 0);
  const actual = phases.reduce((sum, p) => sum + p.actual_cost, 0);
  const editing = activity?.kind === "edit" || activity?.kind === "add";
  const showActions = !readOnly && !editing;

  // A phase stored without an id (one the work view added, say) gets one
  // the first time an editor sees the card, once per project, silently.
  const repaired = useRef<string | null>(null);
  const needsIds = !readOnly && phases.length > 0 && phases.some((p) => p.id === "");
  useEffect(() => {
    if (!needsIds || repaired.current === projectId) return;
    repaired.current = projectId;
    void writer.save(withPhases(phases, currency)).catch(() => undefined);
  });

  const savePhases = async (next: BudgetPhase[], success: string) => {
    try {
      await writer.save(withPhases(next, currency));
      toast.success(success);
    } catch {
      toast.error(t("failedToUpdateBudgetToast"));
    }
  };

  const saveDraft = async () => {
    if (activity?.kind !== "edit" && activity?.kind !== "add") return;
    const error = phaseDraftError(activity.draft);
    if (error) return void toast.error(t(error));
    if (activity.kind === "edit") {
      const stored = phases[activity.index];
      const next = phases.map((p, i) => (i === activity.index ? phaseFromDraft(activity.draft, stored, currency) : p));
      await savePhases(next, t("phaseUpdatedToast"));
    } else {
      await savePhases([...phases, phaseFromDraft(activity.draft, undefined, currency)], t("phaseAddedToast"));
    }
    setActivity(null);
  };

  const billDifference = async (phase: BudgetPhase, amount: number) => {
    try {
      const reply = await topUp.mutateAsync({ projectId, phaseId: phase.id, amount });
      if ((reply?.count ?? 0) > 0) toast.success(t("topUpCreatedToast", { name: phase.phase_name }));
      else toast.error(t("topUpFailedToast"));
    } catch {
      toast.error(t("topUpFailedToast"));
    }
  };

  const setDraft = (draft: PhaseDraft) => {
    if (activity?.kind === "edit" || activity?.kind === "add") setActivity({ ...activity, draft });
  };
  const removing = activity?.kind === "remove" ? phases[activity.index] : undefined;
  const topping = activity?.kind === "topUp" ? phases[activity.index] : undefined;

  const editor = (draft: PhaseDraft) => (
    <PhaseEditor
      draft={draft}
      onChange={setDraft}
      symbol={texts.symbol}
      money={(amount) => texts.money(amount)}
      saving={writer.isSaving}
      onCancel={() => setActivity(null)}
      onSave={() => void saveDraft()}
    />
  );

  return (
    <BudgetCard
      title={t("phasesTitle")}
      label={t("phasesTitle")}
      actions={
        <>
          {phases.length > 0 ? (
            <span className="text-sm tabular-nums text-muted-foreground">
              {texts.money(actual)} / {texts.money(estimated)} · {percentOf(actual, estimated)}%
            </span>
          ) : null}
          {showActions && activity === null ? (
            <button type="button" className={buttonSecondary} onClick={() => setActivity({ kind: "add", draft: emptyPhaseDraft() })}>
              <Plus className="h-3.5 w-3.5" aria-hidden />
              {t("addPhaseBtn")}
            </button>
          ) : null}
        </>
      }
    >
      {phases.length === 0 && activity?.kind !== "add" ? (
        <p className="py-4 text-center text-sm text-muted-foreground">{t("noPhasesDefined")}</p>
      ) : (
        <ul className="flex flex-col gap-2">
          {phases.map((phase, index) =>
            activity?.kind === "edit" && activity.index === index ? (
              <Fragment key={phase.id || index}>{editor(activity.draft)}</Fragment>
            ) : (
              <PhaseRow
                key={phase.id || index}
                phase={phase}
                billing={billing.get(phase.id)}
                texts={texts}
                hideRates={hideRates}
                showActions={showActions}
                onEdit={() => setActivity({ kind: "edit", index, draft: draftFromPhase(phase) })}
                onRemove={() => setActivity({ kind: "remove", index })}
                onBillDifference={() => setActivity({ kind: "topUp", index, amount: billing.get(phase.id)?.divergence ?? 0 })}
              />
            ),
          )}
          {activity?.kind === "add" ? editor(activity.draft) : null}
        </ul>
      )}
      <RemoveConfirm
        rows={phases}
        index={activity?.kind === "remove" ? activity.index : undefined}
        title={t("removePhaseTitle")}
        description={t("removePhaseDesc", { name: removing?.phase_name ?? "" })}
        onClose={() => setActivity(null)}
        onRemove={(remaining) => void savePhases(remaining, t("phaseRemovedToast"))}
      />
      <ConfirmDialog
        open={topping !== undefined}
        onClose={() => setActivity(null)}
        onConfirm={() => {
          if (activity?.kind !== "topUp" || !topping) return;
          const amount = activity.amount;
          setActivity(null);
          void billDifference(topping, amount);
        }}
        title={t("billDifferenceTitle")}
        description={t("billDifferenceDesc", { amount: texts.money(activity?.kind === "topUp" ? activity.amount : 0), name: topping?.phase_name ?? "" })}
        confirmLabel={t("createInvoiceBtn")}
        variant="success"
      />
    </BudgetCard>
  );
}
