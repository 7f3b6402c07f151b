// The notice on planning pages that the company's working hours are not set,
// with a button to each settings tab that fixes an issue.
import { AlertTriangle } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { cn } from "../../lib/cn";
import type { ShiftsReadiness } from "./shifts-readiness";
import { buttonSecondary } from "../../ui/design/recipes";

export function ShiftsReadinessBanner({ readiness, className }: { readiness: ShiftsReadiness; className?: string }) {
  const { t } = useTranslation("shifts");
  const navigate = useNavigate();
  if (readiness.isLoading || readiness.isReady || readiness.issues.length === 0) return null;
  const subTabs = [...new Set(readiness.issues.map((i) => i.settingsSubTab))];
  return (
    <div role="status" className={cn("flex gap-3 rounded-md border border-idle/40 bg-idle/10 px-3 py-2 text-sm text-foreground", className)}>
      <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-idle" />
      <div className="min-w-0 flex-1">
        <p className="font-medium">{t("shiftsReadinessTitle")}</p>
        <p className="text-muted-foreground">{t("shiftsReadinessDescription")}</p>
        <ul className="mt-1 list-disc pl-5 marker:text-idle">
          {readiness.issues.map((issue) => (
            <li key={issue.key}>
              <span className="font-medium">{t(`shiftsReadinessIssue_${issue.key}_label`)}</span>
              {" — "}
              <span className="text-muted-foreground">{t(`shiftsReadinessIssue_${issue.key}_desc`)}</span>
            </li>
          ))}
        </ul>
      </div>
      <div className="flex shrink-0 flex-col gap-1">
        {subTabs.map((sub) => (
          <button
            key={sub}
            type="button"
            className={cn(buttonSecondary, "h-8 px-3 text-xs")}
            onClick={() => navigate(`/organization?tab=settings&sub=${encodeURIComponent(sub)}`)}
          >
            {t(`shiftsReadinessSubTab_${sub}`)}
          </button>
        ))}
      </div>
    </div>
  );
}
