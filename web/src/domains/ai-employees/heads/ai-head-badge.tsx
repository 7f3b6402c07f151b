// Marks a department that an AI Executive heads, and so holds only AI
// employees.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { AiEmployeeChip } from "../../../ui/status/ai-chips";

export type AiHeadBadgeProps = { name: string; className?: string };

export function AiHeadBadge({ name, className }: AiHeadBadgeProps) {
  const { t } = useTranslation("team");
  return (
    <span className={cn("inline-flex min-w-0 items-center gap-1.5 text-xs text-muted-foreground", className)}>
      <span className="truncate">{t("aiHeadBadge", { name })}</span>
      <AiEmployeeChip />
      <Tooltip content={t("aiOnlyDepartmentHint")} maxWidth={320}>
        <span tabIndex={0} className="rounded border border-border bg-muted px-1.5 py-0.5 text-[11px] font-medium text-foreground">
          {t("aiOnlyDepartment")}
        </span>
      </Tooltip>
    </span>
  );
}
