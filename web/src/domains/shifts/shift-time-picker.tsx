// `ShiftTimePicker`: a time of day in five-minute steps for shifts and their
// breaks. Choosing the hour keeps the panel open for the minutes; choosing
// the minutes closes it. A time off the five-minute grid is kept as it is
// until changed, with no minute marked.
import { ChevronDown, Clock } from "lucide-react";
import { useLayoutEffect, useRef } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { field, focusRing } from "../../ui/design/recipes";
import { FloatingPanel } from "../../ui/layers/floating-panel";
import { popoverPosition } from "../../ui/layers/placement";
import { usePopupLayer } from "../../ui/layers/use-popup-layer";

export type ShiftTimePickerProps = { value: string; onChange: (value: string) => void; className?: string; "aria-label"?: string };

const two = (n: number) => String(n).padStart(2, "0");
const HOURS = Array.from({ length: 24 }, (_, i) => i);
const MINUTES = Array.from({ length: 12 }, (_, i) => i * 5);

export function splitTime(value: string): [number, number] {
  const [h, m] = (value || "00:00").split(":");
  const hour = Math.min(23, Math.max(0, Math.trunc(Number(h)) || 0));
  const minute = Math.min(59, Math.max(0, Math.trunc(Number(m)) || 0));
  return [hour, minute];
}

// The marked entry in the middle of its column.
function centre(column: HTMLElement | null) {
  const marked = column?.querySelector<HTMLElement>("[aria-selected='true']");
  if (!column || !marked) return;
  column.scrollTop = marked.offsetTop - (column.clientHeight - marked.offsetHeight) / 2;
}

export function ShiftTimePicker({ value, onChange, className, "aria-label": ariaLabel }: ShiftTimePickerProps) {
  const { t } = useTranslation("shifts");
  const popup = usePopupLayer();
  const [hour, minute] = splitTime(value);
  const hoursRef = useRef<HTMLDivElement | null>(null);
  const minutesRef = useRef<HTMLDivElement | null>(null);

  useLayoutEffect(() => {
    if (!popup.open) return;
    centre(hoursRef.current);
    centre(minutesRef.current);
  }, [popup.open]);

  const column = (label: string, ref: typeof hoursRef, items: number[], current: number, pick: (n: number) => void) => (
    <div className="flex min-w-0 flex-1 flex-col">
      <span className="px-2 py-1 text-center text-[10.5px] font-semibold tracking-wide text-muted-foreground uppercase">{label}</span>
      <div ref={ref} role="listbox" aria-label={label} className="h-[200px] overflow-y-auto">
        {items.map((n) => (
          <button
            key={n}
            type="button"
            role="option"
            aria-selected={n === current}
            onClick={() => pick(n)}
            className={cn(focusRing, "block w-full rounded-md py-1 text-center text-sm tabular-nums hover:bg-muted", n === current && "bg-primary/15 font-semibold text-primary")}
          >
            {two(n)}
          </button>
        ))}
      </div>
    </div>
  );

  return (
    <>
      <button
        ref={popup.buttonRef}
        type="button"
        aria-haspopup="listbox"
        aria-expanded={popup.open}
        aria-label={ariaLabel}
        onClick={popup.toggle}
        className={cn(field, "inline-flex items-center gap-2 text-left tabular-nums", className)}
      >
        <Clock aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
        <span className="flex-1">{`${two(hour)}:${two(minute)}`}</span>
        <ChevronDown aria-hidden="true" className={cn("h-4 w-4 shrink-0 text-muted-foreground transition-transform", popup.open && "rotate-180")} />
      </button>
      {popup.open ? (
        <FloatingPanel anchorRef={popup.buttonRef} panelRef={popup.panelRef} prepare={() => ({ width: 180 })} place={popoverPosition} className="flex gap-1">
          {column(t("hourLabel"), hoursRef, HOURS, hour, (h) => onChange(`${two(h)}:${two(minute)}`))}
          {column(t("minLabel"), minutesRef, MINUTES, minute, (m) => {
            onChange(`${two(hour)}:${two(m)}`);
            popup.close();
          })}
        </FloatingPanel>
      ) : null}
    </>
  );
}
