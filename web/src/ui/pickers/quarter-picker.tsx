// The four quarters of a year, stepped by year; choosing reports the first
// day of the quarter.
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { isQuarterDisabled, quarterOf } from "./calendar-math";
import type { PeriodPickerProps } from "./period-picker";
import { YearPagedGrid, type YearPagedCell } from "./year-paged-grid";

const QUARTERS = [1, 2, 3, 4] as const;

export function QuarterPicker({ value, onChange, onClose, mode = "past", className }: PeriodPickerProps) {
  const { t } = useTranslation("common");
  const today = new Date();
  const cells: YearPagedCell<number>[] = QUARTERS.map((q) => ({
    period: q,
    key: q,
    content: (selected) => (
      <>
        <span className="font-semibold">{`Q${q}`}</span>
        <span className={cn("text-[11px]", selected ? "text-primary-foreground/80" : "text-muted-foreground")}>{t(`quarterQ${q}Months`)}</span>
      </>
    ),
  }));
  return (
    <YearPagedGrid
      startYear={(value ?? today).getFullYear()}
      cells={cells}
      isDisabled={(year, q) => isQuarterDisabled(year, q, mode, today)}
      isSelected={(year, q) => !!value && value.getFullYear() === year && quarterOf(value) === q}
      onChoose={(year, q) => onChange(new Date(year, (q - 1) * 3, 1))}
      onClose={onClose}
      gridClassName="grid-cols-2"
      cellClassName="h-14 flex-col gap-0.5"
      className={className}
    />
  );
}
