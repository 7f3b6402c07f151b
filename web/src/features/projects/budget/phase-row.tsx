// `PhaseRow`: one phase of the phases card as it stands: name, kind, dates,
// cost spent against its budget, its role lines, and, once it has been
// invoiced, any change of its price since, with the offer to bill an
// increase.
import { format } from "date-fns";
import { ArrowRight, CalendarDays, Receipt } from "lucide-react";
import { useTranslation } from "react-i18next";

import { parseIsoDay } from "../../../ui/pickers/calendar-math";
import { buttonSecondary } from "../../../ui/design/recipes";
import { ProgressBar } from "../widgets/small-widgets";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatHours } from "../../../lib/format-duration";
import type { BudgetPhase, BudgetTexts } from "./budget-record";
import { showsDivergence, type PhaseBilling } from "./invoice-facts";
import { barWidth, percentOf } from "./budget-figures";
import { RowActions } from "./row-actions";

export type PhaseRowProps = {
  phase: BudgetPhase;
  billing: PhaseBilling | undefined;
  texts: BudgetTexts;
  hideRates: boolean;
  showActions: boolean;
  onEdit: () => void;
  onRemove: () => void;
  onBillDifference: () => void;
};

const shortDay = (value: string) => {
  const day = parseIsoDay(value.slice(0, 10));
  return day ? format(day, "MMM d", { locale: dateLocale() }) : "—";
};

export function PhaseRow({ phase, billing, texts, hideRates, showActions, onEdit, onRemove, onBillDifference }: PhaseRowProps) {
  const { t } = useTranslation("projects");
  const isResource = phase.budget_type === "resource";
  const divergence = billing?.divergence ?? 0;
  const diverges = showsDivergence(billing);
  const amount = texts.money(Math.abs(divergence));

  return (
    <li className="flex flex-col gap-2 rounded-md border border-border p-3" aria-label={phase.phase_name}>
      <div className="flex min-w-0 flex-wrap items-center gap-2">
        <span className="min-w-0 truncate font-medium text-foreground">{phase.phase_name}</span>
        <span
          className={cn(
            "rounded-md border px-2 py-0.5 text-xs font-semibold",
            isResource ? "border-plum/30 bg-plum/14 text-plum" : "border-teal/30 bg-teal/14 text-teal",
          )}
        >
          {isResource ? t("phaseTypeResource") : t("phaseTypeFixed")}
        </span>
        {phase.start_date || phase.end_date ? (
          <span className="inline-flex items-center gap-1 rounded-md bg-muted px-2 py-0.5 text-xs text-muted-foreground">
            <CalendarDays className="h-3 w-3" aria-hidden />
            {shortDay(phase.start_date)}
            <ArrowRight className="h-3 w-3" aria-hidden />
            {shortDay(phase.end_date)}
          </span>
        ) : null}
        <span className="ml-auto text-sm tabular-nums text-foreground">
          {texts.money(phase.actual_cost)} <span className="text-muted-foreground">/ {texts.money(phase.estimated_cost)}</span>
        </span>
        {showActions ? (
<RowActions name={phase.phase_name} onEdit={onEdit} onRemove={onRemove} />
        ) : null}
      </div>
      <ProgressBar value={barWidth(percentOf(phase.actual_cost, phase.estimated_cost))} max={100} />
      {diverges ? (
        <div
          role="status"
          className={cn(
            "flex flex-wrap items-center gap-2 rounded-md border px-3 py-2 text-xs",
            divergence > 0 ? "border-amber-500/30 bg-amber-500/10 text-foreground" : "border-border bg-muted text-muted-foreground",
          )}
        >
          <span className="min-w-0 flex-1">
            {divergence > 0 ? t("phaseRateDivergencePositive", { amount }) : t("phaseRateDivergenceNegative", { amount })}
          </span>
          {divergence > 0 && showActions ? (
            <button type="button" className={cn(buttonSecondary, "px-3 py-1 text-xs")} onClick={onBillDifference}>
              <Receipt className="h-3.5 w-3.5" aria-hidden />
              {t("billDifferenceBtn")}
            </button>
          ) : null}
        </div>
      ) : null}
      {isResource && phase.resources && phase.resources.length > 0 ? (
        <table className="w-full text-xs">
          <thead>
            <tr className="text-left text-muted-foreground">
              <th className="py-1 pr-2 font-medium">{t("colRole")}</th>
              <th className="px-2 py-1 font-medium">{t("colQty")}</th>
              {hideRates ? null : <th className="px-2 py-1 font-medium">{t("colRate")}</th>}
              <th className="px-2 py-1 font-medium">{t("colHoursPerSeat")}</th>
              <th className="py-1 pl-2 text-right font-medium">{t("colSubtotal")}</th>
            </tr>
          </thead>
          <tbody>
            {phase.resources.map((line, index) => (
              <tr key={index} className="border-t border-border">
                <td className="py-1 pr-2 text-foreground">{line.role}</td>
                <td className="px-2 py-1 tabular-nums">×{line.quantity}</td>
                {hideRates ? null : <td className="px-2 py-1 tabular-nums">{texts.rate(line.rate)}</td>}
                <td className="px-2 py-1 tabular-nums">{formatHours(line.hours)}</td>
                <td className="py-1 pl-2 text-right tabular-nums">{texts.money(line.rate * line.hours * line.quantity)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      ) : null}
    </li>
  );
}
