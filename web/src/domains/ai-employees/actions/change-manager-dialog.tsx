// Changes whom an AI employee reports to, among the people and AIs the
// placement rules let it report to.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useAiDecidersEnabled } from "../../../api/resources/communication/approval-requests";
import { useUpdateAiEmployee } from "../../../api/resources/people/ai-employees";
import { Modal } from "../../../ui/dialogs/modal";
import { toast } from "../../../ui/toast/toast-store";
import { EmployeePicker } from "../../people/selects/employee-picker";
import type { OrgDepartment, OrgEmployee, OrgTeam } from "../../people/selects/org-records";
import { findById } from "../placement/placement-records";
import { PlacementFooter } from "./dialog-footer";
import { changeManagerErrorKey, failureText, managerCandidates } from "./placement-dialog-rules";

export type AiChangeManagerDialogProps = {
  open: boolean;
  onClose: () => void;
  ai: { id: string; name?: string; reports_to?: string | null; team_id?: string | null };
  employees: readonly OrgEmployee[];
  teams: readonly OrgTeam[];
  departments: readonly OrgDepartment[];
};

export function AiChangeManagerDialog(props: AiChangeManagerDialogProps) {
  if (!props.open) return null;
  return <OpenChangeManagerDialog {...props} />;
}

function OpenChangeManagerDialog({ onClose, ai, employees, teams, departments }: AiChangeManagerDialogProps) {
  const { t } = useTranslation("team");
  const deciders = useAiDecidersEnabled();
  const current = ai.reports_to ?? "";
  const [managerId, setManagerId] = useState(current);
  const [error, setError] = useState("");
  const update = useUpdateAiEmployee();
  const { candidates, narrowed } = managerCandidates(ai, employees, teams, departments);
  const manager = findById(candidates, managerId);
  const name = ai.name ?? "";

  const choose = (id: string) => {
    setManagerId(id);
    setError("");
  };

  const save = () => {
    if (!manager || managerId === current || update.isPending) return;
    update.mutate(
      { id: ai.id, changes: { reports_to: managerId } },
      {
        onSuccess: () => {
          toast.success(t("aiChangeManagerDone", { name, manager: manager.name ?? "" }));
          onClose();
        },
        onError: (failure) => setError(failureText(failure, changeManagerErrorKey(failure), t, "team:aiChangeManagerFailed")),
      },
    );
  };

  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("aiChangeManagerTitle", { name })}
      footer={
        <PlacementFooter
          onCancel={onClose}
          onConfirm={save}
          label={t("aiChangeManagerSubmit")}
          ready={Boolean(manager) && managerId !== current}
          pending={update.isPending}
        />
      }
    >
      <div className="flex flex-col gap-1.5">
        <EmployeePicker
          label={t("aiChangeManagerField")}
          placeholder={t("aiChangeManagerPlaceholder")}
          employees={candidates}
          departments={departments}
          teams={teams}
          value={managerId}
          onChange={choose}
        />
        <p className="text-xs text-muted-foreground">{t(deciders ? "aiFieldManagerHintR3" : "aiFieldManagerHint")}</p>
        {narrowed ? <p className="text-xs text-muted-foreground">{t("aiManagerLeadOnlyHint")}</p> : null}
        {error ? (
          <p role="alert" className="text-sm text-destructive">
            {error}
          </p>
        ) : null}
      </div>
    </Modal>
  );
}
