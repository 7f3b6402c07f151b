// `PayrollReadinessBanner`: what payroll setup still lacks, with one button
// per settings sub-tab that mends it.
import { AlertTriangle, ArrowRight, Settings } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { cn } from "../../lib/cn";
import { PAYROLL_SETTINGS_SUBTAB_LABELS, issueDescriptionKey, issueLabelKey, subTabsOf, type PayrollReadiness } from "../../domains/payroll/readiness";

export function PayrollReadinessBanner({ readiness, className }: { readiness: PayrollReadiness; className?: string }) {
  const { t } = useTranslation("payroll");
  const navigate = useNavigate();
  if (readiness.isLoading || readiness.isReady || readiness.issues.length === 0) return null;
  return (
    <div role="status" data-testid="payroll-readiness" className={cn("flex gap-3 rounded-md border border-idle/40 bg-idle/10 px-4 py-3 text-sm", className)}>
      <AlertTriangle className="mt-0.5 size-4 shrink-0 text-idle" aria-hidden="true" />
      <div className="space-y-2">
        <p className="font-semibold">{t("payrollReadinessTitle")}</p>
        <p className="text-muted-foreground">{t("payrollReadinessDescription")}</p>
        <ul className="list-disc pl-5">
          {readiness.issues.map((issue) => (
            <li key={issue.key}>
              {t(issueLabelKey(issue.key))} — {t(issueDescriptionKey(issue.key))}
            </li>
          ))}
        </ul>
        <div className="flex flex-wrap gap-2">
          {subTabsOf(readiness.issues).map((sub) => (
            <button
              key={sub}
              type="button"
              className="inline-flex items-center gap-1.5 rounded-md border border-border bg-card px-2.5 py-1 text-xs font-medium hover:bg-muted"
              onClick={() => navigate(`/organization?tab=settings&sub=${sub}`)}
            >
              <Settings className="size-3.5" aria-hidden="true" />
              {t(PAYROLL_SETTINGS_SUBTAB_LABELS[sub])}
              <ArrowRight className="size-3.5" aria-hidden="true" />
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}
