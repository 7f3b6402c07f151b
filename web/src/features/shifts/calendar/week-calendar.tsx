// The signed-in employee's week by hour: seven day columns of 24 rows, with
// holidays, leave, conflicts and the current time.
import { format, isToday } from "date-fns";
import { AlertTriangle, Palmtree } from "lucide-react";
import { useTranslation } from "react-i18next";

import { formatHourLabel, dayKey, findHolidayOnDate } from "../../../domains/shifts/shift-time";
import type { ShiftView } from "../../../domains/shifts/shift-views";
import { useShiftsPageContext } from "../../../domains/shifts/shifts-page-context";
import { leaveStyle, leaveText } from "../../../domains/shifts/shift-widgets";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { centreTodayOnce } from "./centre-today";
import { dayShade, saturdayEdge } from "./day-shading";
import { HolidayChip } from "./holidays";
import { NowLine } from "./now-markers";
import { ShiftBlock } from "./shift-block";
import { ShiftHoverCard } from "./hover-card";
import { weekDates } from "./shift-geometry";

const HOURS = Array.from({ length: 24 }, (_, h) => h);
export const ROW_PX = 56;

export function ShiftWeekCalendar({ weekStart, shifts, onShiftClick }: { weekStart: Date; shifts: readonly ShiftView[]; onShiftClick: (s: ShiftView) => void }) {
  const { t } = useTranslation("shifts");
  const { holidays, companyPolicy, leaveByEmployee, currentUserId } = useShiftsPageContext();
  const days = weekDates(weekStart);
  return (
    <div data-tour="shifts-calendar" data-testid="shift-week" data-sideways-scroller className="overflow-x-auto rounded-lg border border-border bg-card">
      <div className="min-w-[760px]">
        <div className="sticky top-0 z-20 grid grid-cols-[64px_repeat(7,minmax(96px,1fr))] border-b border-border bg-card">
          <div />
          {days.map((d) => {
            const holiday = findHolidayOnDate(dayKey(d), holidays);
            return (
              <div key={dayKey(d)} ref={isToday(d) ? centreTodayOnce : undefined} className={cn("flex min-w-0 flex-col items-center gap-0.5 px-1 py-1.5", saturdayEdge(d), dayShade(d, holidays, companyPolicy, "head"))}>
                <span className="text-[11px] uppercase text-muted-foreground">{format(d, "EEE", { locale: dateLocale() })}</span>
                <span className={cn("flex h-7 w-7 items-center justify-center rounded-full text-sm font-semibold", isToday(d) && "bg-primary text-primary-foreground")}>{format(d, "d")}</span>
                {holiday ? <HolidayChip holiday={holiday} size="sm" /> : null}
              </div>
            );
          })}
        </div>
        <div className="grid grid-cols-[64px_repeat(7,minmax(96px,1fr))]">
          <div>
            {HOURS.map((h) => (
              <div key={h} className="pr-2 text-right text-[10px] text-muted-foreground" style={{ height: ROW_PX }}>
                {formatHourLabel(h)}
              </div>
            ))}
          </div>
          {days.map((d) => {
            const key = dayKey(d);
            const dayShifts = shifts.filter((s) => s.date === key).sort((a, b) => a.start_hour - b.start_hour);
            const leave = leaveByEmployee.get(currentUserId)?.get(key);
            const look = leave ? leaveStyle(leave, { fill: "bg-success/10", suffix: "1A" }) : null;
            return (
              <div key={key} data-day={key} className={cn("relative", saturdayEdge(d), dayShade(d, holidays, companyPolicy, "body"))} style={{ height: ROW_PX * 24 }}>
                {HOURS.map((h) => (
                  <div key={h} className="border-b border-border/60" style={{ height: ROW_PX }} />
                ))}
                {leave && !leave.pending && dayShifts.length > 0 ? (
                  <span data-testid="leave-conflict" className="absolute right-1 top-1 z-30 inline-flex items-center gap-1 rounded bg-amber/20 px-1 text-[10px] font-medium text-amber">
                    <AlertTriangle aria-hidden="true" className="h-3 w-3" />
                    {t("conflictBadge")}
                  </span>
                ) : null}
                {leave && look ? (
                  <div className={cn("pointer-events-none absolute inset-x-1 bottom-1 top-1 flex items-start gap-1 rounded-md p-1 text-[11px] font-medium", look.className, leave.pending && "opacity-80")} style={look.style}>
                    <Palmtree aria-hidden="true" className="h-3 w-3 shrink-0" />
                    <span className="truncate">{leaveText(leave, t("pendingLeaveSuffix"))}</span>
                  </div>
                ) : null}
                {dayShifts.map((s) => (
                  <ShiftHoverCard key={s.id} shift={s}>
                    <ShiftBlock shift={s} onClick={() => onShiftClick(s)} />
                  </ShiftHoverCard>
                ))}
                {isToday(d) ? <NowLine /> : null}
              </div>
            );
          })}
        </div>
      </div>
    </div>
  );
}
