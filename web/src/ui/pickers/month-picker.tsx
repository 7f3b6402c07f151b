// The twelve months of a year, stepped by year; choosing reports the first
// day of the month.
import { useTranslation } from "react-i18next";

import { isMonthDisabled } from "./calendar-math";
import { MONTH_SHORT_KEYS } from "./calendar-texts";
import type { PeriodPickerProps } from "./period-picker";
import { YearPagedGrid, type YearPagedCell } from "./year-paged-grid";

export function MonthPicker({ value, onChange, onClose, mode = "past", className }: PeriodPickerProps) {
  const { t } = useTranslation("common");
  const today = new Date();
  const cells: YearPagedCell<number>[] = MONTH_SHORT_KEYS.map((key, month) => ({ period: month, key, content: () => t(key) }));
  return (
    <YearPagedGrid
      startYear={(value ?? today).getFullYear()}
      cells={cells}
      isDisabled={(year, month) => isMonthDisabled(year, month, mode, today)}
      isSelected={(year, month) => !!value && value.getFullYear() === year && value.getMonth() === month}
      onChoose={(year, month) => onChange(new Date(year, month, 1))}
      onClose={onClose}
      gridClassName="grid-cols-3"
      cellClassName="h-9"
      className={className}
    />
  );
}
