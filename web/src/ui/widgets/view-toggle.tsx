// A segmented choice between views (list, board, timeline ...) whose
// segments the user may drag into a personal order, remembered per group.
// A press that moves 5 px or more sideways starts a drag instead of a
// choice; Alt with Left or Right moves the focused segment one place.
import type { LucideIcon } from "lucide-react";
import { useRef, useState, type KeyboardEvent, type PointerEvent, type ReactNode } from "react";

import { cn } from "../../lib/cn";
import { focusRing, segmentedActive, segmentedOption, segmentedTrack } from "../design/recipes";
import { moveItem, saveToggleOrder } from "./toggle-order";

export type ViewToggleOption = {
  id: string;
  label: ReactNode;
  icon?: LucideIcon;
  iconClassName?: string;
  title?: string;
  badge?: ReactNode;
  badgeClassName?: string;
};

export type ViewToggleProps = {
  groupId: string;
  value: string;
  onChange: (id: string) => void;
  options: readonly ViewToggleOption[];
  order: readonly string[];
  onOrderChange?: (order: string[]) => void;
  className?: string;
  pillClassName?: string;
  reorderable?: boolean;
  coachmark?: boolean;
  size?: "sm" | "md";
  equalWidth?: boolean;
  dataTour?: string;
  ariaLabel?: string;
};

const DRAG_START_PX = 5;

type Press = { id: string; x: number; pointerId: number; dragging: boolean };

export function ViewToggle({
  groupId,
  value,
  onChange,
  options,
  order,
  onOrderChange,
  className,
  pillClassName,
  reorderable = true,
  coachmark = true,
  size = "sm",
  equalWidth = false,
  dataTour,
  ariaLabel,
}: ViewToggleProps) {
  const byId = new Map(options.map((o) => [o.id, o]));
  const shown = order.filter((id) => byId.has(id));
  const press = useRef<Press | null>(null);
  const suppressClick = useRef(false);
  const buttons = useRef(new Map<string, HTMLButtonElement>());
  const [dragging, setDragging] = useState<string | null>(null);
  const latestOrder = useRef(shown);
  latestOrder.current = shown;

  const changeOrder = (next: string[]) => {
    if (next.join("|") === latestOrder.current.join("|")) return;
    latestOrder.current = next;
    onOrderChange?.(next);
    saveToggleOrder(groupId, next);
  };

  // The option whose box holds the pointer's x; before the first or past the
  // last, the nearest end.
  const indexAt = (x: number): number => {
    const current = latestOrder.current;
    for (let i = 0; i < current.length; i += 1) {
      const box = buttons.current.get(current[i]!)?.getBoundingClientRect();
      if (box && x < box.right) return i;
    }
    return current.length - 1;
  };

  const onPointerDown = (id: string) => (e: PointerEvent<HTMLButtonElement>) => {
    // A drag released where no click follows must not swallow the next one.
    suppressClick.current = false;
    if (!reorderable || e.button !== 0) return;
    press.current = { id, x: e.clientX, pointerId: e.pointerId, dragging: false };
  };

  const onPointerMove = (e: PointerEvent<HTMLButtonElement>) => {
    const p = press.current;
    if (!p || p.pointerId !== e.pointerId) return;
    if (!p.dragging) {
      if (Math.abs(e.clientX - p.x) < DRAG_START_PX) return;
      p.dragging = true;
      setDragging(p.id);
      e.currentTarget.setPointerCapture?.(e.pointerId);
    }
    const target = indexAt(e.clientX);
    if (latestOrder.current.indexOf(p.id) !== target) changeOrder(moveItem(latestOrder.current, p.id, target));
  };

  const endPress = (e: PointerEvent<HTMLButtonElement>) => {
    const p = press.current;
    if (!p || p.pointerId !== e.pointerId) return;
    if (p.dragging) suppressClick.current = true;
    press.current = null;
    setDragging(null);
  };

  const onKeyDown = (id: string) => (e: KeyboardEvent<HTMLButtonElement>) => {
    if (!reorderable || !e.altKey || (e.key !== "ArrowLeft" && e.key !== "ArrowRight")) return;
    e.preventDefault();
    const at = latestOrder.current.indexOf(id);
    changeOrder(moveItem(latestOrder.current, id, at + (e.key === "ArrowLeft" ? -1 : 1)));
    requestAnimationFrame(() => buttons.current.get(id)?.focus());
  };

  return (
    <div
      role="radiogroup"
      aria-label={ariaLabel}
      data-tour={dataTour}
      data-toggle-reorder-hint={reorderable && coachmark ? "" : undefined}
      data-no-drag-scroll=""
      className={cn(segmentedTrack, size === "md" && "h-10", equalWidth && "w-full", className)}
    >
      {shown.map((id) => {
        const option = byId.get(id)!;
        const Icon = option.icon;
        const chosen = id === value;
        return (
          <button
            key={id}
            ref={(el) => {
              if (el) buttons.current.set(id, el);
              else buttons.current.delete(id);
            }}
            type="button"
            role="radio"
            aria-checked={chosen}
            title={option.title}
            data-dragging={dragging === id || undefined}
            className={cn(
              segmentedOption,
              focusRing,
              size === "md" && "px-3.5 text-sm",
              equalWidth && "flex-1",
              chosen && segmentedActive,
              reorderable && "touch-none",
              dragging === id && "cursor-grabbing opacity-70",
              pillClassName,
            )}
            onPointerDown={onPointerDown(id)}
            onPointerMove={onPointerMove}
            onPointerUp={endPress}
            onPointerCancel={endPress}
            onKeyDown={onKeyDown(id)}
            onClick={() => {
              if (suppressClick.current) {
                suppressClick.current = false;
                return;
              }
              onChange(id);
            }}
          >
            {Icon ? <Icon aria-hidden="true" className={cn("h-3.5 w-3.5 shrink-0", option.iconClassName)} /> : null}
            <span className="truncate">{option.label}</span>
            {option.badge !== undefined && option.badge !== null ? (
              <span
                className={cn(
                  "inline-flex min-w-4 items-center justify-center rounded-full bg-muted px-1 text-[10px] font-semibold tabular-nums text-muted-foreground",
                  option.badgeClassName,
                )}
              >
                {option.badge}
              </span>
            ) : null}
          </button>
        );
      })}
    </div>
  );
}
