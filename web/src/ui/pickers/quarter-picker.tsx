// The four quarters of a year, stepped by year; choosing reports the first
// day of the quarter.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { isQuarterDisabled, quarterOf } from "./calendar-math";
import { cellClass, PanelHeader } from "./panel-parts";
import type { PeriodPickerProps } from "./period-picker";

const QUARTERS = [1, 2, 3, 4] as const;

export function QuarterPicker({ value, onChange, onClose, mode = "past", className }: PeriodPickerProps) {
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
      <div className="grid grid-cols-2 gap-1 p-1">
        {QUARTERS.map((q) => {
          const disabled = isQuarterDisabled(year, q, mode, today);
          const selected = !!value && value.getFullYear() === year && quarterOf(value) === q;
          return (
            <button
              key={q}
              type="button"
              aria-pressed={selected}
              disabled={disabled}
              className={cn(cellClass({ selected, disabled }), "h-14 flex-col gap-0.5")}
              onClick={() => {
                onChange(new Date(year, (q - 1) * 3, 1));
                onClose();
              }}
            >
              <span className="font-semibold">{`Q${q}`}</span>
              <span className={cn("text-[11px]", selected ? "text-primary-foreground/80" : "text-muted-foreground")}>
                {t(`quarterQ${q}Months`)}
              </span>
            </button>
          );
        })}
      </div>
    </div>
  );
}
