// `BudgetSummaryCard`: the editor of a simple budget, one estimated cost and
// one hours budget, with what is left of both against the live figures.
// Hours are held to what the project's days can hold (24 h a day).
import { Pencil } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { Project } from "../../../api/records/work";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import type { LiveBudget } from "../../../domains/projects/detail/project-figures";
import { formatDuration } from "../../../lib/format-duration";
import { budgetRecordOf, budgetTexts, estimatedCostOf, manualRateOf, projectHours } from "./budget-record";
import { withSummary } from "./budget-writes";
import { useBudgetWriter } from "./use-budget-writer";
import { toast } from "../../../ui/toast/toast-store";
import { clampHours, readNumber } from "./budget-figures";
import { BudgetCard, numberField } from "./budget-card";

export type BudgetSummaryCardProps = { project: Project; liveBudget: LiveBudget; readOnly?: boolean };

type Draft = { cost: string; hours: string };

export function BudgetSummaryCard({ project, liveBudget, readOnly = false }: BudgetSummaryCardProps) {
  const { t } = useTranslation("projects");
  const writer = useBudgetWriter(project);
  const [draft, setDraft] = useState<Draft | null>(null);
  const budget = budgetRecordOf(project);
  const cost = estimatedCostOf(budget);
  const rate = manualRateOf(budget);
  const hours = projectHours(project);
  const texts = budgetTexts(liveBudget.currency);
  const remainingMoney = Math.max(0, cost - liveBudget.actualCost);
  const remainingHours = Math.max(0, hours.effectiveHours - liveBudget.actualHours);

  const draftCost = draft ? readNumber(draft.cost) : cost;
  const resetsRate = draft !== null && draftCost !== cost && rate > 0;

  const save = async () => {
    if (!draft) return;
    try {
      await writer.save(withSummary(draftCost, clampHours(readNumber(draft.hours), hours.maxHours)));
      toast.success(t("budgetUpdatedToast"));
      setDraft(null);
    } catch {
      toast.error(t("failedToUpdateBudgetToast"));
    }
  };

  const actions = readOnly ? null : draft ? (
    <>
      <button type="button" className={buttonSecondary} onClick={() => setDraft(null)} disabled={writer.isSaving}>
        {t("common:cancel")}
      </button>
      <button type="button" className={buttonPrimary} onClick={() => void save()} disabled={writer.isSaving}>
        {t("common:save")}
      </button>
    </>
  ) : (
    <button type="button" className={buttonSecondary} onClick={() => setDraft({ cost: String(cost), hours: String(hours.effectiveHours) })}>
      <Pencil className="h-3.5 w-3.5" aria-hidden />
      {t("editProjectBtn")}
    </button>
  );

  return (
    <BudgetCard title={t("budgetSummaryTitle")} label={t("budgetSummaryTitle")} actions={actions}>
      {draft ? (
        <div className="grid grid-cols-1 gap-4 @min-[640px]/page:grid-cols-2">
          <label className="flex flex-col gap-1 text-xs font-medium text-muted-foreground">
            {t("estimatedCostLabel")}
            <span className="flex items-center gap-2">
              <span className="text-sm text-foreground">{texts.symbol}</span>
              <input type="number" step={1} className={numberField} value={draft.cost} onChange={(e) => setDraft({ ...draft, cost: e.target.value })} />
            </span>
            {resetsRate ? <span className="font-normal text-amber-600">{t("costResetsRateHint", { currency: texts.symbol, rate })}</span> : null}
          </label>
          <label className="flex flex-col gap-1 text-xs font-medium text-muted-foreground">
            {t("estimatedHoursLabel")}
            <span className="flex items-center gap-2">
              <input
                type="number"
                step={1}
                min={0}
                max={hours.maxHours > 0 ? hours.maxHours : undefined}
                className={numberField}
                value={draft.hours}
                onChange={(e) => setDraft({ ...draft, hours: e.target.value === "" ? "" : String(clampHours(readNumber(e.target.value), hours.maxHours)) })}
              />
              <span className="text-sm text-foreground">{t("common:hoursAbbrev")}</span>
            </span>
            <span className="font-normal">
              {hours.defaultHours > 0 ? (
                <button type="button" className="text-primary hover:underline" onClick={() => setDraft({ ...draft, hours: String(hours.defaultHours) })}>
                  {t("hoursDefaultHint", { hours: hours.defaultHours, days: hours.businessDays })}
                </button>
              ) : null}
              {hours.maxHours > 0 ? ` · ${t("hoursMaxHint", { hours: hours.maxHours, days: hours.calendarDays })}` : null}
            </span>
          </label>
        </div>
      ) : (
        <dl className="grid grid-cols-1 gap-4 @min-[640px]/page:grid-cols-3">
          <SummaryFigure label={t("estimatedCostLabel")} value={cost > 0 ? texts.money(cost) : "—"} />
          <SummaryFigure
            label={t("estimatedHoursLabel")}
            value={
              hours.effectiveHours > 0 ? (
                <>
                  {formatDuration(hours.effectiveHours)}
                  {hours.isDefaulted ? <span className="ml-1.5 text-xs font-normal text-muted-foreground">{t("autoCalcLabel")}</span> : null}
                </>
              ) : (
                "—"
              )
            }
          />
          <SummaryFigure label={t("remainingHeadroomLabel")} value={`${texts.money(remainingMoney)} · ${formatDuration(remainingHours)}`} />
        </dl>
      )}
    </BudgetCard>
  );
}

function SummaryFigure({ label, value }: { label: string; value: ReactNode }) {
  return (
    <div className="min-w-0">
      <dt className="text-xs text-muted-foreground">{label}</dt>
      <dd className="truncate text-base font-semibold text-foreground tabular-nums">{value}</dd>
    </div>
  );
}
