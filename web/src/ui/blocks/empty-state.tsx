// What a list shows when it has nothing: an icon, a title, a line of
// explanation and an optional first action.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { buttonPrimary } from "../design/recipes";

export type EmptyStateProps = {
  icon?: LucideIcon;
  title: ReactNode;
  description?: ReactNode;
  action?: { label: ReactNode; onClick: () => void };
  className?: string;
};

export function EmptyState({ icon: Icon, title, description, action, className }: EmptyStateProps) {
  return (
    <div className={cn("flex flex-col items-center justify-center gap-2 px-6 py-10 text-center", className)}>
      {Icon ? (
        <span aria-hidden="true" className="mb-1 flex h-14 w-14 items-center justify-center rounded-full bg-muted text-muted-foreground">
          <Icon className="h-6 w-6" />
        </span>
      ) : null}
      <p className="text-sm font-semibold text-foreground">{title}</p>
      {description ? <p className="max-w-[24rem] text-sm text-muted-foreground">{description}</p> : null}
      {action ? (
        <button type="button" className={cn(buttonPrimary, "mt-2")} onClick={action.onClick}>
          {action.label}
        </button>
      ) : null}
    </div>
  );
}
