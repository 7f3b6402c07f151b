// The frame of one panel of the performance page: a titled section.
import type { ReactNode } from "react";

import { card } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";

export type PanelProps = { title: ReactNode; children: ReactNode; className?: string };

export function Panel({ title, children, className }: PanelProps) {
  return (
    <section aria-label={typeof title === "string" ? title : undefined} className={cn(card, "flex min-w-0 flex-col", className)}>
      <h2 className="border-b border-border px-4 py-3 text-sm font-semibold text-foreground">{title}</h2>
      <div className="flex min-w-0 flex-1 flex-col p-4">{children}</div>
    </section>
  );
}
