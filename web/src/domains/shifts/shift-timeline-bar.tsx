// `ShiftTimelineBar`: a shift drawn as its work and break segments side by
// side, with a clock scale under it and a legend of the segments. Pointing
// at a segment, in the bar or the legend, picks it out and dims the rest.
import { useState } from "react";

import { cn } from "../../lib/cn";
import { formatDuration } from "../../lib/format-duration";
import { formatClockTime, type ShiftSegment } from "./breaks";
import type { ShiftColorStyle } from "./shift-colors";
import { parseTimeToHours } from "./shift-time";
import { boundaryEmphasised, timelineGeometry } from "./shift-timeline";

export type ShiftTimelineBarProps = {
  segments: readonly ShiftSegment[];
  grossHours: number;
  colorObj: ShiftColorStyle;
  // Decimal hours, or a time text HH:MM as the editors hold it.
  startTime: number | string;
  endTime: number | string;
};

const BREAK_FILL = "repeating-linear-gradient(135deg, var(--color-muted) 0 4px, color-mix(in srgb, var(--color-muted-foreground) 25%, transparent) 4px 8px)";
const hoursOf = (time: number | string) => (typeof time === "number" ? time : parseTimeToHours(time));

export function ShiftTimelineBar({ segments, grossHours, colorObj, startTime, endTime }: ShiftTimelineBarProps) {
  const [pointed, setPointed] = useState<number | null>(null);
  const start = hoursOf(startTime);
  const { pieces, hourTicks, boundaries } = timelineGeometry(segments, grossHours, start);
  const fill = (s: ShiftSegment) => (s.type === "work" ? colorObj.bar : BREAK_FILL);
  const look = (i: number) => ({ opacity: pointed === null || pointed === i ? 1 : 0.4, filter: pointed === i ? "brightness(1.12)" : undefined });
  const point = (i: number) => ({ onPointerEnter: () => setPointed(i), onPointerLeave: () => setPointed(null) });

  return (
    <div className="space-y-1.5" data-testid="shift-timeline">
      <div aria-hidden="true" className="flex h-6 overflow-hidden rounded-md border border-border">
        {segments.map((s, i) => (
          <div key={`${s.startH}-${i}`} data-segment={s.type} className="h-full transition-[opacity,filter]" style={{ width: `${pieces[i]?.width ?? 0}%`, background: fill(s), ...look(i) }} {...point(i)} />
        ))}
      </div>
      <div aria-hidden="true" className="relative h-4 text-[10px] tabular-nums text-muted-foreground">
        <span className="absolute left-0">{formatClockTime(start)}</span>
        {hourTicks.map((tick) => (
          <span key={`h${tick.label}-${tick.at}`} data-hour-tick={tick.label} className="absolute top-0 -translate-x-1/2" style={{ left: `${tick.at}%` }}>
            <span className="mx-auto block h-1 w-px bg-border" />
            <span className="block opacity-70">{tick.label}</span>
          </span>
        ))}
        {boundaries.map((b) => (
          <span
            key={`b${b.index}`}
            data-boundary={b.index}
            data-emphasised={boundaryEmphasised(b, pointed) || undefined}
            className={cn("absolute -top-1 h-2 -translate-x-1/2", boundaryEmphasised(b, pointed) ? "w-0.5 bg-foreground" : "w-px bg-muted-foreground/60")}
            style={{ left: `${b.at}%` }}
          />
        ))}
        <span className="absolute right-0">{formatClockTime(hoursOf(endTime))}</span>
      </div>
      <ul className="flex flex-wrap gap-x-3 gap-y-1 pt-1 text-[11px]">
        {segments.map((s, i) => (
          <li key={`${s.startH}-${i}`} className={cn("flex items-center gap-1.5 rounded px-1 transition-opacity", pointed === i && "bg-hover")} style={{ opacity: look(i).opacity }} {...point(i)}>
            <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-sm border border-border/60" style={{ background: fill(s) }} />
            <span className="font-medium">{s.label}</span>
            <span className="tabular-nums text-muted-foreground">{`${formatClockTime(s.startH)}–${formatClockTime(s.endH)}`}</span>
            <span className="text-muted-foreground">({formatDuration(s.endH - s.startH, { zeroUnit: "m" })})</span>
          </li>
        ))}
      </ul>
    </div>
  );
}
