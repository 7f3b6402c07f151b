// `GoalPeriodPicker`: a field that shows the goal's period and opens the
// calendar panel of its time frame, where only present and future periods
// can be chosen; a choice sets the whole period.
import { Calendar } from "lucide-react";
import { useRef, useState, type ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import { DayPicker } from "../../../ui/pickers/day-picker";
import { MonthPicker } from "../../../ui/pickers/month-picker";
import { Popover } from "../../../ui/pickers/popover";
import type { PeriodPickerProps } from "../../../ui/pickers/period-picker";
import { QuarterPicker } from "../../../ui/pickers/quarter-picker";
import { WeekPicker } from "../../../ui/pickers/week-picker";
import { YearPicker } from "../../../ui/pickers/year-picker";
import { formatGoalPeriod, parseDay, periodOf } from "./goal-periods";

export type GoalPeriodPickerProps = {
  timeFrame: string;
  startDate: string;
  dueDate: string;
  onChange: (start: string, end: string) => void;
  id?: string;
};

const PANELS: Record<string, (props: PeriodPickerProps) => ReactNode> = {
  daily: DayPicker,
  weekly: WeekPicker,
  monthly: MonthPicker,
  quarterly: QuarterPicker,
  yearly: YearPicker,
};

export function GoalPeriodPicker({ timeFrame, startDate, dueDate, onChange, id }: GoalPeriodPickerProps) {
  const anchorRef = useRef<HTMLButtonElement | null>(null);
  const [open, setOpen] = useState(false);
  const Panel = PANELS[timeFrame] ?? YearPicker;
  const text = formatGoalPeriod(timeFrame, startDate, dueDate);
  const frame = PANELS[timeFrame] ? timeFrame : "yearly";

  return (
    <>
      <button ref={anchorRef} id={id} type="button" aria-haspopup="dialog" aria-expanded={open} className={cn(field, "justify-start text-left")} onClick={() => setOpen((was) => !was)}>
        <Calendar aria-hidden="true" className={cn("h-4 w-4 shrink-0", startDate ? "text-primary" : "text-muted-foreground")} />
        <span className="truncate">{text || "—"}</span>
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchorRef}>
        <Panel
          mode="future"
          value={parseDay(startDate)}
          onClose={() => setOpen(false)}
          onChange={(date) => {
            const period = periodOf(frame, date);
            onChange(period.start, period.end);
          }}
        />
      </Popover>
    </>
  );
}
