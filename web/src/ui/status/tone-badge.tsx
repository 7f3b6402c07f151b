// A small chip in one accent tone: pale background, dark text and a light
// border of the tone's hue, with an optional dot in the tone itself and an
// optional icon before the label.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { toneColors, toneHex } from "../../lib/tone-colors";

export type ToneBadgeProps = { tone: string; label: string; size?: "sm" | "xs"; withDot?: boolean; icon?: ReactNode; className?: string };

export function ToneBadge({ tone, label, size = "sm", withDot = true, icon, className }: ToneBadgeProps) {
  const colors = toneColors(toneHex(tone));
  return (
    <span
      className={cn(
        "inline-flex max-w-full items-center rounded border font-semibold whitespace-nowrap",
        size === "xs" ? "gap-1 px-1.5 py-px text-[10px]" : "gap-1.5 px-2 py-0.5 text-[11px]",
        className,
      )}
      style={{ background: colors.bg, color: colors.text, borderColor: colors.border }}
      title={label}
    >
      {withDot ? <span aria-hidden="true" className={cn("shrink-0 rounded-full", size === "xs" ? "h-1 w-1" : "h-1.5 w-1.5")} style={{ background: colors.dot }} /> : null}
      {icon}
      <span className="min-w-0 truncate">{label}</span>
    </span>
  );
}
