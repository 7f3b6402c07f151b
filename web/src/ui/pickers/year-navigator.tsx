// Steps a report through years: previous, the year itself (which opens the
// year panel) and next, with optional bounds.
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { buttonSecondary } from "../design/recipes";
import type { PickerMode } from "./calendar-math";
import { StepNavigator } from "./step-navigator";
import { YearPicker } from "./year-picker";

export type YearNavigatorProps = {
  year: number;
  onYearChange: (year: number) => void;
  maxYear?: number;
  minYear?: number;
  pickerMode?: PickerMode;
  className?: string;
  "data-tour"?: string;
};

export function YearNavigator({
  year,
  onYearChange,
  maxYear,
  minYear,
  pickerMode = "any",
  className,
  "data-tour": dataTour,
}: YearNavigatorProps) {
  const { t } = useTranslation("common");
  return (
    <StepNavigator
      previousLabel={t("previousYear")}
      nextLabel={t("nextYear")}
      onPrevious={() => onYearChange(year - 1)}
      onNext={() => onYearChange(year + 1)}
      previousDisabled={minYear !== undefined && year <= minYear}
      nextDisabled={maxYear !== undefined && year >= maxYear}
      className={cn("inline-flex items-center gap-1", className)}
      triggerClassName={cn(buttonSecondary, "h-9 min-w-[120px] tabular-nums")}
      data-tour={dataTour}
      picker={(close) => <YearPicker value={new Date(year, 0, 1)} mode={pickerMode} onChange={(d) => onYearChange(d.getFullYear())} onClose={close} />}
    >
      {year}
    </StepNavigator>
  );
}
