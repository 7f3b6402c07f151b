// Stands in for a chart that has no data yet: a dashed box with faint bars
// or lines behind a title.
import { BarChart3, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";

const BAR_HEIGHTS = [40, 65, 28, 80, 52, 70, 45, 90, 35, 60, 48, 78];
const LINE_WIDTHS = [70, 50, 85, 40, 65, 55, 90, 45, 75, 60];

export type ChartPlaceholderProps = {
  title: ReactNode;
  description?: ReactNode;
  icon?: LucideIcon;
  heightClass?: string;
  variant?: "bars" | (string & {});
  className?: string;
};

export function ChartPlaceholder({
  title,
  description,
  icon: Icon = BarChart3,
  heightClass = "h-[240px]",
  variant = "bars",
  className,
}: ChartPlaceholderProps) {
  return (
    <div className={cn("relative overflow-hidden rounded-md border border-dashed border-border", heightClass, className)}>
      <div aria-hidden="true" className="absolute inset-0 p-4 opacity-25">
        {variant === "bars" ? (
          <div className="flex h-full items-end gap-2">
            {BAR_HEIGHTS.map((h, i) => (
              <span key={i} className="flex-1 rounded-sm bg-muted-foreground" style={{ height: `${h}%` }} />
            ))}
          </div>
        ) : (
          <div className="flex h-full flex-col justify-around">
            {LINE_WIDTHS.map((w, i) => (
              <span key={i} className="h-1.5 rounded-full bg-muted-foreground" style={{ width: `${w}%` }} />
            ))}
          </div>
        )}
      </div>
      <div className="relative flex h-full flex-col items-center justify-center gap-2 px-6 text-center">
        <span aria-hidden="true" className="flex h-12 w-12 items-center justify-center rounded-full bg-muted text-muted-foreground">
          <Icon className="h-5 w-5" />
        </span>
        <p className="text-sm font-semibold text-foreground">{title}</p>
        {description ? <p className="max-w-[320px] text-xs text-muted-foreground">{description}</p> : null}
      </div>
    </div>
  );
}
