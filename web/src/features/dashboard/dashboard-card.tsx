// The frame of one dashboard card: a titled section with an optional icon
// and the card's body. Cards fill the width of their column.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { card } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";

export type DashboardCardProps = {
  title: ReactNode;
  icon?: LucideIcon;
  aside?: ReactNode;
  children: ReactNode;
  className?: string;
};

export function DashboardCard({ title, icon: Icon, aside, children, className }: DashboardCardProps) {
  return (
    <section className={cn(card, "flex min-w-0 flex-col", className)}>
      <header className="flex items-center gap-2 border-b border-border px-4 py-3">
        {Icon ? <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" /> : null}
        <h2 className="min-w-0 flex-1 truncate text-sm font-semibold text-foreground">{title}</h2>
        {aside}
      </header>
      <div className="flex min-w-0 flex-col p-4">{children}</div>
    </section>
  );
}

// A quiet line in place of a list that is loading or empty.
export function CardNote({ children }: { children: ReactNode }) {
  return <p className="py-4 text-center text-sm text-muted-foreground">{children}</p>;
}
