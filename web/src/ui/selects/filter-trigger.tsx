// The button that opens a filter's list in a filter bar: its icon, the
// chosen text and a chevron, narrowed to the icon alone when the bar is
// narrow, and full width inside the bar's overflow menu. The tooltip shows
// the full text while it is narrowed.
import { ChevronDown, type LucideIcon } from "lucide-react";
import type { ButtonHTMLAttributes, ReactNode, RefObject } from "react";

import { cn } from "../../lib/cn";
import { Tooltip } from "../blocks/tooltip";
import { focusRing } from "../design/recipes";
import { useInFilterOverflow } from "../frame/filter-overflow";

// Bars with more filters narrow theirs a little sooner.
const NARROWED = {
  1100: "@max-[1100px]/filters:w-9 @max-[1100px]/filters:justify-center @max-[1100px]/filters:px-0",
  1120: "@max-[1120px]/filters:w-9 @max-[1120px]/filters:justify-center @max-[1120px]/filters:px-0",
} as const;
const TEXT_HIDDEN = { 1100: "@max-[1100px]/filters:hidden", 1120: "@max-[1120px]/filters:hidden" } as const;

export type FilterTriggerProps = Omit<ButtonHTMLAttributes<HTMLButtonElement>, "children" | "type"> & {
  triggerRef: RefObject<HTMLButtonElement | null>;
  open: boolean;
  tooltip: string;
  active: boolean;
  icon?: LucideIcon;
  narrowAt: keyof typeof NARROWED;
  // A ring while the list is open.
  ringWhenOpen?: boolean;
  // Before the chevron: the chosen text and any marker.
  children: ReactNode;
};

export function FilterTrigger({ triggerRef, open, tooltip, active, icon: Icon, narrowAt, ringWhenOpen = false, className, children, ...button }: FilterTriggerProps) {
  const inOverflow = useInFilterOverflow();
  const narrows = Boolean(Icon) && !inOverflow;
  return (
    <Tooltip content={tooltip} delay={200} triggerClassName={inOverflow ? "flex w-full" : "inline-flex"}>
      <button
        ref={triggerRef}
        type="button"
        aria-haspopup="listbox"
        aria-expanded={open}
        {...button}
        className={cn(
          focusRing,
          "inline-flex h-9 items-center gap-2 rounded-md border px-3 text-sm whitespace-nowrap transition-colors",
          narrows && NARROWED[narrowAt],
          narrows && className,
          active ? "border-primary/50 bg-primary/10 text-primary" : "border-border bg-card text-muted-foreground hover:bg-muted",
          ringWhenOpen && open && "ring-1 ring-primary",
          inOverflow && "w-full",
        )}
      >
        {Icon ? <Icon aria-hidden="true" className="h-4 w-4 shrink-0" /> : null}
        <span className={cn("flex min-w-0 flex-1 items-center gap-2", narrows && TEXT_HIDDEN[narrowAt])}>
          {children}
          <ChevronDown aria-hidden="true" className={cn("ml-auto h-3.5 w-3.5 shrink-0 transition-transform", open && "rotate-180")} />
        </span>
      </button>
    </Tooltip>
  );
}
