// `ShiftTimeline`: today's shift on a strip of the day, with the employee's
// events and the shift's breaks as chips, hour ticks and a red marker at the
// current time. The mouse wheel zooms around the minute under the pointer.
// Render thread only; the arithmetic lives in timeline-view.ts.
import { useEffect, useMemo, useRef, useState, type WheelEvent } from "react";

import type { CalendarEvent } from "../../api/records/time";
import { cn } from "../../lib/cn";
import type { TimelineBreak } from "./day-status";
import {
  minuteAt,
  minuteClock,
  percentOf,
  shiftRange,
  timelineItems,
  timelineTicks,
  WHOLE_DAY,
  zoomView,
  type TimelineView,
} from "./timeline-view";

const NOW_REFRESH_MS = 30_000;

export type ShiftTimelineProps = {
  shiftStart?: string;
  shiftEnd?: string;
  events: readonly CalendarEvent[];
  breaks: readonly TimelineBreak[];
  today: string;
  // Drawn without a shift frame, for a day without a shift.
  allDay?: boolean;
  className?: string;
};

// Labels centre on their tick, except at the strip's ends, where a centred
// label would be cut in half.
function edgeShift(percent: number): string {
  if (percent < 1) return "translate-x-0";
  if (percent > 99) return "-translate-x-full";
  return "-translate-x-1/2";
}

function nowMinute(): number {
  const d = new Date();
  return d.getHours() * 60 + d.getMinutes() + d.getSeconds() / 60;
}

export function ShiftTimeline({ shiftStart, shiftEnd, events, breaks, today, allDay = false, className }: ShiftTimelineProps) {
  const [view, setView] = useState<TimelineView>(WHOLE_DAY);
  const [now, setNow] = useState(nowMinute);
  const strip = useRef<HTMLDivElement>(null);
  const range = shiftRange(shiftStart, shiftEnd);

  useEffect(() => setView(WHOLE_DAY), [shiftStart, shiftEnd]);
  useEffect(() => {
    const timer = setInterval(() => setNow(nowMinute()), NOW_REFRESH_MS);
    return () => clearInterval(timer);
  }, []);

  const items = useMemo(() => timelineItems(events, breaks, today), [events, breaks, today]);
  if (!range && !allDay) return null;

  const onWheel = (e: WheelEvent<HTMLDivElement>) => {
    const box = strip.current?.getBoundingClientRect();
    if (!box || box.width <= 0 || e.deltaY === 0) return;
    const pointer = minuteAt(view, (e.clientX - box.left) / box.width);
    setView(zoomView(view, pointer, e.deltaY));
  };
  const at = (minute: number) => `${percentOf(view, minute)}%`;
  const width = (from: number, to: number) => `${percentOf(view, to) - percentOf(view, from)}%`;
  const inView = (from: number, to: number) => to > view.from && from < view.to;

  return (
    <div
      ref={strip}
      role="group"
      aria-label={range ? `${minuteClock(range.start)}–${minuteClock(range.end)}` : undefined}
      data-testid="shift-timeline"
      data-view={`${Math.round(view.from)}-${Math.round(view.to)}`}
      onWheel={onWheel}
      className={cn("relative h-8 min-w-[160px] flex-1 overflow-hidden select-none", className)}
    >
      {range && inView(range.start, range.end) ? (
        <div
          className="absolute top-1 h-[14px] rounded-sm border border-primary/60 bg-primary/10"
          style={{ left: at(range.start), width: width(range.start, range.end) }}
        />
      ) : null}
      {timelineTicks(view).map((tick) => (
        <div key={`${tick.minute}`} className="absolute top-0 h-full" style={{ left: at(tick.minute) }}>
          <div
            className={cn(
              "absolute top-[18px] w-px -translate-x-1/2",
              tick.major ? "h-[4px] bg-muted-foreground" : tick.half ? "h-[2px] bg-border" : "h-[3px] bg-border-strong",
            )}
          />
          {/* A pixel under the longest mark, so no mark runs into a number. */}
          <span
            className={cn(
              "absolute top-[23px] font-mono text-[9px] leading-[9px]",
              edgeShift(percentOf(view, tick.minute)),
              tick.major ? "text-muted-foreground" : "text-muted-foreground/70",
            )}
          >
            {tick.label}
          </span>
        </div>
      ))}
      {items
        .filter((item) => inView(item.start, item.end))
        .map((item) => {
          const tip = `${item.label} — ${minuteClock(item.start)}–${minuteClock(item.end)}`;
          return (
            <div
              key={item.key}
              title={tip}
              aria-label={tip}
              className="absolute top-[3px] h-[10px] min-w-[4px] rounded-[2px]"
              style={{ left: at(item.start), width: width(item.start, item.end), borderLeft: `2px solid ${item.color}`, backgroundColor: `${item.color}33` }}
            />
          );
        })}
      {now >= view.from && now <= view.to ? (
        <div className="pointer-events-none absolute top-0 h-[18px]" style={{ left: at(now) }}>
          <div className="absolute top-0 h-[18px] w-px -translate-x-1/2 bg-red-500" />
          <span
            className={cn(
              "absolute -top-px rounded-sm bg-red-500 px-0.5 font-mono text-[8px] leading-[10px] text-white",
              percentOf(view, now) > 90 ? "right-1" : "left-1",
            )}
          >
            {minuteClock(now)}
          </span>
        </div>
      ) : null}
    </div>
  );
}
