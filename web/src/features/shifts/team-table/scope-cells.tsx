// The cells of the team shift table: the employee, a day head, a day of the
// week or month, and the wide cell of the day zoom.
import { format, isToday } from "date-fns";
import { AlertTriangle, ChevronRight, Palmtree } from "lucide-react";
import { useTranslation } from "react-i18next";

import { annualLeaveBadge } from "../../../domains/shifts/page-records";
import { shiftColorStyle } from "../../../domains/shifts/shift-colors";
import { dayKey, findHolidayOnDate, formatTime12h } from "../../../domains/shifts/shift-time";
import type { ShiftView } from "../../../domains/shifts/shift-views";
import { useShiftsPageContext } from "../../../domains/shifts/shifts-page-context";
import { InitialsAvatar, LeaveDayBadge } from "../../../domains/shifts/shift-widgets";
import { cn } from "../../../lib/cn";
import { formatDuration } from "../../../lib/format-duration";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { centreTodayOnce } from "../calendar/centre-today";
import { dayShade, saturdayEdge } from "../calendar/day-shading";
import { HolidayChip } from "../calendar/holidays";
import { ShiftHoverCard } from "../calendar/hover-card";
import { NowColumnMarker } from "../calendar/now-markers";
import { barSpan } from "../calendar/shift-geometry";

export function AnnualLeaveBadge({ employeeId }: { employeeId: string }) {
  const badge = annualLeaveBadge(useShiftsPageContext().leaveBalanceRawByEmployee.get(employeeId));
  if (!badge) return null;
  return (
    <Tooltip content={badge.tooltip}>
      <span data-testid="annual-leave" className="inline-flex items-center gap-0.5 rounded bg-success/10 px-1 text-[10px] font-medium text-success">
        <Palmtree aria-hidden="true" className="h-3 w-3" />
        {badge.remaining}d
      </span>
    </Tooltip>
  );
}

// `title` comes from the table, which translates once for all its rows.
export function EmployeeCell({ id, name, title, weekHours, onClick }: { id: string; name: string; title: string; weekHours?: number; onClick: (id: string) => void }) {
  const { companyPolicy } = useShiftsPageContext();
  return (
    <button type="button" data-employee={id} title={title} className="group flex w-full min-w-0 items-center gap-2 px-2 py-1.5 text-left hover:bg-hover" onClick={() => onClick(id)}>
      <InitialsAvatar name={name} size="sm" />
      <span className="min-w-0 flex-1">
        <span className="block truncate text-sm">{name}</span>
        {weekHours !== undefined ? (
          <span className={cn("text-[10px]", weekHours > companyPolicy.standard_hours_per_week ? "text-amber" : "text-muted-foreground")}>{formatDuration(weekHours)}</span>
        ) : null}
      </span>
      <AnnualLeaveBadge employeeId={id} />
      <ChevronRight aria-hidden="true" className="h-3.5 w-3.5 shrink-0 opacity-0 group-hover:opacity-60" />
    </button>
  );
}

export function DayHead({ date, faded }: { date: Date; faded?: boolean }) {
  const { holidays, companyPolicy } = useShiftsPageContext();
  const holiday = findHolidayOnDate(dayKey(date), holidays);
  return (
    <div ref={isToday(date) ? centreTodayOnce : undefined} className={cn("flex min-w-0 flex-col items-center gap-0.5 px-1 py-1 text-[11px]", saturdayEdge(date), dayShade(date, holidays, companyPolicy, "head"), faded && "opacity-40")}>
      <span className="uppercase text-muted-foreground">{format(date, "EEE")}</span>
      <span className={cn("flex h-5 w-5 items-center justify-center rounded-full font-semibold", isToday(date) && "bg-primary text-primary-foreground")}>{format(date, "d")}</span>
      {holiday ? <HolidayChip holiday={holiday} size="sm" /> : null}
    </div>
  );
}

// Approved leave wins over today and weekend on a day that is no holiday.
function cellShade(date: Date, employeeId: string, ctx: ReturnType<typeof useShiftsPageContext>) {
  const key = dayKey(date);
  const holiday = findHolidayOnDate(key, ctx.holidays);
  if (!holiday && ctx.leaveByEmployee.get(employeeId)?.get(key)?.pending === false) return "bg-success/5";
  return dayShade(date, ctx.holidays, ctx.companyPolicy, "body");
}

// One look-up per cell instead of a pass over every shift of the company.
const indexes = new WeakMap<readonly ShiftView[], Map<string, ShiftView[]>>();

export function shiftsOfDay(all: readonly ShiftView[], employeeId: string, key: string): ShiftView[] {
  let index = indexes.get(all);
  if (!index) {
    index = new Map();
    for (const s of all) {
      if (s.status === "cancelled") continue;
      const at = `${s.employee_id}|${s.date}`;
      const list = index.get(at);
      if (list) list.push(s);
      else index.set(at, [s]);
    }
    for (const list of index.values()) list.sort((a, b) => a.start_hour - b.start_hour);
    indexes.set(all, index);
  }
  return index.get(`${employeeId}|${key}`) ?? [];
}

function Conflict({ withText }: { withText?: boolean }) {
  const { t } = useTranslation("shifts");
  return (
    <span data-testid="leave-conflict" className="inline-flex items-center gap-0.5 text-[10px] font-medium text-amber">
      <AlertTriangle aria-hidden="true" className="h-3 w-3" />
      {withText ? t("conflictBadge") : null}
    </span>
  );
}

