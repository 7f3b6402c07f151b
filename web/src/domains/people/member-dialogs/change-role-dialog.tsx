// `ChangeRoleDialog`: a member's organisational role, with the choice to
// raise the pay to the new role's default when it is lower (the service
// applies it).
import { zodResolver } from "@hookform/resolvers/zod";
import { useEffect } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { idText, entityId } from "../../../api/records/identity";
import { useRoles } from "../../../api/resources/people/roles";
import { useUpdateTeamMemberRole } from "../../../api/resources/people/organisation";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { Select } from "../../../ui/selects/select";
import { MemberField } from "../add-member/member-field";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import { useRoleOptions } from "../placement/role-options";
import type { ChangedMember, TeamMemberDialogProps } from "./member-dialog-props";
import { memberEndpoint, roleSchema, type RoleValues } from "./member-change-rules";
import { useGatedChange } from "./use-gated-change";

const roleDefaults = (member: ChangedMember): RoleValues => ({ role_id: idText(member.role_id), adjust_salary: true });

export function ChangeRoleDialog({ open, onClose, member, teamId }: TeamMemberDialogProps) {
  const { t } = useTranslation("team");
  const gate = useApprovalGate({ entityType: "employee", action: "change_role" });
  const { submit, busy } = useGatedChange(gate, onClose);
  const update = useUpdateTeamMemberRole();
  const roles = useRoles(undefined, { enabled: open });
  const roleOptions = useRoleOptions();
  const form = useForm<RoleValues>({ resolver: zodResolver(roleSchema), defaultValues: roleDefaults(member) });
  const { register, reset, handleSubmit, watch, setValue, formState } = form;

  useEffect(() => {
    if (open) reset(roleDefaults(member));
  }, [open, member, reset]);

  const id = entityId(member);
  const onValid = (values: RoleValues) =>
    void submit({
      entityId: id,
      payload: values,
      targetEndpoint: memberEndpoint(teamId, id, "role"),
      send: () => update.mutateAsync({ teamId, employeeId: id, data: values }),
      successText: t("roleUpdatedSuccessfullyToast"),
      failureText: () => t("failedToChangeRoleToast"),
    });
  const message = formState.errors.role_id?.message;

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      title={t("dialogChangeRoleTitle")}
      description={t("changeRoleDesc", { name: member.name ?? "" })}
      size="md"
      formId="change-role-form"
      noValidate
      formClassName="flex flex-col gap-4"
      onSubmit={(event) => void handleSubmit(onValid)(event)}
      submitting={busy}
      submittingLabel={t("updatingLoading")}
      submitLabel={gate.requiresApproval ? gate.requestLabel : t("updateRoleBtn")}
    >
      <MemberField label={t("newRoleLabel")} required error={message ? t(message) : null}>
        <Select
          aria-label={t("newRoleLabel")}
          value={watch("role_id")}
          placeholder={t("selectARoleOption")}
          options={roleOptions(roles.data ?? [])}
          onChange={(value) => setValue("role_id", value, { shouldValidate: formState.isSubmitted, shouldDirty: true })}
        />
      </MemberField>
      <label className="flex items-center gap-2 text-sm text-foreground">
        <input type="checkbox" className="h-4 w-4 accent-primary" {...register("adjust_salary")} />
        {t("autoAdjustSalaryLabel")}
      </label>
    </FormDialog>
  );
}
