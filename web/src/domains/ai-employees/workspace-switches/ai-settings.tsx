// The workspace-wide switches for what AI employees may do, each one field of
// the company settings record, saved as soon as it is flipped. Texts are keys
// of the `team` namespace.
import { useTranslation } from "react-i18next";

import { isApiError } from "../../../api/api-error";
import { useAiDecidersEnabled } from "../../../api/resources/communication/approval-requests";
import { useUpdateCompanySettings } from "../../../api/resources/company/company-settings";
import type { CompanySettings } from "../../../api/records/time";
import { usePermissions } from "../../people/permissions/use-permissions";
import { toast } from "../../../ui/toast/toast-store";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { useCompanySettingsRecord } from "../../company/settings/use-company-settings-record";

export type AiSettingField = "ai_work_scout_enabled" | "ai_may_complete_own_tasks" | "ai_planning_observer";

// A switch that is on unless turned off (`defaultOn`) treats a missing or
// empty field as on; the others are on only when the field is true.
export function aiSettingOn(settings: CompanySettings | undefined, field: AiSettingField, defaultOn: boolean): boolean {
  const value = settings?.[field];
  return defaultOn ? value !== false : value === true;
}

export type AiSettingToggleProps = {
  field: AiSettingField;
  title: string;
  help: string;
  note?: string;
  defaultOn?: boolean;
};

export function AiSettingToggle({ field, title, help, note, defaultOn = false }: AiSettingToggleProps) {
  const { t } = useTranslation("team");
  const { settings, id, isLoading } = useCompanySettingsRecord();
  const canEdit = usePermissions().hasEditAny("workspace_settings.general");
  const update = useUpdateCompanySettings();
  const on = aiSettingOn(settings, field, defaultOn);

  const flip = () => {
    if (!id) return;
    update.mutate(
      { id, data: { [field]: !on } },
      {
        onSuccess: () => toast.success(t("aiSettingSaved")),
        onError: (error) => toast.error(isApiError(error) && error.message ? error.message : t("aiSettingSaveFailed")),
      },
    );
  };

  return (
    <div className="flex items-start justify-between gap-4">
      <div className="min-w-0">
        <div className="text-sm font-medium text-foreground">{title}</div>
        <p className="mt-0.5 text-xs text-muted-foreground">{help}</p>
        {note ? <p className="mt-1 text-xs text-muted-foreground italic">{note}</p> : null}
      </div>
      <ToggleSwitch checked={on} onToggle={flip} label={title} disabled={!canEdit || !id || isLoading || update.isPending} />
    </div>
  );
}

export function AiScoutSetting() {
  const { t } = useTranslation("team");
  const deciders = useAiDecidersEnabled();
  return (
    <AiSettingToggle
      field="ai_work_scout_enabled"
      title={t("aiScoutSettingTitle")}
      help={t(deciders ? "aiScoutSettingHelpR3" : "aiScoutSettingHelp")}
      note={deciders ? t("aiScoutSettingInternalReminder") : undefined}
    />
  );
}

export function AiCompleteOwnSetting() {
  const { t } = useTranslation("team");
  return <AiSettingToggle field="ai_may_complete_own_tasks" title={t("aiCompleteOwnSettingTitle")} help={t("aiCompleteOwnSettingHelp")} />;
}

// Offered only once the service knows the switch: a record without the key
// comes from a service that would ignore it.
export function AiPlanningObserverSetting() {
  const { t } = useTranslation("team");
  const { settings } = useCompanySettingsRecord();
  if (!settings || !Object.hasOwn(settings, "ai_planning_observer")) return null;
  return (
    <AiSettingToggle
      field="ai_planning_observer"
      title={t("aiPlanningObserverSettingTitle")}
      help={t("aiPlanningObserverSettingHelp")}
      defaultOn
    />
  );
}