export type CellProps = { date: Date; employeeId: string; shifts: readonly ShiftView[]; onDayClick?: (d: Date, id: string) => void; onShiftClick?: (s: ShiftView) => void; faded?: boolean };

export function WeekCell({ date, employeeId, shifts, onDayClick, faded }: CellProps) {
  const ctx = useShiftsPageContext();
  const key = dayKey(date);
  const own = shiftsOfDay(shifts, employeeId, key);
  const leave = ctx.leaveByEmployee.get(employeeId)?.get(key);
  return (
    <div role="button" tabIndex={0} data-cell={`${employeeId}|${key}`} onClick={() => onDayClick?.(date, employeeId)} className={cn("relative min-h-12 min-w-0 cursor-pointer p-1 hover:bg-hover", saturdayEdge(date), cellShade(date, employeeId, ctx), faded && "opacity-30")}>
      <div className="flex items-start justify-between gap-1">
        <LeaveDayBadge empId={employeeId} dateStr={key} />
        {leave && !leave.pending && own.length ? <Conflict /> : null}
      </div>
      <div className="relative mt-0.5 space-y-0.5">
        {own.map((s) => {
          const span = barSpan(s, 3);
          const color = shiftColorStyle(s.color);
          return (
            <ShiftHoverCard key={s.id} shift={s}>
              <div data-shift={s.id} className={cn("relative h-5 truncate rounded px-1 text-[10px] leading-5", s._isContinuation && "border border-dashed opacity-80")} style={{ marginLeft: `${span.left}%`, width: `${Math.min(span.width, 100 - span.left)}%`, backgroundColor: color.bar, color: "white" }}>
                {s.template_name}
              </div>
            </ShiftHoverCard>
          );
        })}
        {!own.length && !leave ? <span className="block text-center text-muted-foreground/50">-</span> : null}
      </div>
      {isToday(date) ? <NowColumnMarker /> : null}
    </div>
  );
}

export function MonthCell({ date, employeeId, shifts, onDayClick, faded }: CellProps) {
  const ctx = useShiftsPageContext();
  const key = dayKey(date);
  const own = shiftsOfDay(shifts, employeeId, key);
  const leave = ctx.leaveByEmployee.get(employeeId)?.get(key);
  return (
    <div role="button" tabIndex={0} data-cell={`${employeeId}|${key}`} onClick={() => onDayClick?.(date, employeeId)} className={cn("min-h-12 min-w-0 cursor-pointer space-y-0.5 p-1 hover:bg-hover", saturdayEdge(date), cellShade(date, employeeId, ctx), faded && "opacity-30")}>
      <LeaveDayBadge empId={employeeId} dateStr={key} />
      {leave && !leave.pending && own.length ? <Conflict withText /> : null}
      {own.map((s) => (
        <span key={s.id} data-shift={s.id} className={cn("flex min-w-0 items-center gap-1 rounded bg-card px-1 text-[10px]", s._isContinuation && "border border-dashed border-border opacity-80")}>
          <span className="h-3 w-0.5 shrink-0 rounded" style={{ backgroundColor: shiftColorStyle(s.color).dot }} />
          <span className="min-w-0 flex-1 truncate">
            {s.template_name} <span className="text-muted-foreground">{s._isContinuation ? `12 AM – ${formatTime12h(s.end_time)}` : `${formatTime12h(s.start_time)} – ${formatTime12h(s.end_time)}`}</span>
          </span>
          {s.violations.length ? <AlertTriangle aria-label="!" className="h-3 w-3 shrink-0 text-destructive" /> : null}
        </span>
      ))}
      {!own.length && !leave ? <span className="block text-center text-muted-foreground/50">-</span> : null}
    </div>
  );
}

export function DayRowCell({ date, employeeId, shifts, onShiftClick }: CellProps) {
  const ctx = useShiftsPageContext();
  const key = dayKey(date);
  const own = shiftsOfDay(shifts, employeeId, key);
  const leave = ctx.leaveByEmployee.get(employeeId)?.get(key);
  const holiday = findHolidayOnDate(key, ctx.holidays);
  return (
    <div data-cell={`${employeeId}|${key}`} className={cn("relative min-h-12 min-w-0 border-l border-l-border p-1", holiday ? "bg-rose/[0.06]" : leave?.pending === false ? "bg-success/5" : "")}>
      <div aria-hidden="true" className="pointer-events-none absolute inset-0 grid" style={{ gridTemplateColumns: "repeat(24, minmax(0, 1fr))" }}>
        {Array.from({ length: 24 }, (_, h) => (
          <span key={h} className="border-l border-border/30" />
        ))}
      </div>
      <div className="relative flex items-center gap-1">
        <LeaveDayBadge empId={employeeId} dateStr={key} />
        {leave && !leave.pending && own.length ? <Conflict withText /> : null}
      </div>
      <div className="relative mt-0.5 space-y-0.5">
        {own.map((s) => {
          const span = barSpan(s, 2);
          return (
            <ShiftHoverCard key={s.id} shift={s}>
              <button type="button" data-shift={s.id} onClick={() => onShiftClick?.(s)} className={cn("block h-5 truncate rounded px-1 text-left text-[10px] leading-5 text-white", s._isContinuation && "border border-dashed opacity-80")} style={{ marginLeft: `${span.left}%`, width: `${Math.min(span.width, 100 - span.left)}%`, backgroundColor: shiftColorStyle(s.color).bar }}>
                {s.template_name}
              </button>
            </ShiftHoverCard>
          );
        })}
      </div>
      {isToday(date) ? <NowColumnMarker /> : null}
    </div>
  );
}
