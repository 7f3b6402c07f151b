// A horizontally scrolling strip of tabs with optional count pills. The strip
// shows no scroll bar, so the tabs it cuts off are reached through arrow
// buttons on its cut edges.
import { useRef, type HTMLAttributes, type ReactNode } from "react";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { SidewaysScrollButtons, useSidewaysOverflow } from "./sideways-overflow";

export type TabItem = { id: string; label: ReactNode; count?: number };

export type TabsProps = Omit<HTMLAttributes<HTMLDivElement>, "onChange"> & {
  tabs: readonly TabItem[];
  activeTab: string;
  onTabChange: (id: string) => void;
  pageTop?: boolean;
  // Gives each tab the id `${idPrefix}-${tab.id}`, for a panel that names
  // its tab.
  idPrefix?: string;
};

export function Tabs({ tabs, activeTab, onTabChange, className, pageTop = false, idPrefix, ...rest }: TabsProps) {
  const strip = useRef<HTMLDivElement | null>(null);
  const overflow = useSidewaysOverflow(strip);
  return (
    <div className="relative">
      <div
        ref={strip}
        role="tablist"
        {...rest}
        className={cn(
          "flex overflow-x-auto border-b border-border [scrollbar-width:none] [&::-webkit-scrollbar]:hidden",
          pageTop && "-mx-6 -mt-6 px-6 xl:-mx-8 xl:px-8",
          className,
        )}
      >
        {tabs.map((tab) => {
          const active = tab.id === activeTab;
          return (
            <button
              key={tab.id}
              type="button"
              role="tab"
              id={idPrefix === undefined ? undefined : `${idPrefix}-${tab.id}`}
              aria-selected={active}
              onClick={(e) => {
                e.currentTarget.scrollIntoView?.({ block: "nearest", inline: "nearest" });
                onTabChange(tab.id);
              }}
              className={cn(
                focusRing,
                "relative -mb-px inline-flex shrink-0 items-center gap-2 border-b-2 px-3 py-2.5 text-sm font-medium whitespace-nowrap transition-colors",
                active ? "border-primary text-foreground" : "border-transparent text-muted-foreground hover:text-foreground",
              )}
            >
              {tab.label}
              {tab.count !== undefined ? (
                <span
                  className={cn(
                    "inline-flex min-w-5 items-center justify-center rounded-full px-1.5 text-[11px] font-semibold tabular-nums",
                    active ? "bg-primary/15 text-primary" : "bg-muted text-muted-foreground",
                  )}
                >
                  {tab.count}
                </span>
              ) : null}
            </button>
          );
        })}
      </div>
      <SidewaysScrollButtons cut={overflow} onScroll={overflow.scrollBy} />
    </div>
  );
}
