// The signed-in employee's own plan: a week by hour or a month, with the
// holidays of the shown period.
import { addDays, addMonths, endOfMonth, startOfMonth } from "date-fns";
import { useTranslation } from "react-i18next";

import { mondayOf } from "../../domains/shifts/shift-time";
import type { ShiftView } from "../../domains/shifts/shift-views";
import { ShiftDateNavigator } from "./calendar/date-navigator";
import { HolidayStrip } from "./calendar/holidays";
import { ShiftMonthCalendar } from "./calendar/month-calendar";
import { ShiftWeekCalendar } from "./calendar/week-calendar";
import { ZoomSwitch } from "./team-table/scope-table";

export type MyView = "week" | "month";

export type MyShiftsTabProps = {
  view: MyView;
  week: Date;
  month: Date;
  shifts: readonly ShiftView[];
  onView: (v: MyView) => void;
  onWeek: (d: Date) => void;
  onMonth: (d: Date) => void;
  onShiftClick: (s: ShiftView) => void;
  onDayClick: (d: Date) => void;
};

export function MyShiftsTab({ view, week, month, shifts, onView, onWeek, onMonth, onShiftClick, onDayClick }: MyShiftsTabProps) {
  useTranslation("shifts");
  const start = view === "week" ? week : month;
  const end = view === "week" ? addDays(week, 6) : endOfMonth(month);
  return (
    <div data-tour="shifts-table" className="space-y-3">
      <div data-tour="shifts-filters" className="sticky top-0 z-30 flex flex-wrap items-center gap-2 rounded-lg border border-border bg-card px-3 py-2">
        <HolidayStrip inline rangeStart={start} rangeEnd={end} />
        <ShiftDateNavigator
          data-tour="shifts-date-nav"
          mode={view}
          currentDate={start}
          onNavigate={(dir) => (view === "week" ? onWeek(addDays(week, dir === "next" ? 7 : -7)) : onMonth(addMonths(month, dir === "next" ? 1 : -1)))}
          onDateChange={(d) => (view === "week" ? onWeek(mondayOf(d)) : onMonth(startOfMonth(d)))}
        />
        <ZoomSwitch<MyView> zoom={view} onChange={onView} options={["week", "month"]} tour="shifts-view-toggle" />
      </div>
      {view === "week" ? <ShiftWeekCalendar weekStart={week} shifts={shifts} onShiftClick={onShiftClick} /> : <ShiftMonthCalendar monthStart={month} shifts={shifts} onDayClick={onDayClick} />}
    </div>
  );
}
