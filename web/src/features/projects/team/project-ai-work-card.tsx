// Whether AI employees may find and propose work on this project. Turning
// it off while AI employees are on the project asks first, and can take
// them off too.
import { Bot } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { useAiDecidersEnabled } from "../../../api/resources/communication/approval-requests";
import { useUpdateProject } from "../../../api/resources/work/projects";
import { useCompanySettingsRecord } from "../../../domains/company/settings/use-company-settings-record";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { errorMessage } from "../../../api/api-error";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { toast } from "../../../ui/toast/toast-store";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { aiAllowedOnProject } from "../wizard/ai-work-checkbox";
import { isPlainInternal, type TeamProject } from "./project-types";

export type ProjectAiWorkCardProps = {
  project: TeamProject;
  aiAssignmentIds: readonly string[];
  onRemoveAi: (ids: readonly string[]) => Promise<boolean>;
};

export function ProjectAiWorkCard({ project, aiAssignmentIds, onRemoveAi }: ProjectAiWorkCardProps) {
  const { t } = useTranslation("team");
  const canManage = usePermissions().hasEditAny("projects.manage");
  const deciders = useAiDecidersEnabled();
  const { settings, isLoading } = useCompanySettingsRecord();
  const update = useUpdateProject();
  const [confirming, setConfirming] = useState(false);
  const [alsoRemove, setAlsoRemove] = useState(false);
  const on = aiAllowedOnProject(project.project_type, project.ai_allowed);

  const save = async (value: boolean, remove: boolean) => {
    try {
      await update.mutateAsync({ id: entityId(project), data: { ai_allowed: value } });
    } catch (error) {
      toast.error(errorMessage(error, t("aiWorkSaveFailed")));
      return;
    }
    setConfirming(false);
    if (remove && !(await onRemoveAi(aiAssignmentIds))) return;
    toast.success(t("aiWorkSaved"));
  };

  const toggle = () => {
    if (!on) return void save(true, false);
    if (aiAssignmentIds.length === 0) return void save(false, false);
    setAlsoRemove(false);
    setConfirming(true);
  };

  const help = on ? (deciders && isPlainInternal(project) ? t("aiWorkHelpOnR3") : t("aiWorkHelpOn")) : t("aiWorkHelpOff");
  return (
    <SectionCard title={t("aiWorkTitle")} icon={<Bot />}>
      <div className="flex flex-col gap-2">
        <div className="flex items-center gap-3">
          <ToggleSwitch checked={on} onToggle={toggle} disabled={!canManage || update.isPending || confirming} label={t("aiWorkSwitchLabel")} />
          <span className="text-sm font-medium text-foreground">{t("aiWorkSwitchLabel")}</span>
        </div>
        <p className="text-xs text-muted-foreground">{help}</p>
        {project.project_type === "client" ? <p className="text-xs text-amber">{t("aiWorkClientNote")}</p> : null}
        <p className="text-xs text-muted-foreground">{t("aiWorkDefaultNote")}</p>
        {!isLoading && settings && settings.ai_work_scout_enabled !== true ? <p className="text-xs text-muted-foreground">{t("aiWorkWorkspaceOff")}</p> : null}
        {confirming ? (
          <div role="group" aria-label={t("aiWorkTurnOffTitle")} className="mt-1 flex flex-col gap-2 rounded-md border border-border bg-muted/40 p-3">
            <p className="text-sm font-medium text-foreground">{t("aiWorkTurnOffTitle")}</p>
            <label className="flex items-center gap-2 text-sm text-foreground">
              <input type="checkbox" className="h-4 w-4 accent-primary" checked={alsoRemove} onChange={(e) => setAlsoRemove(e.target.checked)} />
              {t("aiWorkAlsoRemove", { count: aiAssignmentIds.length })}
            </label>
            <CancelConfirmActions
              onCancel={() => setConfirming(false)}
              cancelDisabled={update.isPending}
              tone="danger"
              confirmLabel={t("aiWorkTurnOff")}
              confirmDisabled={update.isPending}
              onConfirm={() => void save(false, alsoRemove)}
            />
          </div>
        ) : null}
      </div>
    </SectionCard>
  );
}
