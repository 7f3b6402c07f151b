// The frame the budget tab's cards share: a titled card with actions at the
// right of its header, and a small information button with its tooltip.
import type { ReactNode } from "react";

import { InfoTip as SharedInfoTip } from "../../../ui/blocks/info-tip";
import { card } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";

export type BudgetCardProps = { title: ReactNode; actions?: ReactNode; children: ReactNode; className?: string; label?: string };

export function BudgetCard({ title, actions, children, className, label }: BudgetCardProps) {
  return (
    <section className={cn(card, "flex min-w-0 flex-col gap-3 p-4", className)} aria-label={label}>
      <header className="flex min-w-0 flex-wrap items-center justify-between gap-2">
        <h3 className="min-w-0 text-sm font-semibold text-foreground">{title}</h3>
        {actions ? <div className="flex shrink-0 flex-wrap items-center gap-2">{actions}</div> : null}
      </header>
      {children}
    </section>
  );
}

// The budget cards' tips sit inline in card titles, so the button keeps to
// the icon's own size.
export function InfoTip({ title, text }: { title: string; text: string }) {
  return <SharedInfoTip title={title} text={text} className="rounded" />;
}

export const numberField =
  "h-[34px] w-full min-w-0 rounded-md border border-input bg-background px-2 text-sm text-foreground tabular-nums outline-none focus:ring-2 focus:ring-primary/50";
