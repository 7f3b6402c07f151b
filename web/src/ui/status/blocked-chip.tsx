// Marks a task that waits on another task still open.
import { Lock } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { chip, chipText } from "../design/recipes";
import { lightIcon } from "../design/light-icon";

// Drawn in the rows of long lists: the light form of the icon.
const LockIcon = lightIcon(Lock);

export function BlockedChip({ className }: { className?: string }) {
  const { t } = useTranslation("common");
  return <BlockedMark label={t("blocked")} hint={t("blockedHint")} className={className} />;
}

// The chip with its texts already translated, for a list whose rows share one translation.
export function BlockedMark({ label, hint, className }: { label: string; hint: string; className?: string }) {
  return (
    <span className={cn(chip.sm, "border-amber/40 bg-amber/10 text-amber", className)} title={hint}>
      <LockIcon aria-hidden="true" className="h-3 w-3 shrink-0" />
      <span className={chipText}>{label}</span>
    </span>
  );
}
