// Steps a report through years: previous, the year itself (which opens the
// year panel) and next, with optional bounds.
import { CalendarDays, ChevronLeft, ChevronRight } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { iconButtonLarge, buttonSecondary } from "../design/recipes";
import type { PickerMode } from "./calendar-math";
import { Popover } from "./popover";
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
  const [open, setOpen] = useState(false);
  const anchorRef = useRef<HTMLButtonElement | null>(null);
  return (
    <div className={cn("inline-flex items-center gap-1", className)} data-tour={dataTour}>
      <button
        type="button"
        className={iconButtonLarge}
        aria-label={t("previousYear")}
        disabled={minYear !== undefined && year <= minYear}
        onClick={() => onYearChange(year - 1)}
      >
        <ChevronLeft aria-hidden="true" className="h-4 w-4" />
      </button>
      <button
        ref={anchorRef}
        type="button"
        aria-haspopup="dialog"
        aria-expanded={open}
        className={cn(buttonSecondary, "h-9 min-w-[120px] tabular-nums")}
        onClick={() => setOpen((v) => !v)}
      >
        <CalendarDays aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        {year}
      </button>
      <button
        type="button"
        className={iconButtonLarge}
        aria-label={t("nextYear")}
        disabled={maxYear !== undefined && year >= maxYear}
        onClick={() => onYearChange(year + 1)}
      >
        <ChevronRight aria-hidden="true" className="h-4 w-4" />
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchorRef}>
        <YearPicker
          value={new Date(year, 0, 1)}
          mode={pickerMode}
          onChange={(d) => onYearChange(d.getFullYear())}
          onClose={() => setOpen(false)}
        />
      </Popover>
    </div>
  );
}
