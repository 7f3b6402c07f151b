// `EditMemberDetailsDialog`: a member's name, e-mail and contract type.
// Only the fields that changed are sent; an unchanged form sends nothing.
import { zodResolver } from "@hookform/resolvers/zod";
import { useEffect } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { useUpdateEmployee } from "../../../api/resources/people/organisation";
import { entityId } from "../../../api/records/identity";
import { cn } from "../../../lib/cn";
import { field, fieldError } from "../../../ui/design/recipes";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { Select } from "../../../ui/selects/select";
import { toast } from "../../../ui/toast/toast-store";
import { CONTRACT_TYPES } from "../add-member/add-member-rules";
import { MemberField } from "../add-member/member-field";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import type { MemberDialogProps } from "./member-dialog-props";
import { detailsChangeSet, detailsDefaults, detailsSchema, employeeEndpoint, type DetailsValues } from "./member-change-rules";
import { useGatedChange } from "./use-gated-change";

export const CONTRACT_LABEL_KEYS = {
  fullTime: "fullTimeOption",
  partTime: "partTimeOption",
  contract: "contractOption",
  freelance: "freelanceOption",
  intern: "internOption",
} as const;

export function EditMemberDetailsDialog({ open, onClose, member }: MemberDialogProps) {
  const { t } = useTranslation("team");
  const gate = useApprovalGate({ entityType: "employee", action: "edit_details" });
  const { submit, busy } = useGatedChange(gate, onClose);
  const update = useUpdateEmployee();
  const form = useForm<DetailsValues>({ resolver: zodResolver(detailsSchema), defaultValues: detailsDefaults(member) });
  const { register, reset, handleSubmit, watch, setValue, formState } = form;

  useEffect(() => {
    if (open) reset(detailsDefaults(member));
  }, [open, member, reset]);

  const id = entityId(member);
  const onValid = (values: DetailsValues) => {
    const change = detailsChangeSet(member, values);
    if (Object.keys(change).length === 0 && gate.band !== "hidden") {
      toast.success(t("memberDetailsUpdatedToast"));
      onClose();
      return;
    }
    void submit({
      entityId: id,
      payload: change,
      targetEndpoint: employeeEndpoint(id),
      send: () => update.mutateAsync({ id, data: change }),
      successText: t("memberDetailsUpdatedToast"),
      failureText: () => t("failedToUpdateMemberDetailsToast"),
    });
  };
  const error = (name: keyof DetailsValues) => {
    const message = formState.errors[name]?.message;
    return message ? t(message) : null;
  };

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      title={t("dialogEditMemberDetailsTitle")}
      description={t("editMemberDetailsDesc", { name: member.name ?? "" })}
      size="md"
      formId="edit-team-member-form"
      noValidate
      formClassName="flex flex-col gap-4"
      onSubmit={(event) => void handleSubmit(onValid)(event)}
      submitting={busy}
      submittingLabel={t("savingLoading")}
      submitLabel={gate.requiresApproval ? t("requestApprovalBtn") : t("saveChangesBtn")}
    >
      <div className="grid gap-4 sm:grid-cols-2">
        <MemberField label={t("firstNameLabel")} htmlFor="edit-member-first" required error={error("first_name")}>
          <input id="edit-member-first" className={cn(field, error("first_name") && fieldError)} {...register("first_name")} />
        </MemberField>
        <MemberField label={t("lastNameLabel")} htmlFor="edit-member-last" required error={error("last_name")}>
          <input id="edit-member-last" className={cn(field, error("last_name") && fieldError)} {...register("last_name")} />
        </MemberField>
      </div>
      <MemberField label={t("emailLabel")} htmlFor="edit-member-email" required error={error("email")}>
        <input id="edit-member-email" type="email" className={cn(field, error("email") && fieldError)} placeholder={t("emailPlaceholder")} {...register("email")} />
      </MemberField>
      <MemberField label={t("contractTypeLabel")}>
        <Select
          aria-label={t("contractTypeLabel")}
          value={watch("contract_type")}
          options={CONTRACT_TYPES.map((c) => ({ value: c, label: t(CONTRACT_LABEL_KEYS[c]) }))}
          onChange={(value) => setValue("contract_type", value as DetailsValues["contract_type"], { shouldDirty: true })}
        />
      </MemberField>
    </FormDialog>
  );
}
