// The small pieces of the billing modals: a pill that starts with a dot in
// an accent colour, the upper-case caption over each block, a bordered tile
// of icon, label and value, and a row that links to a related record. The
// expense modals draw with them too.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { AccentPill } from "../../ui/status/accent-pill";
import type { Accent } from "./vocabulary";

export type AccentBadgeProps = { accent: Accent; children: ReactNode; className?: string };

export function AccentBadge({ accent, children, className }: AccentBadgeProps) {
  return (
    <AccentPill accent={accent} className={className}>
      {children}
    </AccentPill>
  );
}

export function SectionLabel({ children }: { children: ReactNode }) {
  return <h3 className="mb-2 text-[11px] font-semibold tracking-wider text-muted-foreground uppercase">{children}</h3>;
}

export type DetailTileProps = { icon: LucideIcon; label: ReactNode; value: ReactNode; className?: string };

export function DetailTile({ icon: Icon, label, value, className }: DetailTileProps) {
  return (
    <div className={cn("min-w-0 rounded-md border border-border bg-card px-3 py-2", className)}>
      <div className="flex items-center gap-1.5 text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">
        <Icon aria-hidden="true" className="h-3 w-3 shrink-0" />
        <span className="truncate">{label}</span>
      </div>
      <div className="mt-1 text-sm break-words text-foreground">{value}</div>
    </div>
  );
}

// A row that opens what it names when it can, and is plain text otherwise.
export function RelatedRow({ onClick, children }: { onClick: (() => void) | undefined; children: ReactNode }) {
  const look = "flex w-full items-center gap-2 rounded-md border border-border bg-card px-3 py-2 text-left";
  if (!onClick) return <div className={look}>{children}</div>;
  return (
    <button type="button" className={cn(look, "hover:bg-muted")} onClick={onClick}>
      {children}
    </button>
  );
}
