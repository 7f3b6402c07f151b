// A card of a long list that opens and closes from its header: the whole
// header is the button, with the chevron at its end; the body, under a rule,
// is drawn only while the card is open.
import { ChevronDown } from "lucide-react";
import type { HTMLAttributes, ReactNode } from "react";

import { cn } from "../../lib/cn";
import { card, focusRing } from "../design/recipes";

export type FoldingCardProps = Omit<HTMLAttributes<HTMLElement>, "children"> & {
  open: boolean;
  onToggle: () => void;
  // What the header shows before the chevron.
  header: ReactNode;
  children: ReactNode;
};

export function FoldingCard({ open, onToggle, header, children, className, ...section }: FoldingCardProps) {
  return (
    <section {...section} className={cn(card, "overflow-hidden", className)}>
      <button type="button" aria-expanded={open} className={cn(focusRing, "flex w-full items-center gap-3 px-4 py-3 text-left hover:bg-muted/40")} onClick={onToggle}>
        {header}
        <ChevronDown aria-hidden="true" className={cn("h-4 w-4 shrink-0 text-muted-foreground transition-transform", open ? "rotate-180" : "")} />
      </button>
      {open ? <div className="border-t border-border">{children}</div> : null}
    </section>
  );
}
