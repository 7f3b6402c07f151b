// A clock time in quarter hours: an hour and a minute select.
import { useId } from "react";

import { field } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { clockText, parseClock } from "../event-rules";

export type QuarterHourTimeSelectProps = { label?: string; value: string; onChange: (value: string) => void };

const HOURS = Array.from({ length: 24 }, (_, h) => h);
const MINUTES = [0, 15, 30, 45];
const two = (n: number) => String(n).padStart(2, "0");

export function QuarterHourTimeSelect({ label, value, onChange }: QuarterHourTimeSelectProps) {
  const id = useId();
  const [h, m] = parseClock(value, "09:00");
  return (
    <div className="flex flex-col gap-1">
      {label && (
        <label htmlFor={id} className="text-xs text-muted-foreground">
          {label}
        </label>
      )}
      <div className="flex items-center gap-1">
        <select id={id} aria-label={label ? `${label} (h)` : undefined} className={cn(field, "w-16")} value={h} onChange={(e) => onChange(clockText(Number(e.target.value), m))}>
          {HOURS.map((hour) => (
            <option key={hour} value={hour}>
              {two(hour)}
            </option>
          ))}
        </select>
        <span aria-hidden>:</span>
        <select aria-label={label ? `${label} (min)` : undefined} className={cn(field, "w-16")} value={m} onChange={(e) => onChange(clockText(h, Number(e.target.value)))}>
          {/* A time off the quarter grid (from elsewhere) stays selectable. */}
          {!MINUTES.includes(m) && <option value={m}>{two(m)}</option>}
          {MINUTES.map((minute) => (
            <option key={minute} value={minute}>
              {two(minute)}
            </option>
          ))}
        </select>
      </div>
    </div>
  );
}
