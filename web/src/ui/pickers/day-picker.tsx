// A month of days; in mode `past` later days cannot be chosen, in `future`
// earlier ones. Choosing reports the day and closes.
import { useState } from "react";

import { isDayDisabled, sameDay } from "./calendar-math";
import { MonthGrid } from "./month-grid";
import type { PeriodPickerProps } from "./period-picker";

export function DayPicker({ value, onChange, onClose, mode = "past", className }: PeriodPickerProps) {
  const today = new Date();
  const start = value ?? today;
  const [shown, setShown] = useState({ year: start.getFullYear(), month: start.getMonth() });
  return (
    <MonthGrid
      kind="days"
      className={className}
      year={shown.year}
      month={shown.month}
      onShownChange={(year, month) => setShown({ year, month })}
      today={today}
      isSelected={(d) => sameDay(d, value)}
      isDisabled={(d) => isDayDisabled(d, mode, today)}
      onPick={(d) => {
        onChange(d);
        onClose();
      }}
    />
  );
}
