// Twelve years a page, the page starting at the multiple of 12 at or below
// the chosen year; choosing reports 1 January of that year.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { isYearDisabled, yearPageStart, YEARS_PER_PAGE } from "./calendar-math";
import { cellClass, PanelHeader } from "./panel-parts";
import type { PeriodPickerProps } from "./period-picker";

export function YearPicker({ value, onChange, onClose, mode = "past", className }: PeriodPickerProps) {
  const { t } = useTranslation("common");
  const today = new Date();
  const [first, setFirst] = useState(yearPageStart((value ?? today).getFullYear()));
  const years = Array.from({ length: YEARS_PER_PAGE }, (_, i) => first + i);
  return (
    <div className={cn("w-[280px] p-1", className)}>
      <PanelHeader
        title={<span className="tabular-nums">{`${first} – ${first + YEARS_PER_PAGE - 1}`}</span>}
        onPrev={() => setFirst(first - YEARS_PER_PAGE)}
        onNext={() => setFirst(first + YEARS_PER_PAGE)}
        prevLabel={t("previousYears")}
        nextLabel={t("nextYears")}
      />
      <div className="grid grid-cols-3 gap-1 p-1">
        {years.map((year) => {
          const disabled = isYearDisabled(year, mode, today);
          const selected = value?.getFullYear() === year;
          return (
            <button
              key={year}
              type="button"
              aria-pressed={selected}
              disabled={disabled}
              className={cn(cellClass({ selected, disabled }), "h-9")}
              onClick={() => {
                onChange(new Date(year, 0, 1));
                onClose();
              }}
            >
              {year}
            </button>
          );
        })}
      </div>
    </div>
  );
}
