// Activity detection: the tracking mode, task attribution and diagnostic
// recording switches, what the monitor sees right now with a way to correct
// it, the explainer of how activity is classified, and what leaves the
// device. The mode and attribution go through the timer engine, which tells
// the native side and the other window; recording goes to the native side.
import { Activity, Info } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { useClassificationRules } from "../../api/resources/work/classification-rules";
import { Tooltip } from "../../ui/blocks/tooltip";
import { buttonSecondary } from "../../ui/design/recipes";
import { Select } from "../../ui/selects/select";
import { ToggleSwitch } from "../../ui/widgets/toggle-switch";
import { toast } from "../../ui/toast/toast-store";
import { useTimerStore, type TrackingMode } from "../../timer/timer-store";
import { activeEmployerRules } from "./classification/active-rules";
import { ClassificationInfoDialog } from "./classification/classification-info-dialog";
import { CurrentActivity } from "./current-activity";
import { SettingRow, SettingsSection } from "./settings-section";
import { useDiagnosticsSwitch } from "./use-diagnostics-switch";

const MODES: ReadonlyArray<{ mode: TrackingMode; key: string }> = [
  { mode: "auto", key: "modeAutomatic" },
  { mode: "rules", key: "modeRules" },
  { mode: "manual", key: "modeManual" },
];

function InfoTip({ lines }: { lines: string[] }) {
  return (
    <Tooltip
      variant="rich"
      maxWidth={320}
      content={
        <div className="space-y-1.5">
          {lines.map((line) => (
            <p key={line}>{line}</p>
          ))}
        </div>
      }
    >
      <Info aria-label={lines[0]} className="h-3.5 w-3.5 text-muted-foreground" />
    </Tooltip>
  );
}

function DiagnosticsRow() {
  const { t } = useTranslation("settings");
  const diagnostics = useDiagnosticsSwitch();
  const press = async () => {
    const outcome = await diagnostics.toggle();
    if (outcome === "on") toast.success(t("activityDetection.diagnosticsOnToast"));
    if (outcome === "off") toast.success(t("activityDetection.diagnosticsOffToast"));
    if (outcome === "failed") toast.error(t("activityDetection.diagnosticsFailedToast"));
  };
  return (
    <SettingRow
      label={
        <span className="flex items-center gap-1.5">
          {t("activityDetection.diagnosticsLabel")}
          <InfoTip lines={[t("activityDetection.diagnosticsInfo1"), t("activityDetection.diagnosticsInfo2")]} />
        </span>
      }
      description={t("activityDetection.diagnosticsDescription")}
    >
      <ToggleSwitch checked={diagnostics.enabled} label={t("activityDetection.diagnosticsLabel")} onToggle={() => void press()} />
    </SettingRow>
  );
}

function PrivacyNote() {
  const { t } = useTranslation("settings");
  const navigate = useNavigate();
  return (
    <div className="space-y-1.5 text-xs text-muted-foreground">
      <p>{t("activityDetection.privacyText")}</p>
      <p className="font-semibold text-foreground">{t("activityDetection.privacyEmphasis")}</p>
      <p>
        {t("activityDetection.privacyReadFull")}{" "}
        <button type="button" className="text-primary underline" onClick={() => navigate("/legal")}>
          {t("activityDetection.privacyNoticeLink")}
        </button>
      </p>
    </div>
  );
}

export function ActivityDetectionSection() {
  const { t } = useTranslation("settings");
  const mode = useTimerStore((s) => s.trackingMode);
  const attribution = useTimerStore((s) => s.attributionEnabled);
  const [explaining, setExplaining] = useState(false);
  const rules = useClassificationRules(true).data;
  const employerRules = useMemo(() => activeEmployerRules(rules ?? []), [rules]);

  return (
    <SettingsSection icon={Activity} title={t("activityDetection.title")}>
      <SettingRow
        label={
          <span className="flex items-center gap-1.5">
            {t("activityDetection.modeLabel")}
            <InfoTip lines={[t("activityDetection.modeAutomaticInfo"), t("activityDetection.modeRulesInfo"), t("activityDetection.modeManualInfo")]} />
          </span>
        }
        description={t("activityDetection.modeDescription")}
      >
        <Select
          aria-label={t("activityDetection.modeLabel")}
          className="w-44"
          value={mode}
          onChange={(value) => {
            if (value !== mode) useTimerStore.getState().setTrackingMode(value as TrackingMode);
          }}
          options={MODES.map((m) => ({ value: m.mode, label: t(`activityDetection.${m.key}`) }))}
        />
      </SettingRow>
      <SettingRow
        label={
          <span className="flex items-center gap-1.5">
            {t("activityDetection.taskAttributionLabel")}
            <Tooltip content={t("activityDetection.betaTooltip")} maxWidth={280}>
              <span className="rounded border border-primary/40 bg-primary/10 px-1.5 text-[10px] font-semibold text-primary uppercase">
                {t("activityDetection.betaTag")}
              </span>
            </Tooltip>
          </span>
        }
        description={t("activityDetection.taskAttributionDescription")}
      >
        <ToggleSwitch
          checked={attribution}
          label={t("activityDetection.taskAttributionLabel")}
          onToggle={() => useTimerStore.getState().setAttributionEnabled(!attribution)}
        />
      </SettingRow>
      <DiagnosticsRow />
      <CurrentActivity />
      <button type="button" className={buttonSecondary} onClick={() => setExplaining(true)}>
        {t("activityDetection.howClassifiedButton")}
      </button>
      <PrivacyNote />
      <ClassificationInfoDialog open={explaining} onClose={() => setExplaining(false)} employerRules={employerRules} />
    </SettingsSection>
  );
}
