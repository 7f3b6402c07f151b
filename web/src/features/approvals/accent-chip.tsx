// The small pieces every approval screen draws: a status chip in one of the
// accent colours, the icon of an entity type, and the status text.
import { Building2, ClipboardCheck, FolderKanban, User, Users, type LucideIcon } from "lucide-react";
import type { TFunction } from "i18next";

import { cn } from "../../lib/cn";
import { statusTextKey, type Accent } from "./vocabulary";

const DOT: Readonly<Record<Accent, string>> = {
  sage: "bg-sage",
  amber: "bg-amber",
  terracotta: "bg-terracotta",
  dusty: "bg-dusty",
  slate: "bg-slate",
};

export const ACCENT_STRIP = DOT;

export type AccentChipProps = { text: string; accent: Accent; className?: string };

export function AccentChip({ text, accent, className }: AccentChipProps) {
  return (
    <span
      className={cn(
        "inline-flex max-w-full items-center gap-1.5 rounded-full border border-border bg-muted px-2 py-0.5 text-[11px] font-semibold whitespace-nowrap text-foreground",
        className,
      )}
    >
      <span aria-hidden="true" className={cn("h-1.5 w-1.5 shrink-0 rounded-full", DOT[accent])} />
      <span className="min-w-0 truncate">{text}</span>
    </span>
  );
}

const ENTITY_ICONS: Readonly<Record<string, LucideIcon>> = {
  employee: User,
  team: Users,
  department: Building2,
  project: FolderKanban,
};

export function entityIcon(entityType: string | null | undefined): LucideIcon {
  return ENTITY_ICONS[entityType ?? ""] ?? ClipboardCheck;
}

export function statusText(t: TFunction, status: string | null | undefined): string {
  const { key, defaultValue } = statusTextKey(status);
  return t(`approvals:${key}`, { defaultValue });
}
