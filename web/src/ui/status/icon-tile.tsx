// A small tinted tile that holds one icon, named for assistive technology.
import type { LucideIcon } from "lucide-react";

import { cn } from "../../lib/cn";

export type IconTileAccent = { bg: string; text: string; border: string };

const MUTED: IconTileAccent = { bg: "bg-muted", text: "text-muted-foreground", border: "border-border" };

export type IconTileProps = {
  icon: LucideIcon;
  label: string;
  accent?: IconTileAccent;
  size?: number;
  className?: string;
};

export function IconTile({ icon: Icon, label, accent = MUTED, size = 26, className }: IconTileProps) {
  const iconSize = Math.round(size * 0.54);
  return (
    <span
      role="img"
      aria-label={label}
      title={label}
      className={cn("inline-flex shrink-0 items-center justify-center rounded-md border", accent.bg, accent.text, accent.border, className)}
      style={{ width: size, height: Math.max(18, size - 4) }}
    >
      <Icon aria-hidden="true" style={{ width: iconSize, height: iconSize }} />
    </span>
  );
}
