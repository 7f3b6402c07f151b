// The notice of what billing settings are missing, with a link to each
// settings tab that holds one; nothing while they load or are complete.
import { AlertTriangle, ArrowRight, Settings } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { buttonSecondary } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { issueDescriptionKey, issueLabelKey, issueSubTabs, settingsAddress, subTabLabelKey, type BillingReadiness } from "./readiness";

export function BillingReadinessBanner({ readiness, className }: { readiness: BillingReadiness; className?: string }) {
  const { t } = useTranslation("billing");
  const navigate = useNavigate();
  if (readiness.isLoading || readiness.isReady || readiness.issues.length === 0) return null;
  return (
    <div role="status" className={cn("flex gap-3 rounded-md border border-amber/35 bg-amber/5 px-4 py-3 text-sm", className)}>
      <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-amber" />
      <div className="min-w-0 flex-1 space-y-2">
        <p className="font-semibold text-foreground">{t("billingReadinessTitle")}</p>
        <p className="text-muted-foreground">{t("billingReadinessDescription")}</p>
        <ul className="list-disc space-y-0.5 pl-5">
          {readiness.issues.map((issue) => (
            <li key={issue.key}>
              <span className="font-medium text-foreground">{t(issueLabelKey(issue.key))}</span>
              <span className="text-muted-foreground">{` — ${t(issueDescriptionKey(issue.key))}`}</span>
            </li>
          ))}
        </ul>
        <div className="flex flex-wrap gap-2">
          {issueSubTabs(readiness.issues).map((subTab) => (
            <button key={subTab} type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} onClick={() => navigate(settingsAddress(subTab))}>
              <Settings aria-hidden="true" className="h-3.5 w-3.5" />
              {t(subTabLabelKey(subTab))}
              <ArrowRight aria-hidden="true" className="h-3.5 w-3.5" />
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}
