// A thin bar filled to a percent: the track in the muted colour, the fill in
// the caller's. `valueNow` (out of `valueMax`) is what assistive technology
// reads when it should differ from the drawn width: a rounded figure, or a
// step out of the number of steps.
import type { CSSProperties } from "react";

import { cn } from "../../lib/cn";

export type ProgressTrackProps = {
  percent: number;
  valueNow?: number;
  valueMax?: number;
  label?: string;
  className?: string;
  fillClassName?: string;
  fillStyle?: CSSProperties;
};

export function ProgressTrack({ percent, valueNow = percent, valueMax = 100, label, className, fillClassName, fillStyle }: ProgressTrackProps) {
  return (
    <div
      role="progressbar"
      aria-label={label}
      aria-valuemin={0}
      aria-valuemax={valueMax}
      aria-valuenow={valueNow}
      className={cn("h-1.5 w-full overflow-hidden rounded-full bg-muted", className)}
    >
      <div className={cn("h-full rounded-full", fillClassName)} style={{ ...fillStyle, width: `${percent}%` }} />
    </div>
  );
}
