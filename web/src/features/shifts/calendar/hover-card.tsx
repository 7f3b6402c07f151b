// The card of a shift shown above it while the pointer is over it.
import { cloneElement, useEffect, useRef, useState, type PointerEvent, type ReactElement } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";

import { shiftColorStyle } from "../../../domains/shifts/shift-colors";
import { formatTime12h, formatTimeRange, netShiftHours } from "../../../domains/shifts/shift-time";
import type { ShiftView } from "../../../domains/shifts/shift-views";
import { formatDuration, formatMinutes } from "../../../lib/format-duration";

export function shiftTimeText(shift: ShiftView, continuationStart = "12:00 AM – "): string {
  return shift._isContinuation ? `${continuationStart}${formatTime12h(shift.end_time)}` : formatTimeRange(shift.start_time, shift.end_time);
}

type ChildProps = { onPointerEnter?: (e: PointerEvent<HTMLElement>) => void; onPointerLeave?: (e: PointerEvent<HTMLElement>) => void };

// A table draws one of these around each of its many shift bars, so until
// the pointer comes the wrapper holds one state and nothing else: the card
// itself, with its texts and its scroll listener, exists only while shown.
export function ShiftHoverCard({ shift, children }: { shift: ShiftView; children: ReactElement<ChildProps> }) {
  const [at, setAt] = useState<{ x: number; y: number } | null>(null);
  const own = children.props;
  const child = cloneElement(children, {
    onPointerEnter: (e: PointerEvent<HTMLElement>) => {
      own.onPointerEnter?.(e);
      const box = e.currentTarget.getBoundingClientRect();
      setAt({ x: box.left + box.width / 2, y: box.top });
    },
    onPointerLeave: (e: PointerEvent<HTMLElement>) => {
      own.onPointerLeave?.(e);
      setAt(null);
    },
  });
  return (
    <>
      {child}
      {at ? <ShiftCard shift={shift} at={at} onHide={() => setAt(null)} /> : null}
    </>
  );
}

function ShiftCard({ shift, at, onHide }: { shift: ShiftView; at: { x: number; y: number }; onHide: () => void }) {
  const { t } = useTranslation("shifts");
  const hide = useRef(onHide);
  hide.current = onHide;
  useEffect(() => {
    const onScroll = () => hide.current();
    window.addEventListener("scroll", onScroll, true);
    return () => window.removeEventListener("scroll", onScroll, true);
  }, []);
  const color = shiftColorStyle(shift.color);
  return createPortal(
    <div
      role="tooltip"
      data-testid="shift-hover-card"
      className="pointer-events-none fixed z-[1000] min-w-[180px] max-w-[240px] -translate-x-1/2 -translate-y-full animate-in fade-in rounded-md border border-border bg-popover p-2 text-xs text-popover-foreground shadow-lg duration-100"
      style={{ left: at.x, top: at.y - 8 }}
    >
      <p className="flex items-center gap-1.5 font-semibold">
        <span className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: color.dot }} />
        <span className="truncate">{shift.template_name}</span>
      </p>
      <p className="text-muted-foreground">{shiftTimeText(shift)}</p>
      <p>
        {formatDuration(netShiftHours(shift.start_hour, shift.end_hour, shift.break_duration))} {t("hNetDot")} {formatMinutes(shift.break_duration)} {t("mBreak")}
      </p>
      {shift.employee_name ? <p>{shift.employee_name}</p> : null}
      {shift.violations.length ? <p className="text-destructive">{t("violationCount", { count: shift.violations.length })}</p> : null}
      <span className="absolute left-1/2 top-full -translate-x-1/2 border-4 border-transparent border-t-border" />
    </div>,
    document.body,
  );
}
