// The sticky top of every dashboard page: the title, a subtitle that stays
// under the title while it fits one line and otherwise moves below the whole
// row, the pinned controls and the action row (or, without actions, the
// dots menu of the route's tour and help).
import { useRef, useState, type ReactNode } from "react";

import { cn } from "../../lib/cn";
import type { ActionItem } from "./action-item";
import { PageActions } from "./page-actions";
import { PageActionsMenu } from "./page-actions-menu";
import { useFrameMeasure } from "./use-frame-measure";

export type PageHeaderProps = {
  title: ReactNode;
  subtitle?: ReactNode;
  actions?: ReactNode;
  overflowItems?: readonly ActionItem[];
  children?: ReactNode;
  className?: string;
  "data-tour"?: string;
};

const LINE_SLACK_PX = 4;
const FALLBACK_LINE_PX = 20;

export function PageHeader({ title, subtitle, actions, overflowItems = [], children, className, "data-tour": dataTour }: PageHeaderProps) {
  const probeRef = useRef<HTMLParagraphElement | null>(null);
  const [inline, setInline] = useState(true);
  const hasSubtitle = subtitle !== undefined && subtitle !== null && subtitle !== "";

  useFrameMeasure(
    () => {
      const probe = probeRef.current;
      if (!probe) return;
      const lineHeight = parseFloat(getComputedStyle(probe).lineHeight);
      const line = Number.isFinite(lineHeight) ? lineHeight : FALLBACK_LINE_PX;
      setInline(probe.getBoundingClientRect().height <= line + LINE_SLACK_PX);
    },
    [probeRef],
    [hasSubtitle, typeof subtitle === "string" ? subtitle : null],
  );

  const subtitleClass = "text-sm text-muted-foreground";
  return (
    <header
      data-tour={dataTour}
      className={cn(
        "sticky top-0 z-30 -mx-6 border-b border-border bg-background px-6 py-4 xl:-mx-8 xl:px-8",
        className,
      )}
    >
      <div className="flex items-start gap-4">
        <div className="relative min-w-0 flex-1">
          <h1 className="truncate text-2xl font-semibold text-foreground">{title}</h1>
          {hasSubtitle && inline ? <p className={subtitleClass}>{subtitle}</p> : null}
          {hasSubtitle ? (
            <p ref={probeRef} aria-hidden="true" className={cn(subtitleClass, "pointer-events-none invisible absolute inset-x-0 top-0")}>
              {subtitle}
            </p>
          ) : null}
        </div>
        {overflowItems.length > 0 ? (
          <PageActions items={overflowItems} pinned={actions} />
        ) : (
          <div className="flex shrink-0 items-center gap-2">
            {actions}
            <PageActionsMenu items={[]} />
          </div>
        )}
      </div>
      {hasSubtitle && !inline ? <p className={cn(subtitleClass, "mt-1")}>{subtitle}</p> : null}
      {children ? <div className="mt-3">{children}</div> : null}
    </header>
  );
}
