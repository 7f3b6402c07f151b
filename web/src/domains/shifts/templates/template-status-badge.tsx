// A template's Active or Inactive badge.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";

export function TemplateStatusBadge({ active }: { active: boolean }) {
  const { t } = useTranslation("shifts");
  return (
    <span
      data-status={active ? "active" : "inactive"}
      className={cn(
        "inline-flex shrink-0 items-center rounded-full px-2 py-0.5 text-[11px] font-medium",
        active ? "bg-success/15 text-success" : "bg-muted text-muted-foreground",
      )}
    >
      {active ? t("templateStatusActive") : t("templateStatusInactive")}
    </span>
  );
}
