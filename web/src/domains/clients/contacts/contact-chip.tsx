// A small tinted chip in one of the palette's colours, for the contacts tab's
// marks (primary, portal, two-factor, active portal user).
import type { ReactNode } from "react";

import { cn } from "../../../lib/cn";
import type { PaletteColorId } from "../../../lib/palette";

export type ContactChipProps = { tone: PaletteColorId; label: ReactNode; withDot?: boolean; icon?: ReactNode; className?: string };

const tint = (tone: PaletteColorId, percent: number) => `color-mix(in srgb, var(--color-${tone}) ${percent}%, transparent)`;

export function ContactChip({ tone, label, withDot = false, icon, className }: ContactChipProps) {
  return (
    <span
      className={cn("inline-flex max-w-full items-center gap-1 rounded border px-1.5 py-px text-[10px] font-semibold whitespace-nowrap", className)}
      style={{ backgroundColor: tint(tone, 14), borderColor: tint(tone, 40), color: `var(--color-${tone})` }}
    >
      {withDot ? <span aria-hidden="true" className="h-1.5 w-1.5 shrink-0 rounded-full" style={{ backgroundColor: `var(--color-${tone})` }} /> : null}
      {icon}
      <span className="min-w-0 truncate">{label}</span>
    </span>
  );
}
