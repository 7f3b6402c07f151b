// `ApprovalsHelpBanner`: one line on how approvals travel for the user's
// access level, a list that opens on demand, and a dismissal kept across
// restarts under `corvane_approvals_help_dismissed`.
import { Info, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { iconButton } from "../../ui/design/recipes";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { helpLeadKey } from "./approval-entries";

export const HELP_DISMISSED_KEY = "corvane_approvals_help_dismissed";

function readDismissed(): boolean {
  try {
    return localStorage.getItem(HELP_DISMISSED_KEY) === "1";
  } catch {
    return false;
  }
}

export function ApprovalsHelpBanner({ showPendingTab }: { showPendingTab: boolean }) {
  const { t } = useTranslation("approvals");
  const { accessLevel } = usePermissions();
  const [dismissed, setDismissed] = useState(readDismissed);
  const [expanded, setExpanded] = useState(false);
  if (dismissed) return null;

  const dismiss = () => {
    setDismissed(true);
    try {
      localStorage.setItem(HELP_DISMISSED_KEY, "1");
    } catch {
      // The banner just comes back next time.
    }
  };
  const bullets = [
    ...(showPendingTab ? ["helpBulletPending"] : []),
    "helpBulletMine",
    "helpBulletTransfers",
    "helpBulletRequestButtons",
    "helpBulletScope",
  ];
  return (
    <div data-tour="approvals-help" className="rounded-md border border-border bg-muted/40 px-4 py-3 text-sm">
      <div className="flex items-start gap-3">
        <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />
        <p className="min-w-0 flex-1 text-foreground">
          <span className="font-semibold">{t("helpTitle")}</span>
          {" — "}
          <span className="text-muted-foreground">{t(helpLeadKey(accessLevel))}</span>
        </p>
        <button type="button" className="shrink-0 text-xs font-medium text-primary hover:underline" aria-expanded={expanded} onClick={() => setExpanded((v) => !v)}>
          {expanded ? t("helpHide") : t("helpLearnMore")}
        </button>
        <button type="button" className={iconButton} title={t("helpDismiss")} aria-label={t("helpDismiss")} onClick={dismiss}>
          <X aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
      {expanded ? (
        <ul className="mt-2 ml-7 list-disc space-y-1 pl-4 text-muted-foreground">
          {bullets.map((key) => (
            <li key={key}>{t(key)}</li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}
