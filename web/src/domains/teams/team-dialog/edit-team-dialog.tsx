// `EditTeamDialog`: renames a team and changes its description; an emptied
// description is sent as empty text so that it is cleared.
import { zodResolver } from "@hookform/resolvers/zod";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { useUpdateTeam } from "../../../api/resources/people/organisation";
import { FormSubmitFooter } from "../../../ui/dialogs/form-submit-footer";
import { Modal } from "../../../ui/dialogs/modal";
import { toast } from "../../../ui/toast/toast-store";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { editTeamRequest, editTeamSchema, type EditTeamValues } from "./team-dialog-rules";
import { TeamNameFields } from "./team-form-fields";

export type EditTeamDialogProps = {
  open: boolean;
  onClose: () => void;
  team: { id: string; name?: string; description?: string | null };
};

export function EditTeamDialog(props: EditTeamDialogProps) {
  if (!props.open) return null;
  return <OpenEditTeam {...props} />;
}

function OpenEditTeam({ onClose, team }: EditTeamDialogProps) {
  const { t } = useTranslation(["team", "common"]);
  const form = useForm<EditTeamValues>({ resolver: zodResolver(editTeamSchema), defaultValues: { name: team.name ?? "", description: team.description ?? "" } });
  const gate = useApprovalGate({ entityType: "team", action: "edit" });
  const update = useUpdateTeam();

  const submit = form.handleSubmit(async (values) => {
    if (update.isPending) return;
    if (gate.band === "hidden") return void toast.error(t("common:noPermission"));
    const request = editTeamRequest(team.id, values);
    try {
      await update.mutateAsync({ id: team.id, data: request.body });
      toast.success(t("teamUpdatedSuccessfullyToast"));
      onClose();
    } catch {
      toast.error(t("failedToUpdateTeamToast"));
    }
  });

  return (
    <Modal
      open
      onClose={onClose}
      title={t("dialogEditTeamTitle")}
      description={t("editTeamDesc", { name: team.name ?? "" })}
      footer={<FormSubmitFooter formId="edit-team" onCancel={onClose} submitting={update.isPending} submitLabel={t("saveChangesBtn")} submittingLabel={t("savingLoading")} />}
    >
      <form id="edit-team" className="flex flex-col gap-4" noValidate onSubmit={(e) => { e.preventDefault(); void submit(); }}>
        <TeamNameFields form={form} idPrefix="edit-team" />
      </form>
    </Modal>
  );
}
