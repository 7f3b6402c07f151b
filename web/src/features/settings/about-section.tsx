// About: the application's name and version, the change log, and the update
// check, which asks the timer window (the updater's owner) and shows the
// status it publishes.
import { Info, Loader2, RefreshCw } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../ui/design/recipes";
import { sendWindowEvent } from "../../windows/window-events";
import { invoke } from "../../native/bridge";
import { useUpdaterStore, type UpdaterFields } from "../../stores/updater-store";
import { ChangelogDialog } from "./changelog-dialog";
import { SettingRow, SettingsSection } from "./settings-section";

function useAppVersion(): string | null {
  const [version, setVersion] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    invoke<unknown>("plugin:app|version")
      .then((v) => {
        if (live && typeof v === "string") setVersion(v);
      })
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, []);
  return version;
}

export function updateStatusText(t: (key: string, options?: Record<string, unknown>) => string, u: Pick<UpdaterFields, "status" | "version" | "progress">): string {
  switch (u.status) {
    case "checking":
      return t("about.updateChecking");
    case "downloading":
      return u.progress >= 0 ? `${t("about.updateDownloading")} ${u.progress}%` : t("about.updateDownloading");
    case "ready":
      return t("about.updateReady", { version: u.version ?? "" });
    case "uptodate":
      return t("about.upToDate");
    case "error":
      return t("about.updateError");
    default:
      return "";
  }
}

export function AboutSection() {
  const { t } = useTranslation("settings");
  const version = useAppVersion();
  const updater = useUpdaterStore();
  const [showChangelog, setShowChangelog] = useState(false);
  const busy = updater.status === "checking" || updater.status === "downloading";

  return (
    <SettingsSection icon={Info} title={t("about.title")}>
      <SettingRow label={t("about.application")}>
        <span className="text-sm text-foreground">{t("about.applicationName")}</span>
      </SettingRow>
      <SettingRow label={t("about.version")}>
        <span className="font-mono text-sm text-foreground">{version ?? "—"}</span>
      </SettingRow>
      <div className="flex flex-wrap items-center gap-2">
        <button type="button" className={buttonSecondary} onClick={() => setShowChangelog(true)}>
          {t("about.changelog")}
        </button>
        <button type="button" className={buttonSecondary} disabled={busy} onClick={() => sendWindowEvent("update-check-request", {})}>
          {busy ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : <RefreshCw aria-hidden="true" className="h-4 w-4" />}
          {t("about.checkForUpdates")}
        </button>
        <span role="status" className="text-sm text-muted-foreground">
          {updateStatusText(t, updater)}
        </span>
      </div>
      <ChangelogDialog open={showChangelog} onClose={() => setShowChangelog(false)} installedVersion={version} />
    </SettingsSection>
  );
}
