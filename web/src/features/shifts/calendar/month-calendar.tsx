// The signed-in employee's month: Monday-first weeks, at most three shifts a
// day and the rest counted, a day opening its dialog.
import { format, isSameMonth, isToday } from "date-fns";
import { AlertTriangle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { shiftColorStyle } from "../../../domains/shifts/shift-colors";
import { dayKey, findHolidayOnDate, isWeekendDay } from "../../../domains/shifts/shift-time";
import type { ShiftView } from "../../../domains/shifts/shift-views";
import { useShiftsPageContext } from "../../../domains/shifts/shifts-page-context";
import { LeaveDayBadge } from "../../../domains/shifts/shift-widgets";
import { cn } from "../../../lib/cn";
import { HolidayChip } from "./holidays";
import { NowCellMarker } from "./now-markers";
import { monthGridWeeks } from "./shift-geometry";

const HEADS = ["dayMon", "dayTue", "dayWed", "dayThu", "dayFri", "daySat", "daySun"] as const;

export function ShiftMonthCalendar({ monthStart, shifts, onDayClick }: { monthStart: Date; shifts: readonly ShiftView[]; onDayClick: (d: Date) => void }) {
  const { t } = useTranslation(["shifts", "common"]);
  const { holidays, companyPolicy, leaveByEmployee, currentUserId } = useShiftsPageContext();
  const shade = (d: Date) => {
    const inMonth = isSameMonth(d, monthStart);
    const key = dayKey(d);
    const holiday = inMonth && findHolidayOnDate(key, holidays);
    let tone = inMonth ? "" : "bg-muted/20";
    if (holiday) tone = "bg-rose/[0.12]";
    else if (inMonth && isWeekendDay(d, companyPolicy.weekend_days)) tone = "bg-muted/25";
    if (isToday(d)) tone = "bg-primary/10";
    if (inMonth && !holiday && leaveByEmployee.get(currentUserId)?.get(key)?.pending === false) tone = "bg-success/5";
    return tone;
  };
  return (
    <div data-tour="shifts-calendar" data-testid="shift-month" className="overflow-x-auto rounded-lg border border-border bg-card">
      <div className="min-w-[760px]">
        <div className="grid grid-cols-7 border-b border-border text-center text-[11px] font-medium uppercase text-muted-foreground">
          {HEADS.map((key, i) => (
            <div key={key} className={cn("py-1.5", i >= 5 && "bg-muted/50", i === 5 && "border-l-2 border-l-border-strong")}>
              {t(`common:${key}`)}
            </div>
          ))}
        </div>
        {monthGridWeeks(monthStart).map((week) => (
          <div key={dayKey(week[0] as Date)} className="grid grid-cols-7 border-b border-border last:border-b-0">
            {week.map((d) => {
              const key = dayKey(d);
              const dayShifts = shifts.filter((s) => s.date === key).sort((a, b) => a.start_hour - b.start_hour);
              const holiday = findHolidayOnDate(key, holidays);
              const leave = leaveByEmployee.get(currentUserId)?.get(key);
              return (
                <div
                  key={key}
                  role="button"
                  tabIndex={0}
                  data-day={key}
                  onClick={() => onDayClick(d)}
                  onKeyDown={(e) => (e.key === "Enter" ? onDayClick(d) : undefined)}
                  className={cn("relative flex min-h-[120px] min-w-0 cursor-pointer flex-col gap-1 p-1.5 text-left hover:bg-hover", d.getDay() === 6 ? "border-l-2 border-l-border-strong" : "border-l border-l-border", shade(d))}
                >
                  <div className="flex items-start justify-between gap-1">
                    <span className={cn("flex h-6 w-6 shrink-0 items-center justify-center rounded-full text-xs font-semibold", isToday(d) && "bg-primary text-primary-foreground", !isSameMonth(d, monthStart) && "opacity-40")}>
                      {format(d, "d")}
                    </span>
                    <div className="flex min-w-0 flex-col items-end gap-0.5">
                      <LeaveDayBadge empId={currentUserId} dateStr={key} />
                      {holiday ? <HolidayChip holiday={holiday} size="sm" /> : null}
                    </div>
                  </div>
                  {leave && !leave.pending && dayShifts.length > 0 ? (
                    <span data-testid="leave-conflict" className="inline-flex items-center gap-1 text-[10px] font-medium text-amber">
                      <AlertTriangle aria-hidden="true" className="h-3 w-3" />
                      {t("conflictBadge")}
                    </span>
                  ) : null}
                  {dayShifts.slice(0, 3).map((s) => (
                    <span key={s.id} data-shift={s.id} className={cn("flex min-w-0 items-center gap-1 rounded px-1 text-[11px]", s._isContinuation && "border border-dashed border-border opacity-80")}>
                      <span className="h-1.5 w-1.5 shrink-0 rounded-full" style={{ backgroundColor: shiftColorStyle(s.color).dot }} />
                      <span className="truncate">{s.template_name}</span>
                      {s.violations.length ? <AlertTriangle aria-label="!" className="h-3 w-3 shrink-0 text-destructive" /> : null}
                    </span>
                  ))}
                  {dayShifts.length > 3 ? <span className="text-[11px] text-muted-foreground">{t("moreShifts", { count: dayShifts.length - 3 })}</span> : null}
                  {isToday(d) ? <NowCellMarker /> : null}
                </div>
              );
            })}
          </div>
        ))}
      </div>
    </div>
  );
}
