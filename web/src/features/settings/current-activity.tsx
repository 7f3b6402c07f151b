// What the monitor last saw, as the settings page shows it: the category and
// its source, why, and the window; in automatic mode the user can say the
// label was wrong, which teaches the on-device classifier.
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { invoke } from "../../native/bridge";
import { toast } from "../../ui/toast/toast-store";
import { useTimerStore } from "../../timer/timer-store";
import { categoryText, windowText } from "./activity-text";

export type CorrectionLabel = "productive" | "idle";

// Sends a correction only for a window the monitor has named.
export async function recordCorrection(appName: string, windowTitle: string, label: CorrectionLabel): Promise<"sent" | "nothing" | "failed"> {
  if (appName === "" && windowTitle === "") return "nothing";
  try {
    await invoke("record_correction", { appName, windowTitle, label });
    return "sent";
  } catch {
    return "failed";
  }
}

export function CurrentActivity() {
  const { t } = useTranslation("settings");
  const mode = useTimerStore((s) => s.trackingMode);
  const category = useTimerStore((s) => s.currentCategory);
  const source = useTimerStore((s) => s.classificationSource);
  const reason = useTimerStore((s) => s.classificationReason);
  const appName = useTimerStore((s) => s.currentAppName);
  const windowTitle = useTimerStore((s) => s.currentWindowTitle);

  const correct = async (label: CorrectionLabel) => {
    const outcome = await recordCorrection(appName, windowTitle, label);
    if (outcome === "sent") toast.success(t("activityDetection.correctionSaved"));
    if (outcome === "failed") toast.error(t("activityDetection.correctionFailed"));
  };

  let body;
  if (mode === "manual") body = <p className="text-sm text-muted-foreground">{t("activityDetection.manualHint")}</p>;
  else if (!category) body = <p className="text-sm text-muted-foreground">{t("activityDetection.waitingForActivity")}</p>;
  else {
    const seen = windowText(appName, windowTitle);
    body = (
      <div className="space-y-1 text-sm">
        <p className="font-medium text-foreground">{categoryText(t, category, source)}</p>
        {reason ? (
          <p className="text-muted-foreground">
            {t("activityDetection.whyLabel")}: {reason}
          </p>
        ) : null}
        {seen ? <p className="truncate text-muted-foreground">{seen}</p> : null}
        {mode === "auto" ? (
          <div className="flex items-center gap-2 pt-1">
            <span className="text-xs text-muted-foreground">{t("activityDetection.correctLabel")}</span>
            <button type="button" className={cn(buttonSecondary, "h-7 px-2.5 text-xs")} onClick={() => void correct("productive")}>
              {t("activityDetection.markProductive")}
            </button>
            <button type="button" className={cn(buttonSecondary, "h-7 px-2.5 text-xs")} onClick={() => void correct("idle")}>
              {t("activityDetection.markIdle")}
            </button>
          </div>
        ) : null}
      </div>
    );
  }
  return (
    <div className="rounded-md border border-border bg-muted/40 p-3">
      <h3 className="mb-1.5 text-xs font-semibold tracking-wide text-muted-foreground uppercase">{t("activityDetection.currentActivity")}</h3>
      {body}
    </div>
  );
}
