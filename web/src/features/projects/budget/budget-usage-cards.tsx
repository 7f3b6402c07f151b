// The budget tab's two summary cards, shown to everyone who sees the tab:
// cost used against the estimate, and hours used against the effective
// hours, each with a bar, what is left and the pace per day.
import { useTranslation } from "react-i18next";

import { ProgressBar } from "../widgets/small-widgets";
import type { LiveBudget } from "../../../domains/projects/detail/project-figures";
import { formatDuration } from "../../../lib/format-duration";
import type { BudgetTexts, BudgetType } from "./budget-record";
import type { PhaseHours } from "../../../domains/projects/budget/phase-hours";
import { barWidth, costUsage, hoursUsage, showsHoursPerDay } from "./budget-figures";
import { BudgetCard, InfoTip } from "./budget-card";

export type BilledCount = { billed: number; total: number };

export type BudgetUsageCardsProps = {
  type: BudgetType;
  liveBudget: LiveBudget;
  estimatedCost: number;
  hours: PhaseHours;
  daysElapsed: number;
  texts: BudgetTexts;
  phasesBilled?: BilledCount;
  milestonesBilled?: BilledCount;
};

const tooltipKey = (type: BudgetType, resource: string, phased: string, simple: string) =>
  type === "resource" ? resource : type === "phased" || type === "detailed" ? phased : simple;

export function BudgetUsageCards({ type, liveBudget, estimatedCost, hours, daysElapsed, texts, phasesBilled, milestonesBilled }: BudgetUsageCardsProps) {
  const { t } = useTranslation("projects");
  const cost = costUsage(liveBudget.actualCost, estimatedCost, daysElapsed);
  const time = hoursUsage(liveBudget.actualHours, hours.effectiveHours, daysElapsed);
  const costTitle = type === "resource" ? t("billableCardTooltipTitle") : t("effortCardTooltipTitle");
  const costTip = t(tooltipKey(type, "billableCardTooltipResource", "effortCardTooltipPhased", "effortCardTooltipSimple"));
  const hoursTip = t(tooltipKey(type, "hoursCardTooltipResource", "hoursCardTooltipPhased", "hoursCardTooltipSimple"));

  return (
    <div className="grid grid-cols-1 gap-4 @min-[640px]/page:grid-cols-2">
      <BudgetCard
        label={type === "resource" ? t("bdBillableLabel") : t("bdEffortLabel")}
        title={
          <span className="inline-flex items-center gap-1.5">
            {type === "resource" ? t("bdBillableLabel") : t("bdEffortLabel")}
            <InfoTip title={costTitle} text={costTip} />
          </span>
        }
      >
        <div className="flex items-baseline justify-between gap-2">
          <span className="text-lg font-semibold text-foreground tabular-nums">
            {texts.money(liveBudget.actualCost)} <span className="text-sm font-normal text-muted-foreground">/ {texts.money(estimatedCost)}</span>
          </span>
          <span className="text-sm font-semibold text-primary tabular-nums">{cost.percent}%</span>
        </div>
        <ProgressBar value={barWidth(cost.percent)} max={100} />
        <p className="text-xs text-muted-foreground tabular-nums">
          {texts.money(cost.remaining)} {t("remainingLabel")}
          {cost.perDay > 0 ? ` · ${t("burnLabel")} ${texts.money(cost.perDay)} / ${t("perDayLabel")}` : null}
          {type === "phased" && phasesBilled && phasesBilled.total > 0 ? ` · ${t("phasesBilledHint", phasesBilled)}` : null}
          {type === "simple" && milestonesBilled && milestonesBilled.total > 0 ? ` · ${t("milestonesBilledHint", milestonesBilled)}` : null}
        </p>
      </BudgetCard>
      <BudgetCard
        label={t("bdHoursLabel")}
        title={
          <span className="inline-flex items-center gap-1.5">
            {t("bdHoursLabel")}
            <InfoTip title={t("hoursCardTooltipTitle")} text={hoursTip} />
          </span>
        }
      >
        <div className="flex items-baseline justify-between gap-2">
          <span className="text-lg font-semibold text-foreground tabular-nums">
            {formatDuration(liveBudget.actualHours)}{" "}
            <span className="text-sm font-normal text-muted-foreground">/ {formatDuration(hours.effectiveHours)}</span>
            {hours.isDefaulted ? <span className="ml-1.5 rounded bg-muted px-1.5 py-0.5 text-[10px] font-medium text-muted-foreground uppercase">{t("autoCalcLabel")}</span> : null}
          </span>
          <span className="text-sm font-semibold text-dusty tabular-nums">{time.percent}%</span>
        </div>
        <ProgressBar value={barWidth(time.percent)} max={100} tone="dusty" />
        <p className="text-xs text-muted-foreground tabular-nums">
          {formatDuration(time.remaining)} {t("remainingLabel")}
          {showsHoursPerDay(time.perDay) ? ` · ${formatDuration(time.perDay)} / ${t("perDayLabel")}` : null}
        </p>
      </BudgetCard>
    </div>
  );
}
