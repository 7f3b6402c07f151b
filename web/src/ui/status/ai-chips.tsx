// Small marks for AI employees and for AI features still in beta.
import { Bot } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";

export function AiEmployeeChip({ className }: { className?: string }) {
  const { t } = useTranslation("common");
  return (
    <span
      title={t("aiEmployeeChipTooltip")}
      className={cn(
        "inline-flex items-center gap-1 rounded-md border border-info/40 bg-info/10 px-1.5 py-px text-[10px] font-bold tracking-wide text-info uppercase whitespace-nowrap",
        className,
      )}
    >
      <Bot aria-hidden="true" className="h-3 w-3" />
      {t("aiEmployeeChip")}
    </span>
  );
}

export function AiBetaChip({ className }: { className?: string }) {
  const { t } = useTranslation("common");
  return (
    <span
      title={t("aiBetaChipTooltip")}
      className={cn(
        "inline-flex items-center rounded-md border border-primary/40 bg-primary/15 px-1.5 py-px text-[10px] font-bold tracking-wide text-primary uppercase whitespace-nowrap",
        className,
      )}
    >
      {t("aiBetaChip")}
    </span>
  );
}
