// The four periods as buttons, the chosen one raised. The labels come from
// the page's own namespace (team or department).
import { CalendarDays, CalendarRange, Calendar, Clock } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { segmentedActive, segmentedOption, segmentedTrack } from "../../../ui/design/recipes";
import { TEAM_PERIODS, type TeamPeriod } from "./team-period";

const ICONS = { day: Clock, week: CalendarRange, month: CalendarDays, year: Calendar } as const;
const LABEL_KEYS = { day: "periodDay", week: "periodWeek", month: "periodMonth", year: "periodYear" } as const;

export type TeamPeriodSelectorProps = {
  period: TeamPeriod;
  onPeriodChange: (period: TeamPeriod) => void;
  namespace?: "team" | "department";
  "data-tour"?: string;
};

export function TeamPeriodSelector({ period, onPeriodChange, namespace = "team", "data-tour": dataTour }: TeamPeriodSelectorProps) {
  const { t } = useTranslation([namespace, "team"]);
  return (
    <div role="radiogroup" aria-label={t("team:periodSelectorLabel")} className={segmentedTrack} data-tour={dataTour}>
      {TEAM_PERIODS.map((value) => {
        const Icon = ICONS[value];
        return (
          <button
            key={value}
            type="button"
            role="radio"
            aria-checked={period === value}
            className={cn(segmentedOption, "inline-flex items-center gap-1.5", period === value && segmentedActive)}
            onClick={() => onPeriodChange(value)}
          >
            <Icon aria-hidden="true" className="h-3.5 w-3.5" />
            {t(`${namespace}:${LABEL_KEYS[value]}`)}
          </button>
        );
      })}
    </div>
  );
}
