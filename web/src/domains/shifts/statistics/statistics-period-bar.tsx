// The period line of the statistics: previous, the label that opens the
// picker of its kind, next, and the switch of the period's kind.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { buttonSecondary } from "../../../ui/design/recipes";
import { MonthPicker } from "../../../ui/pickers/month-picker";
import { StepNavigator } from "../../../ui/pickers/step-navigator";
import { WeekPicker } from "../../../ui/pickers/week-picker";
import { YearPicker } from "../../../ui/pickers/year-picker";
import { RadioSegments } from "../../../ui/widgets/radio-segments";
import { PERIOD_KINDS, statisticsPeriod, statisticsPeriodLabel, stepAnchor, type PeriodKind } from "./summarize-shifts";

const KIND_KEY: Readonly<Record<PeriodKind, string>> = { week: "periodWeek", month: "periodMonth", quarter: "periodQuarter", year: "periodYear" };

export type StatisticsPeriodBarProps = { kind: PeriodKind; anchor: Date; onKind: (kind: PeriodKind) => void; onAnchor: (anchor: Date) => void };

export function StatisticsPeriodBar({ kind, anchor, onKind, onAnchor }: StatisticsPeriodBarProps) {
  const { t } = useTranslation("shifts");
  const label = statisticsPeriodLabel(kind, statisticsPeriod(kind, anchor), dateLocale());
  return (
    <div className="flex flex-wrap items-center justify-between gap-3" data-testid="statistics-period">
      <StepNavigator
        previousLabel={t("previousPeriod")}
        nextLabel={t("nextPeriod")}
        onPrevious={() => onAnchor(stepAnchor(kind, anchor, -1))}
        onNext={() => onAnchor(stepAnchor(kind, anchor, 1))}
        className="flex items-center gap-1"
        triggerClassName={cn(buttonSecondary, "h-9 min-w-[11rem] tabular-nums")}
        picker={(close) => {
          const pick = { value: anchor, onChange: onAnchor, onClose: close };
          if (kind === "week") return <WeekPicker {...pick} />;
          if (kind === "year") return <YearPicker {...pick} />;
          return <MonthPicker {...pick} />;
        }}
      >
        <span data-testid="statistics-period-label">{label}</span>
      </StepNavigator>
      <RadioSegments ariaLabel={t("periodKindLabel")} value={kind} onChange={onKind} options={PERIOD_KINDS.map((k) => ({ value: k, label: t(KIND_KEY[k]) }))} />
    </div>
  );
}
