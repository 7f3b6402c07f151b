// Moves an AI employee to another team; its department follows the team.
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateAiEmployee } from "../../../api/resources/people/ai-employees";
import { Modal } from "../../../ui/dialogs/modal";
import { Select } from "../../../ui/selects/select";
import { toast } from "../../../ui/toast/toast-store";
import { findById, idOf, type PlacementDepartment, type PlacementTeam } from "../placement/placement-records";
import { PlacementFooter } from "./dialog-footer";
import { failureText, moveTeamErrorKey, moveTeamOptions } from "./placement-dialog-rules";

export type AiMoveTeamDialogProps = {
  open: boolean;
  onClose: () => void;
  ai: { id: string; name?: string; team_id?: string | null };
  teams: readonly PlacementTeam[];
  departments: readonly PlacementDepartment[];
  isExecutive: boolean;
};

export function AiMoveTeamDialog(props: AiMoveTeamDialogProps) {
  if (!props.open) return null;
  return <OpenMoveTeamDialog {...props} />;
}

function OpenMoveTeamDialog({ onClose, ai, teams, departments, isExecutive }: AiMoveTeamDialogProps) {
  const { t } = useTranslation("team");
  const fieldId = useId();
  const [teamId, setTeamId] = useState("");
  const update = useUpdateAiEmployee();
  const options = moveTeamOptions(ai, teams, departments, isExecutive).map((team) => ({ value: idOf(team), label: team.name ?? "" }));
  const chosen = findById(teams, teamId);
  const department = findById(departments, chosen?.department_id);
  const name = ai.name ?? "";

  const move = () => {
    if (!chosen || update.isPending) return;
    update.mutate(
      { id: ai.id, changes: { team_id: teamId } },
      {
        onSuccess: () => {
          toast.success(t("aiMoveTeamDone", { name, team: chosen.name ?? "" }));
          onClose();
        },
        onError: (error) => toast.error(failureText(error, moveTeamErrorKey(error), t, "team:aiMoveTeamFailed")),
      },
    );
  };

  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("aiMoveTeamTitle", { name })}
      description={t(isExecutive ? "aiMoveExecutiveHint" : "aiMoveTeamHint")}
      footer={<PlacementFooter onCancel={onClose} onConfirm={move} label={t("aiMoveTeamSubmit")} ready={Boolean(chosen)} pending={update.isPending} />}
    >
      <div className="flex flex-col gap-1.5">
        <label htmlFor={fieldId} className="text-sm font-medium text-foreground">
          {t("aiMoveTeamField")}
        </label>
        <Select id={fieldId} aria-label={t("aiMoveTeamField")} value={teamId} onChange={setTeamId} options={options} placeholder={t("aiMoveTeamPlaceholder")} />
        {department?.name ? <p className="text-xs text-muted-foreground">{t("aiMoveTeamDepartment", { name: department.name })}</p> : null}
      </div>
    </Modal>
  );
}
