// Takes an AI Executive off its Executive team: it moves to Unassigned and
// stays hired.
import { useTranslation } from "react-i18next";

import { useInvalidateAiEmployees } from "../../../api/resources/people/ai-employees";
import { useRemoveTeamMember } from "../../../api/resources/people/organisation";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { aiErrorMessageKey } from "../ai-errors";
import { failureText } from "./placement-dialog-rules";

export type UnassignExecutiveConfirmProps = {
  open: boolean;
  onClose: () => void;
  ai: { id: string; name?: string; team_id?: string | null };
};

export function UnassignExecutiveConfirm({ open, onClose, ai }: UnassignExecutiveConfirmProps) {
  const { t } = useTranslation("team");
  const remove = useRemoveTeamMember();
  const refreshAi = useInvalidateAiEmployees();
  const name = ai.name ?? "";

  const confirm = () => {
    if (!ai.team_id || remove.isPending) return;
    remove.mutate(
      { teamId: ai.team_id, employeeId: ai.id, data: { action: "unassign" } },
      {
        onSuccess: async () => {
          await refreshAi();
          toast.success(t("aiExecutiveUnassignDone", { name }));
          onClose();
        },
        onError: (error) => toast.error(failureText(error, aiErrorMessageKey(error), t, "team:aiExecutiveUnassignFailed")),
      },
    );
  };

  return (
    <ConfirmDialog
      open={open}
      onClose={onClose}
      onConfirm={confirm}
      closeOnConfirm={false}
      variant="warning"
      title={t("aiExecutiveUnassignTitle", { name })}
      description={t("aiExecutiveUnassignDescription")}
      confirmLabel={t("aiExecutiveUnassignConfirm")}
      disabled={remove.isPending || !ai.team_id}
    />
  );
}
