// A titled card whose body folds away; keeps its own state unless the page
// controls it with `open` and `onOpenChange`.
import { ChevronDown, ChevronRight } from "lucide-react";
import { useId, useState, type ReactNode } from "react";

import { cn } from "../../lib/cn";
import { card, focusRing } from "../design/recipes";

export type CollapsibleGroupProps = {
  title: ReactNode;
  color?: string;
  count?: number;
  defaultOpen?: boolean;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  className?: string;
  action?: ReactNode;
  children?: ReactNode;
  "data-tour"?: string;
};

export function CollapsibleGroup({
  title,
  color,
  count,
  defaultOpen = true,
  open,
  onOpenChange,
  className,
  action,
  children,
  "data-tour": dataTour,
}: CollapsibleGroupProps) {
  const [ownOpen, setOwnOpen] = useState(defaultOpen);
  const isOpen = open ?? ownOpen;
  const bodyId = useId();
  const toggle = () => {
    const next = !isOpen;
    if (open === undefined) setOwnOpen(next);
    onOpenChange?.(next);
  };
  const Chevron = isOpen ? ChevronDown : ChevronRight;
  return (
    <section className={cn(card, className)} data-tour={dataTour}>
      <div className="flex items-center gap-2 px-3 py-2">
        <button
          type="button"
          aria-expanded={isOpen}
          aria-controls={bodyId}
          onClick={toggle}
          className={cn(focusRing, "flex min-w-0 flex-1 items-center gap-2 rounded-md text-left text-sm font-semibold text-foreground")}
        >
          <Chevron aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
          {color ? <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: color }} /> : null}
          <span className="truncate">{title}</span>
          {typeof count === "number" ? (
            <span className="rounded-full bg-muted px-1.5 text-[11px] font-semibold tabular-nums text-muted-foreground">{count}</span>
          ) : null}
        </button>
        {action ? <div className="shrink-0">{action}</div> : null}
      </div>
      {isOpen ? (
        <div id={bodyId} className="border-t border-border">
          {children}
        </div>
      ) : null}
    </section>
  );
}
