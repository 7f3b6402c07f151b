// A titled card of the performance views.
import type { ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { card } from "../../../ui/design/recipes";

export type FigureCardProps = { title: ReactNode; children: ReactNode; className?: string; "data-tour"?: string };

export function FigureCard({ title, children, className, "data-tour": dataTour }: FigureCardProps) {
  return (
    <section
      aria-label={typeof title === "string" ? title : undefined}
      data-tour={dataTour}
      className={cn(card, "flex min-w-0 flex-col", className)}
    >
      <h2 className="border-b border-border px-4 py-3 text-sm font-semibold text-foreground">{title}</h2>
      <div className="flex min-w-0 flex-1 flex-col p-4">{children}</div>
    </section>
  );
}
