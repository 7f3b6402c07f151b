// A pill that starts with a dot in one of the palette's accent colours, and
// the background class of each accent (for the dot, or a bar along a card's
// top).
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import type { PaletteColorId } from "../../lib/palette";

export const ACCENT_FILL: Readonly<Record<PaletteColorId, string>> = {
  sage: "bg-sage",
  teal: "bg-teal",
  dusty: "bg-dusty",
  plum: "bg-plum",
  rose: "bg-rose",
  amber: "bg-amber",
  terracotta: "bg-terracotta",
  slate: "bg-slate",
};

export type AccentPillProps = { accent: PaletteColorId; children: ReactNode; className?: string };

export function AccentPill({ accent, children, className }: AccentPillProps) {
  return (
    <span
      className={cn(
        "inline-flex max-w-full items-center gap-1.5 rounded-full border border-border bg-muted px-2 py-0.5 text-[11px] font-semibold whitespace-nowrap text-foreground",
        className,
      )}
    >
      <span aria-hidden="true" className={cn("h-1.5 w-1.5 shrink-0 rounded-full", ACCENT_FILL[accent])} />
      <span className="min-w-0 truncate">{children}</span>
    </span>
  );
}
