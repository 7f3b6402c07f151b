// `ChangeSeniorityDialog`: a member's seniority level.
import { zodResolver } from "@hookform/resolvers/zod";
import { useEffect } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { useUpdateTeamMemberSeniority } from "../../../api/resources/people/organisation";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { Select } from "../../../ui/selects/select";
import { SENIORITY_LEVELS } from "../add-member/add-member-rules";
import { MemberField } from "../add-member/member-field";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import type { ChangedMember, TeamMemberDialogProps } from "./member-dialog-props";
import { memberEndpoint, senioritySchema, type SeniorityValues } from "./member-change-rules";
import { useGatedChange } from "./use-gated-change";

const seniorityDefaults = (member: ChangedMember): SeniorityValues => ({
  seniority_level: SENIORITY_LEVELS.find((level) => level === member.seniority_level) ?? "mid",
});

export function ChangeSeniorityDialog({ open, onClose, member, teamId }: TeamMemberDialogProps) {
  const { t } = useTranslation("team");
  const gate = useApprovalGate({ entityType: "employee", action: "change_seniority" });
  const { submit, busy } = useGatedChange(gate, onClose);
  const update = useUpdateTeamMemberSeniority();
  const form = useForm<SeniorityValues>({ resolver: zodResolver(senioritySchema), defaultValues: seniorityDefaults(member) });
  const { reset, handleSubmit, watch, setValue } = form;

  useEffect(() => {
    if (open) reset(seniorityDefaults(member));
  }, [open, member, reset]);

  const id = entityId(member);
  const onValid = (values: SeniorityValues) =>
    void submit({
      entityId: id,
      payload: values,
      targetEndpoint: memberEndpoint(teamId, id, "seniority"),
      send: () => update.mutateAsync({ teamId, employeeId: id, data: values }),
      successText: t("seniorityUpdatedToast"),
      failureText: () => t("failedToUpdateSeniorityToast"),
    });

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      title={t("dialogChangeSeniorityTitle")}
      description={t("changeSeniorityDesc", { name: member.name ?? "" })}
      size="sm"
      formId="change-seniority-form"
      noValidate
      onSubmit={(event) => void handleSubmit(onValid)(event)}
      submitting={busy}
      submittingLabel={t("savingLoading")}
      submitLabel={gate.requiresApproval ? gate.requestLabel : t("updateSeniorityBtn")}
    >
      <MemberField label={t("seniorityLevelLabel")}>
        <Select
          aria-label={t("seniorityLevelLabel")}
          value={watch("seniority_level")}
          options={SENIORITY_LEVELS.map((level) => ({ value: level, label: t(`${level}Option`) }))}
          onChange={(value) => setValue("seniority_level", value as SeniorityValues["seniority_level"], { shouldDirty: true })}
        />
      </MemberField>
    </FormDialog>
  );
}
