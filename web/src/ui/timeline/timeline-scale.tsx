// The drawn scale of a calendar timeline: the month header (with day numbers
// once days are wide enough), the grid behind the rows (month lines, shaded
// weekends and faint day lines) and the line of today. The rows themselves
// are the caller's, drawn as children over the grid. Given the day columns
// in view, only those get their numbers and weekend shading.
import { format, type Locale } from "date-fns";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import {
  DAY_NUMBERS_MIN_DAY_WIDTH,
  HEADER_HEIGHT,
  HEADER_HEIGHT_WITH_DAYS,
  LONG_MONTH_LABEL_MIN_PX,
  WEEKEND_MIN_DAY_WIDTH,
  dayNumberShown,
  dayText,
  isWeekend,
  type TimelineRange,
} from "../../lib/timeline/timeline-geometry";
import type { Span } from "../../lib/timeline/timeline-window";

export const headerHeightFor = (dayWidth: number) => (dayWidth >= DAY_NUMBERS_MIN_DAY_WIDTH ? HEADER_HEIGHT_WITH_DAYS : HEADER_HEIGHT);

export type TimelineScaleProps = {
  range: TimelineRange;
  dayWidth: number;
  bodyHeight: number;
  todayX: number | null;
  todayLabel: string;
  // Month names in this locale instead of the interface language's.
  monthLocale?: Locale;
  todayLineClassName?: string;
  // The day columns to draw, counted from the range's first day; all without.
  days?: Span;
  children?: ReactNode;
};

export function TimelineScale({ range, dayWidth, bodyHeight, todayX, todayLabel, monthLocale, todayLineClassName, days: inView, children }: TimelineScaleProps) {
  const width = range.totalDays * dayWidth;
  const headerHeight = headerHeightFor(dayWidth);
  const locale = monthLocale ?? dateLocale();
  const showDays = dayWidth >= DAY_NUMBERS_MIN_DAY_WIDTH;
  const showWeekends = dayWidth >= WEEKEND_MIN_DAY_WIDTH;
  const first = Math.max(0, inView?.start ?? 0);
  const last = Math.min(range.totalDays + 1, inView?.end ?? range.totalDays + 1);
  const days = showWeekends || showDays ? Array.from({ length: Math.max(0, last - first) }, (_, i) => range.start + first + i) : [];

  return (
    <div className="relative" style={{ width, height: headerHeight + bodyHeight }}>
      <div className="sticky top-0 z-10 border-b border-border bg-card" style={{ height: headerHeight }}>
        {range.months.map((m) => {
          const px = m.days * dayWidth;
          const date = new Date(m.year, m.month, 1);
          return (
            <div
              key={`${m.year}-${m.month}`}
              className="absolute top-0 truncate border-l border-border px-1.5 pt-1 text-xs font-medium"
              style={{ left: m.startDay * dayWidth, width: px, height: HEADER_HEIGHT }}
            >
              {px >= LONG_MONTH_LABEL_MIN_PX ? (
                format(date, "MMMM yyyy", { locale })
              ) : (
                <span className="flex flex-col leading-tight">
                  <span>{format(date, "MMM", { locale })}</span>
                  <span className="text-[10px] text-muted-foreground">{m.year}</span>
                </span>
              )}
            </div>
          );
        })}
        {showDays
          ? days.map((d) => (
              <span
                key={d}
                data-day-number=""
                className={`absolute overflow-hidden text-center text-[9px] leading-4 tracking-tighter ${isWeekend(d) ? "bg-muted/60 text-muted-foreground/60" : "text-muted-foreground"}`}
                style={{ left: (d - range.start) * dayWidth, width: dayWidth, top: HEADER_HEIGHT }}
              >
                {dayNumberShown(d, dayWidth) ? Number(dayText(d).slice(8)) : null}
              </span>
            ))
          : null}
      </div>
      <div className="absolute left-0" style={{ top: headerHeight, width, height: bodyHeight }}>
        {showWeekends
          ? days.map((d) =>
              isWeekend(d) ? <div key={`w${d}`} className="absolute top-0 bottom-0 bg-muted/60" style={{ left: (d - range.start) * dayWidth, width: dayWidth }} /> : null,
            )
          : null}
        {showWeekends ? (
          <div
            className="absolute inset-0"
            style={{ backgroundImage: `repeating-linear-gradient(to right, color-mix(in srgb, var(--color-border) 45%, transparent) 0 1px, transparent 1px ${dayWidth}px)` }}
          />
        ) : null}
        {range.months.map((m) => (
          <div key={`m${m.year}-${m.month}`} className="absolute top-0 bottom-0 w-px bg-border" style={{ left: m.startDay * dayWidth }} />
        ))}
        {children}
      </div>
      {todayX !== null ? (
        <div
          className={cn("pointer-events-none absolute top-0 z-20 w-px bg-destructive", todayLineClassName)}
          style={{ left: todayX, height: headerHeight + bodyHeight }}
          aria-label={todayLabel}
          data-today-line=""
        >
          <div className="absolute top-0 left-1/2 h-2.5 w-2.5 -translate-x-1/2 rounded-full bg-destructive" />
        </div>
      ) : null}
    </div>
  );
}
