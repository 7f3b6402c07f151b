// The personal month: weeks from Monday, each day with its holiday or shift,
// the items grouped inside their shift band, and a "+ more" pop-over.
import { format, isSameDay, isSameMonth } from "date-fns";
import { useState } from "react";

import { cn } from "../../../lib/cn";
import type { ScheduleEntry, ShiftBand } from "../entries";
import { formatHourLabel, isWeekend, monthGridDays } from "../time-format";
import { useScheduleContext } from "../schedule-context";
import { bandColor, entryBoxStyle, HOLIDAY_ROSE, tint } from "./event-kinds";
import { byStart, cellLayout, type AnchorRect } from "./grid-geometry";
import { DayEventsPopover, popoverDateLabel, useEntryTitle } from "./grid-parts";

const HEAD = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"];
export const MONTH_LIMITS = { perBand: 3, restWithBand: 1, restWithout: 3 };

export type MonthGridProps = {
  date: Date;
  events: readonly ScheduleEntry[];
  shiftBands: readonly ShiftBand[];
  onEventClick: (entry: ScheduleEntry) => void;
  onDayClick: (date: string) => void;
};

export function EventChip({ entry, onClick }: { entry: ScheduleEntry; onClick: (entry: ScheduleEntry) => void }) {
  const { currentUserId } = useScheduleContext();
  const title = useEntryTitle();
  const firstName = entry.employeeId !== currentUserId && entry.employeeName ? ` · ${entry.employeeName.split(" ")[0]}` : "";
  return (
    <button
      type="button"
      className="block w-full truncate rounded border px-1.5 py-0.5 text-left text-[11px]"
      style={entryBoxStyle(entry)}
      onClick={(event) => {
        event.stopPropagation();
        onClick(entry);
      }}
    >
      {title(entry)}
      {firstName}
    </button>
  );
}

export function MoreButton({ count, onOpen }: { count: number; onOpen: (rect: AnchorRect) => void }) {
  if (count <= 0) return null;
  return (
    <button
      type="button"
      className="text-[11px] font-medium text-primary hover:underline"
      onClick={(event) => {
        event.stopPropagation();
        const r = event.currentTarget.getBoundingClientRect();
        onOpen({ left: r.left, top: r.top, bottom: r.bottom });
      }}
    >
      {`+${count} more`}
    </button>
  );
}

export function MonthGrid({ date, events, shiftBands, onEventClick, onDayClick }: MonthGridProps) {
  const { holidays } = useScheduleContext();
  const [popover, setPopover] = useState<{ day: Date; rect: AnchorRect } | null>(null);
  const days = monthGridDays(date);
  const today = new Date();

  return (
    <div className="overflow-x-auto rounded-md border border-border">
      <div className="grid min-w-[720px] grid-cols-7">
        {HEAD.map((label, i) => (
          <div key={label} className={cn("border-b border-border px-2 py-1.5 text-xs font-medium text-muted-foreground", i === 4 && "border-r-2", i >= 5 && "bg-muted/50")}>
            {label}
          </div>
        ))}
        {days.map((day, i) => {
          const key = format(day, "yyyy-MM-dd");
          const holiday = holidays.get(key);
          const inMonth = isSameMonth(day, date);
          const items = events.filter((e) => e.date === key && e.type !== "shift").sort(byStart);
          const bands = shiftBands.filter((b) => b.date === key);
          const layout = cellLayout(items, bands, MONTH_LIMITS);
          const isToday = isSameDay(day, today);
          const firstBand = bands[0];
          return (
            <div
              key={key}
              role="button"
              tabIndex={0}
              aria-label={key}
              onClick={() => onDayClick(key)}
              onKeyDown={(e) => (e.key === "Enter" ? onDayClick(key) : undefined)}
              className={cn(
                "flex min-h-[120px] cursor-pointer flex-col gap-1 border-b border-border p-1.5 text-left",
                i % 7 === 4 && "border-r-2",
                i % 7 !== 6 && "border-r",
                !inMonth && "opacity-50",
              )}
              style={{
                backgroundColor: holiday
                  ? tint(HOLIDAY_ROSE, 0.12)
                  : isToday
                    ? "color-mix(in srgb, var(--color-primary) 10%, transparent)"
                    : isWeekend(day)
                      ? "color-mix(in srgb, var(--color-muted) 25%, transparent)"
                      : undefined,
              }}
            >
              <div className="flex items-center gap-1.5">
                <span className={cn("flex h-6 w-6 items-center justify-center rounded-full text-xs", isToday ? "bg-primary text-primary-foreground" : "text-foreground")}>
                  {day.getDate()}
                </span>
                {holiday && inMonth ? (
                  <span className="flex min-w-0 items-center gap-1 text-[10px] font-medium uppercase" title={holiday.name} style={{ color: HOLIDAY_ROSE }}>
                    <span className="h-1.5 w-1.5 shrink-0 rounded-full" style={{ backgroundColor: HOLIDAY_ROSE }} />
                    <span className="truncate">{holiday.name}</span>
                  </span>
                ) : firstBand ? (
                  <span className="truncate text-[10px] text-muted-foreground">
                    {firstBand.name} {formatHourLabel(firstBand.startHour)}–{formatHourLabel(firstBand.endHour)}
                  </span>
                ) : null}
              </div>
              {layout.bands.map(({ band, items: inside }) =>
                inside.length ? (
                  <div key={band.id} className="flex flex-col gap-0.5 rounded p-0.5" style={{ backgroundColor: tint(bandColor(band.color), 0.08), borderLeft: `3px solid ${bandColor(band.color)}` }}>
                    {inside.map((e) => (
                      <EventChip key={e.id} entry={e} onClick={onEventClick} />
                    ))}
                  </div>
                ) : null,
              )}
              {layout.rest.map((e) => (
                <EventChip key={e.id} entry={e} onClick={onEventClick} />
              ))}
              <MoreButton count={layout.hidden} onOpen={(rect) => setPopover({ day, rect })} />
            </div>
          );
        })}
      </div>
      {popover ? (
        <DayEventsPopover
          events={events.filter((e) => e.date === format(popover.day, "yyyy-MM-dd")).sort(byStart)}
          employeeName="My Events"
          dateLabel={popoverDateLabel(popover.day)}
          anchorRect={popover.rect}
          onEventClick={onEventClick}
          onClose={() => setPopover(null)}
        />
      ) : null}
    </div>
  );
}
