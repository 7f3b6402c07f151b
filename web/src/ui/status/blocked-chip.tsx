// Marks a task that waits on another task still open.
import { Lock } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { chip, chipText } from "../design/recipes";

export function BlockedChip({ className }: { className?: string }) {
  const { t } = useTranslation("common");
  return (
    <span className={cn(chip.sm, "border-amber/40 bg-amber/10 text-amber", className)} title={t("blockedHint")}>
      <Lock aria-hidden="true" className="h-3 w-3 shrink-0" />
      <span className={chipText}>{t("blocked")}</span>
    </span>
  );
}
