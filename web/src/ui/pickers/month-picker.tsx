// The twelve months of a year, stepped by year; choosing reports the first
// day of the month.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { isMonthDisabled } from "./calendar-math";
import { MONTH_SHORT_KEYS } from "./calendar-texts";
import { cellClass, PanelHeader } from "./panel-parts";
import type { PeriodPickerProps } from "./period-picker";

export function MonthPicker({ value, onChange, onClose, mode = "past", className }: PeriodPickerProps) {
  const { t } = useTranslation("common");
  const today = new Date();
  const [year, setYear] = useState((value ?? today).getFullYear());
  return (
    <div className={cn("w-[280px] p-1", className)}>
      <PanelHeader
        title={<span className="tabular-nums">{year}</span>}
        onPrev={() => setYear(year - 1)}
        onNext={() => setYear(year + 1)}
        prevLabel={t("previousYear")}
        nextLabel={t("nextYear")}
      />
      <div className="grid grid-cols-3 gap-1 p-1">
        {MONTH_SHORT_KEYS.map((key, month) => {
          const disabled = isMonthDisabled(year, month, mode, today);
          const selected = !!value && value.getFullYear() === year && value.getMonth() === month;
          return (
            <button
              key={key}
              type="button"
              aria-pressed={selected}
              disabled={disabled}
              className={cn(cellClass({ selected, disabled }), "h-9")}
              onClick={() => {
                onChange(new Date(year, month, 1));
                onClose();
              }}
            >
              {t(key)}
            </button>
          );
        })}
      </div>
    </div>
  );
}
