// The small pieces every approval screen draws: a status chip in one of the
// accent colours, the icon of an entity type, and the status text.
import { Building2, ClipboardCheck, FolderKanban, User, Users, type LucideIcon } from "lucide-react";
import type { TFunction } from "i18next";

import { AccentPill } from "../../ui/status/accent-pill";
import { statusTextKey, type Accent } from "./vocabulary";

export type AccentChipProps = { text: string; accent: Accent; className?: string };

export function AccentChip({ text, accent, className }: AccentChipProps) {
  return (
    <AccentPill accent={accent} className={className}>
      {text}
    </AccentPill>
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
