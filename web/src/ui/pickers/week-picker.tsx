// A month of weeks (Monday first); choosing a row reports its Monday. In mode
// `future` the current week stays choosable although its Monday is past.
import { useState } from "react";

import { isWeekDisabled, mondayOf, sameDay } from "./calendar-math";
import { MonthGrid } from "./month-grid";
import type { PeriodPickerProps } from "./period-picker";

export function WeekPicker({ value, onChange, onClose, mode = "past", className }: PeriodPickerProps) {
  const today = new Date();
  const start = value ?? today;
  const [shown, setShown] = useState({ year: start.getFullYear(), month: start.getMonth() });
  const chosenMonday = value ? mondayOf(value) : null;
  return (
    <MonthGrid
      kind="weeks"
      className={className}
      year={shown.year}
      month={shown.month}
      onShownChange={(year, month) => setShown({ year, month })}
      today={today}
      isSelected={(monday) => sameDay(monday, chosenMonday)}
      isDisabled={(monday) => isWeekDisabled(monday, mode, today)}
      onPick={(monday) => {
        onChange(monday);
        onClose();
      }}
    />
  );
}
