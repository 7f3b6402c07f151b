// Tracking rules: the workspace's idle and break thresholds, read-only here
// (an owner or admin sets them from the web dashboard).
import { Timer } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { CompanySettings } from "../../api/records/time";
import { useCompanySettings } from "../../api/resources/company/company-settings";
import { listOf } from "../../api/resources/rest-resource";
import { SettingRow, SettingsSection } from "./settings-section";

export const DEFAULT_IDLE_MINUTES = 5;
export const DEFAULT_BREAK_MINUTES = 15;

function minutes(value: unknown, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) ? value : fallback;
}

export function TrackingRulesSection() {
  const { t } = useTranslation("settings");
  const first = listOf<CompanySettings>(useCompanySettings().data)[0];
  const idle = minutes(first?.idle_threshold_minutes, DEFAULT_IDLE_MINUTES);
  const brk = minutes(first?.break_threshold_minutes, DEFAULT_BREAK_MINUTES);
  const value = (n: number) => (
    <span className="rounded-md border border-border bg-muted px-2.5 py-1 font-mono text-sm text-foreground">
      {n} {t("tracking.minutesUnit")}
    </span>
  );
  return (
    <SettingsSection icon={Timer} title={t("tracking.title")}>
      <SettingRow label={t("tracking.idleLabel")} description={t("tracking.idleDescription")}>
        {value(idle)}
      </SettingRow>
      <SettingRow label={t("tracking.breakLabel")} description={t("tracking.breakDescription")}>
        {value(brk)}
      </SettingRow>
      <p className="text-xs text-muted-foreground">{t("tracking.managedHint")}</p>
    </SettingsSection>
  );
}
