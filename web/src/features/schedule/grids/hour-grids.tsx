// The week and day grids with hour rows: per day a column of hour lines,
// all-day time off, shift bands, timed items side by side, and the
// current-time line.
import { format, isSameDay } from "date-fns";

import { useTranslation } from "react-i18next";

import { scrollIntoViewOnce } from "../../../ui/frame/scroll-into-view-once";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import type { ScheduleEntry, ShiftBand } from "../entries";
import { DAY_GRID, gridBox, hoursSpan, layoutColumns, stackOrder, WEEK_GRID, type HourGrid } from "../layout";
import { formatHourLabel, formatTimeRange, isWeekend, weekDays } from "../time-format";
import { useScheduleContext } from "../schedule-context";
import { entryBoxStyle, eventKindStyle, HOLIDAY_ROSE, tint } from "./event-kinds";
import { NowLine, ShiftBandOverlay, useEntryTitle } from "./grid-parts";

type Variant = "week" | "day";

function TimedBlock({ entry, variant, column, columns, grid, onClick }: { entry: ScheduleEntry; variant: Variant; column: number; columns: number; grid: HourGrid; onClick: (e: ScheduleEntry) => void }) {
  const { t } = useTranslation("schedule");
  const { currentUserId } = useScheduleContext();
  const title = useEntryTitle();
  const box = gridBox(entry, grid);
  if (!box) return null;
  const [start, end] = hoursSpan(entry);
  const hours = end - start;
  const range = formatTimeRange(entry.startHour, entry.startMinute, entry.endHour, entry.endMinute);
  const other = entry.employeeId !== currentUserId ? entry.employeeName : "";
  const shift = entry.type === "shift";
  const narrow = variant === "week" ? 5 : 6;
  const position = shift
    ? { left: 4, right: 4 }
    : { left: `calc(${(column * 100) / columns}% + 4px)`, width: `calc(${100 / columns}% - ${narrow}px)` };
  const participants = entry.participants?.length ?? 0;
  return (
    <button
      type="button"
      className={cn("absolute overflow-hidden rounded border px-1.5 py-0.5 text-left text-[11px] leading-tight", entry.type === "break" && "border-dashed")}
      style={{ ...entryBoxStyle(entry), ...position, top: `${box.top * 100}%`, height: `${box.height * 100}%`, zIndex: stackOrder(entry.type, entry) }}
      onClick={() => onClick(entry)}
    >
      {hours < 0.75 ? (
        <span className="block truncate">
          <span className="font-medium">{title(entry)}</span>{" "}
          {variant === "week" ? formatHourLabel(entry.startHour) : `${formatHourLabel(entry.startHour)}–${formatHourLabel(entry.endHour)}`}
        </span>
      ) : (
        <>
          <span className="block truncate font-medium">{title(entry)}</span>
          {variant === "week" ? (
            <>
              {hours >= 1 ? <span className="block truncate text-muted-foreground">{range}</span> : null}
              {hours >= 1.5 && other ? <span className="block truncate text-muted-foreground">{other}</span> : null}
            </>
          ) : hours < 1.5 ? (
            <span className="block truncate text-muted-foreground">{range}</span>
          ) : (
            <span className="block truncate text-muted-foreground">
              {[range, entry.location, participants ? `${participants} participant${participants > 1 ? "s" : ""}` : "", other].filter(Boolean).join(" · ")}
            </span>
          )}
        </>
      )}
      <span className="sr-only">{t(eventKindStyle(entry.type).labelKey)}</span>
    </button>
  );
}

export function HourColumn({
  day,
  entries,
  bands,
  grid,
  variant,
  onEventClick,
}: {
  day: Date;
  entries: readonly ScheduleEntry[];
  bands: readonly ShiftBand[];
  grid: HourGrid;
  variant: Variant;
  onEventClick: (entry: ScheduleEntry) => void;
}) {
  const title = useEntryTitle();
  const { holidays } = useScheduleContext();
  const key = format(day, "yyyy-MM-dd");
  const allDay = entries.filter((e) => e.isAllDay);
  const timed = entries.filter((e) => !e.isAllDay);
  const columned = timed.filter((e) => e.type !== "shift");
  const placement = layoutColumns(columned);
  const today = isSameDay(day, new Date());
  const holiday = holidays.has(key);
  const height = grid.rows * grid.rowHeight;
  return (
    <div
      className="relative border-r border-border"
      style={{
        height,
        backgroundColor: holiday
          ? tint(HOLIDAY_ROSE, 0.06)
          : today
            ? "color-mix(in srgb, var(--color-primary) 6%, transparent)"
            : isWeekend(day)
              ? "color-mix(in srgb, var(--color-muted) 25%, transparent)"
              : undefined,
      }}
    >
      {Array.from({ length: grid.rows }, (_, i) => (
        <div key={i} aria-hidden="true" className="absolute inset-x-0 border-t border-border/60" style={{ top: i * grid.rowHeight }} />
      ))}
      {allDay.map((e) => (
        <div
          key={e.id}
          className="pointer-events-none absolute inset-0 px-2 pt-1 text-[11px] font-medium"
          style={{ ...entryBoxStyle(e), borderWidth: 0, borderLeft: `3px solid ${eventKindStyle(e.type).color}` }}
        >
          {title(e)}
        </div>
      ))}
      {bands.map((b) => (
        <ShiftBandOverlay key={b.id} shift={b} hourStart={grid.hourStart} totalRows={grid.rows} variant={variant} />
      ))}
      {timed.map((e) => {
        const index = columned.indexOf(e);
        const place = index >= 0 ? placement[index] : undefined;
        return <TimedBlock key={e.id} entry={e} variant={variant} column={place?.column ?? 0} columns={place?.columns ?? 1} grid={grid} onClick={onEventClick} />;
      })}
      {today ? <NowLine gridHourStart={grid.hourStart} gridHourEnd={grid.hourStart + grid.rows - 1} /> : null}
    </div>
  );
}

