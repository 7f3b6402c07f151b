// One shift as a block in an hour grid (week calendar, day dialog).
import { AlertTriangle } from "lucide-react";
import type { PointerEventHandler, ReactNode } from "react";

import { shiftColorStyle } from "../../../domains/shifts/shift-colors";
import type { ShiftView } from "../../../domains/shifts/shift-views";
import { cn } from "../../../lib/cn";
import { shiftTimeText } from "./hover-card";
import { blockSpan } from "./shift-geometry";

export type ShiftBlockProps = {
  shift: ShiftView;
  onClick: () => void;
  showName?: boolean;
  extra?: ReactNode;
  onPointerEnter?: PointerEventHandler<HTMLElement>;
  onPointerLeave?: PointerEventHandler<HTMLElement>;
};

export function ShiftBlock({ shift, onClick, showName, extra, onPointerEnter, onPointerLeave }: ShiftBlockProps) {
  const color = shiftColorStyle(shift.color);
  const span = blockSpan(shift);
  return (
    <div
      role="button"
      tabIndex={0}
      data-shift={shift.id}
      onClick={onClick}
      onPointerEnter={onPointerEnter}
      onPointerLeave={onPointerLeave}
      onKeyDown={(e) => (e.key === "Enter" || e.key === " " ? onClick() : undefined)}
      className={cn("group absolute inset-x-1 z-10 overflow-hidden rounded-md border px-1.5 py-1 text-left text-[11px] leading-tight", shift._isContinuation && "border-dashed opacity-80")}
      style={{ top: `${span.top * 100}%`, height: `${span.height * 100}%`, backgroundColor: color.bg, borderColor: color.border, color: color.text }}
    >
      <p className="flex items-center gap-1 font-semibold">
        <span className="truncate">{shift.template_name}</span>
        {shift.violations.length ? <AlertTriangle aria-label="!" className="h-3 w-3 shrink-0 text-destructive" /> : null}
      </p>
      <p className="truncate opacity-90">{shiftTimeText(shift)}</p>
      {showName && shift.employee_name ? <p className="truncate opacity-90">{shift.employee_name}</p> : null}
      {extra}
    </div>
  );
}
