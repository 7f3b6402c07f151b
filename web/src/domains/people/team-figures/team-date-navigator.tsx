// The period's date: back and forth by one unit around a button that shows
// the period and opens the picker of its unit (past periods only). Forward
// is dimmed once the chosen day is today.
import { useTranslation } from "react-i18next";

import { PastPeriodNavigator } from "../../../ui/pickers/past-period-navigator";
import { canStepForward, periodLabel, stepBack, stepForward, type TeamPeriod } from "./team-period";

export type TeamDateNavigatorProps = {
  period: TeamPeriod;
  date: Date;
  onDateChange: (date: Date) => void;
  "data-tour"?: string;
};

export function TeamDateNavigator({ period, date, onDateChange, "data-tour": dataTour }: TeamDateNavigatorProps) {
  const { t } = useTranslation("team");
  return (
    <PastPeriodNavigator
      unit={period}
      date={date}
      onChange={onDateChange}
      previousLabel={t("previousPeriod")}
      nextLabel={t("nextPeriod")}
      onPrevious={() => onDateChange(stepBack(date, period))}
      onNext={() => onDateChange(stepForward(date, period, new Date()))}
      nextDisabled={!canStepForward(date, new Date())}
      label={periodLabel(date, period)}
      minWidthClass="min-w-[170px]"
      data-tour={dataTour}
    />
  );
}