function HourLabels({ grid, width }: { grid: HourGrid; width: number }) {
  return (
    <div className="relative shrink-0 border-r border-border" style={{ width, height: grid.rows * grid.rowHeight }}>
      {Array.from({ length: grid.rows - 1 }, (_, i) => (
        <span key={i} className="absolute right-2 -translate-y-1/2 text-[10px] text-muted-foreground" style={{ top: (i + 1) * grid.rowHeight }}>
          {formatHourLabel(grid.hourStart + i + 1)}
        </span>
      ))}
    </div>
  );
}

export type HourGridProps = {
  date: Date;
  events: readonly ScheduleEntry[];
  shiftBands: readonly ShiftBand[];
  onEventClick: (entry: ScheduleEntry) => void;
  onDayClick?: (date: string) => void;
};

function WeekHeader({ day, onDayClick }: { day: Date; onDayClick?: (date: string) => void }) {
  const { holidays } = useScheduleContext();
  const key = format(day, "yyyy-MM-dd");
  const today = isSameDay(day, new Date());
  const holiday = holidays.get(key);
  return (
    <button
      ref={today ? scrollIntoViewOnce : undefined}
      type="button"
      className={cn("flex min-w-[96px] flex-1 flex-col items-center border-r border-b border-border py-1.5", day.getDay() === 5 && "border-r-2")}
      style={{ backgroundColor: holiday ? tint(HOLIDAY_ROSE, 0.12) : isWeekend(day) ? "color-mix(in srgb, var(--color-muted) 50%, transparent)" : undefined }}
      onClick={() => onDayClick?.(key)}
    >
      <span className="text-[11px] text-muted-foreground">{format(day, "EEE", { locale: dateLocale() })}</span>
      <span className={cn("flex h-7 w-7 items-center justify-center rounded-full text-sm", today ? "bg-primary text-primary-foreground" : "text-foreground")}>{day.getDate()}</span>
      {holiday ? (
        <span className="max-w-full truncate px-1 text-[10px]" style={{ color: HOLIDAY_ROSE }}>
          {holiday.name}
        </span>
      ) : null}
    </button>
  );
}

export function WeekGrid({ date, events, shiftBands, onEventClick, onDayClick }: HourGridProps) {
  const days = weekDays(date);
  return (
    <div className="overflow-x-auto rounded-md border border-border">
      <div className="min-w-[760px]">
        <div className="flex">
          <div className="w-16 shrink-0 border-r border-b border-border" />
          {days.map((d) => (
            <WeekHeader key={d.toISOString()} day={d} onDayClick={onDayClick} />
          ))}
        </div>
        <div className="flex pt-4">
          <HourLabels grid={WEEK_GRID} width={64} />
          {days.map((d) => {
            const key = format(d, "yyyy-MM-dd");
            return (
              <div key={key} className={cn("min-w-[96px] flex-1", d.getDay() === 5 && "border-r-2 border-border")}>
                <HourColumn
                  day={d}
                  entries={events.filter((e) => e.date === key)}
                  bands={shiftBands.filter((b) => b.date === key)}
                  grid={WEEK_GRID}
                  variant="week"
                  onEventClick={onEventClick}
                />
              </div>
            );
          })}
        </div>
      </div>
    </div>
  );
}

export function DayGrid({ date, events, shiftBands, onEventClick }: Omit<HourGridProps, "onDayClick">) {
  const { t } = useTranslation("schedule");
  const { holidays } = useScheduleContext();
  const key = format(date, "yyyy-MM-dd");
  const dayEvents = events.filter((e) => e.date === key);
  const timedCount = dayEvents.filter((e) => !e.isAllDay).length;
  const holiday = holidays.get(key);
  const today = isSameDay(date, new Date());
  return (
    <div className="rounded-md border border-border">
      <div className="flex items-center gap-3 border-b border-border px-4 py-2">
        <span className={cn("flex h-9 w-9 items-center justify-center rounded-full text-lg", today ? "bg-primary text-primary-foreground" : "text-foreground")}>{date.getDate()}</span>
        <div className="min-w-0 flex-1">
          <p className="text-sm font-medium text-foreground">{format(date, "EEEE", { locale: dateLocale() })}</p>
          <p className="text-xs text-muted-foreground">{format(date, "MMMM yyyy", { locale: dateLocale() })}</p>
        </div>
        {isWeekend(date) ? <span className="rounded bg-muted px-2 py-0.5 text-xs text-muted-foreground">{t("weekendBadge")}</span> : null}
        {holiday ? (
          <span className="rounded px-2 py-0.5 text-xs" style={{ color: HOLIDAY_ROSE, backgroundColor: tint(HOLIDAY_ROSE, 0.12) }}>
            {holiday.name}
          </span>
        ) : null}
        <span className="text-xs text-muted-foreground">{`${timedCount} event${timedCount === 1 ? "" : "s"}`}</span>
      </div>
      <div className="flex pt-4">
        <HourLabels grid={DAY_GRID} width={72} />
        <div className="flex-1">
          <HourColumn day={date} entries={dayEvents} bands={shiftBands.filter((b) => b.date === key)} grid={DAY_GRID} variant="day" onEventClick={onEventClick} />
        </div>
      </div>
    </div>
  );
}
