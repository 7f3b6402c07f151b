// The four periods as buttons, the chosen one raised. The labels come from
// the page's own namespace (team or department).
import { CalendarDays, CalendarRange, Calendar, Clock } from "lucide-react";
import { useTranslation } from "react-i18next";

import { RadioSegments } from "../../../ui/widgets/radio-segments";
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
    <RadioSegments
      options={TEAM_PERIODS.map((value) => ({ value, label: t(`${namespace}:${LABEL_KEYS[value]}`), icon: ICONS[value] }))}
      value={period}
      onChange={onPeriodChange}
      ariaLabel={t("team:periodSelectorLabel")}
      optionClassName="inline-flex items-center gap-1.5"
      data-tour={dataTour}
    />
  );
}
