// Stat cards in a grid that follows the page's width (the `page` container):
// under 640 px one bordered row of compact, centred cells; from 640 px
// separate cards in columns. A card outside a grid follows its own width.
import { ArrowDown, ArrowUp, type LucideIcon } from "lucide-react";
import { createContext, useContext, type ReactNode } from "react";

import { cn } from "../../lib/cn";

const InStatGrid = createContext(false);

// Written out whole so the utility scanner sees every class.
const GRID_COLUMNS: Record<number, string> = {
  2: "@min-[400px]/page:grid @min-[400px]/page:grid-cols-2",
  3: "@min-[640px]/page:grid @min-[640px]/page:grid-cols-3",
  4: "@min-[640px]/page:grid @min-[640px]/page:grid-cols-4",
  5: "@min-[640px]/page:grid @min-[640px]/page:grid-cols-3 @min-[900px]/page:grid-cols-5",
};

export type StatGridProps = {
  children: ReactNode;
  cols?: 2 | 3 | 4 | 5;
  className?: string;
  "data-tour"?: string;
};

export function StatGrid({ children, cols = 4, className, "data-tour": dataTour }: StatGridProps) {
  const gridFrom = cols === 2 ? "@min-[400px]/page" : "@min-[640px]/page";
  return (
    <InStatGrid.Provider value={true}>
      <div
        data-tour={dataTour}
        data-cols={cols}
        className={cn(
          "flex divide-x divide-border overflow-hidden rounded-md border border-border bg-card",
          gridFrom === "@min-[400px]/page"
            ? "@min-[400px]/page:gap-3 @min-[400px]/page:divide-x-0 @min-[400px]/page:overflow-visible @min-[400px]/page:border-0 @min-[400px]/page:bg-transparent"
            : "@min-[640px]/page:gap-3 @min-[640px]/page:divide-x-0 @min-[640px]/page:overflow-visible @min-[640px]/page:border-0 @min-[640px]/page:bg-transparent",
          "@min-[720px]/page:gap-4",
          GRID_COLUMNS[cols],
          className,
        )}
      >
        {children}
      </div>
    </InStatGrid.Provider>
  );
}

export type StatVariant = "default" | "primary" | "success" | "warning" | "danger";

const VARIANT_TILE: Record<StatVariant, string> = {
  default: "border-border bg-muted text-muted-foreground",
  primary: "border-primary/30 bg-primary/15 text-primary",
  success: "border-productive/30 bg-productive/15 text-productive",
  warning: "border-idle/30 bg-idle/15 text-idle",
  danger: "border-destructive/30 bg-destructive/15 text-destructive",
};

export type StatCardProps = {
  title: ReactNode;
  value: ReactNode;
  subtitle?: ReactNode;
  icon?: LucideIcon;
  trend?: { isPositive: boolean; value: number };
  variant?: StatVariant;
  iconBg?: string;
  iconColor?: string;
  className?: string;
};

// Per layout: in a grid the page's width decides, alone the card's own.
// Within a grid card the card's own width then sizes the figure, so that a
// sum of money still fits four cards across the narrowest window.
const LOOK = {
  grid: {
    root: "@container/stat min-w-0 flex-1 @min-[640px]/page:rounded-md @min-[640px]/page:border @min-[640px]/page:border-border @min-[640px]/page:bg-card",
    body: "flex flex-col items-center gap-0.5 px-2 py-2.5 text-center @min-[640px]/page:flex-row @min-[640px]/page:items-start @min-[640px]/page:gap-3 @min-[640px]/page:p-4 @min-[640px]/page:text-left",
    tile: "hidden @min-[640px]/page:inline-flex",
    title: "text-[10.5px] @min-[640px]/page:text-xs",
    value: "text-base @min-[640px]/page:@min-[200px]/stat:text-lg @min-[640px]/page:@min-[220px]/stat:text-xl @min-[640px]/page:@min-[280px]/stat:text-2xl",
    subtitle: "hidden @min-[640px]/page:block",
  },
  alone: {
    root: "@container/stat min-w-0 rounded-md border border-border bg-card",
    body: "flex flex-col items-center gap-0.5 px-2 py-2.5 text-center @min-[180px]/stat:flex-row @min-[180px]/stat:items-start @min-[180px]/stat:gap-3 @min-[180px]/stat:p-3 @min-[180px]/stat:text-left @min-[240px]/stat:p-4",
    tile: "hidden @min-[180px]/stat:inline-flex @min-[240px]/stat:h-10 @min-[240px]/stat:w-10",
    title: "text-[10.5px] @min-[180px]/stat:text-xs",
    value: "text-base @min-[180px]/stat:text-xl @min-[240px]/stat:text-2xl",
    subtitle: "hidden @min-[180px]/stat:block",
  },
} as const;

export function StatCard({
  title,
  value,
  subtitle,
  icon: Icon,
  trend,
  variant = "default",
  iconBg,
  iconColor,
  className,
}: StatCardProps) {
  const look = useContext(InStatGrid) ? LOOK.grid : LOOK.alone;
  const custom = iconBg || iconColor;
  return (
    <div className={cn(look.root, className)}>
      <div className={look.body}>
        {Icon ? (
          <span
            aria-hidden="true"
            className={cn("h-9 w-9 shrink-0 items-center justify-center rounded-md border", !custom && VARIANT_TILE[variant], look.tile)}
            style={
              custom
                ? {
                    background: iconBg,
                    color: iconColor,
                    borderColor: iconColor ? `color-mix(in srgb, ${iconColor} 35%, transparent)` : undefined,
                  }
                : undefined
            }
          >
            <Icon className="h-[18px] w-[18px]" />
          </span>
        ) : null}
        <div className="min-w-0 flex-1">
          <p className={cn("break-words text-muted-foreground", look.title)}>{title}</p>
          <p className={cn("font-semibold tabular-nums text-foreground [overflow-wrap:anywhere]", look.value)}>{value}</p>
          {trend ? (
            <p className={cn("inline-flex items-center gap-0.5 text-xs font-medium tabular-nums", trend.isPositive ? "text-productive" : "text-destructive")}>
              {trend.isPositive ? <ArrowUp aria-hidden="true" className="h-3 w-3" /> : <ArrowDown aria-hidden="true" className="h-3 w-3" />}
              {`${trend.isPositive ? "+" : ""}${trend.value}%`}
            </p>
          ) : null}
          {subtitle ? <p className={cn("break-words text-xs text-muted-foreground", look.subtitle)}>{subtitle}</p> : null}
        </div>
      </div>
    </div>
  );
}
