// One action of a page header or an overflow menu, and how it looks as a
// header button.
import type { LucideIcon } from "lucide-react";
import { forwardRef, type ReactNode } from "react";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";

export type ActionItem = {
  key: string;
  label: string;
  icon?: LucideIcon;
  onClick: () => void;
  disabled?: boolean;
  primary?: boolean;
  destructive?: boolean;
  badge?: ReactNode;
  separatorAbove?: boolean;
};

export function actionButtonClass(item: ActionItem): string {
  return cn(
    focusRing,
    "inline-flex h-9 shrink-0 items-center gap-2 rounded-md px-3 text-sm font-medium whitespace-nowrap transition-colors disabled:pointer-events-none disabled:opacity-50",
    item.primary
      ? "bg-primary text-primary-foreground hover:bg-primary/90"
      : item.destructive
        ? "border border-destructive/60 bg-card text-destructive hover:bg-destructive/10"
        : "border border-border bg-card text-card-foreground hover:bg-muted",
  );
}

export function ActionBadge({ children }: { children: ReactNode }) {
  return (
    <span className="inline-flex min-w-4 items-center justify-center rounded-full bg-primary/15 px-1 text-[10px] font-semibold tabular-nums text-primary">
      {children}
    </span>
  );
}

export const ActionButton = forwardRef<HTMLButtonElement, { item: ActionItem; tabIndex?: number }>(function ActionButton(
  { item, tabIndex },
  ref,
) {
  const Icon = item.icon;
  return (
    <button ref={ref} type="button" tabIndex={tabIndex} className={actionButtonClass(item)} disabled={item.disabled} onClick={item.onClick}>
      {Icon ? <Icon aria-hidden="true" className="h-4 w-4" /> : null}
      {item.label}
      {item.badge !== undefined && item.badge !== null ? <ActionBadge>{item.badge}</ActionBadge> : null}
    </button>
  );
});
