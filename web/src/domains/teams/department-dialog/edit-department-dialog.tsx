// `EditDepartmentDialog`: a department's name, description and colour. Where
// the approval rules ask for it, it files an approval request instead; in
// band `hidden` it refuses and sends nothing.
import { zodResolver } from "@hookform/resolvers/zod";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";
import { z } from "zod";

import { useUpdateDepartment } from "../../../api/resources/people/organisation";
import { COLOR_PALETTE } from "../../../lib/palette";
import { cn } from "../../../lib/cn";
import { field, fieldError } from "../../../ui/design/recipes";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { MemberField } from "../../people/add-member/member-field";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { useGatedChange } from "../../people/member-dialogs/use-gated-change";
import { ColourSwatches } from "./colour-swatches";
import { editDepartmentBody, editFormValues, editTarget, type DepartmentDetails } from "./department-plan";

export type EditDepartmentDialogProps = { open: boolean; onClose: () => void; department: DepartmentDetails | null };

const schema = z.object({ name: z.string().trim().min(1, "departmentNameRequired"), description: z.string(), color_code: z.string() });
type Values = z.infer<typeof schema>;

const FIRST_COLOUR = COLOR_PALETTE[0]?.hex ?? "#6B9A6E";

export function EditDepartmentDialog({ open, onClose, department }: EditDepartmentDialogProps) {
  if (!open || !department) return null;
  return <OpenEditDepartment key={department.id} onClose={onClose} department={department} />;
}

function OpenEditDepartment({ onClose, department }: { onClose: () => void; department: DepartmentDetails }) {
  const { t } = useTranslation(["department", "common"]);
  const gate = useApprovalGate({ entityType: "department", action: "edit" });
  const update = useUpdateDepartment();
  const { submit, busy } = useGatedChange(gate, onClose);
  const form = useForm<Values>({ resolver: zodResolver(schema), defaultValues: editFormValues(department, FIRST_COLOUR) });
  const values = form.watch();
  const nameError = form.formState.errors.name?.message;

  const onSubmit = form.handleSubmit((v) => {
    const body = editDepartmentBody(v);
    return submit({
      entityId: department.id,
      payload: body,
      targetEndpoint: editTarget(department.id),
      send: () => update.mutateAsync({ id: department.id, data: body }),
      successText: t("departmentUpdatedSuccessfullyToast"),
      failureText: () => t("failedToUpdateDepartmentToast"),
    });
  });

  return (
    <FormDialog
      open
      onClose={onClose}
      title={t("dialogEditDepartmentTitle")}
      description={t("editDeptDesc", { name: department.name ?? "" })}
      formId="edit-department"
      onSubmit={(e) => void onSubmit(e)}
      noValidate
      formClassName="flex flex-col gap-4"
      submitting={busy}
      submitLabel={gate.requiresApproval ? gate.requestLabel : t("saveChangesBtn")}
      submittingLabel={t("savingLoading")}
      submitDisabled={busy}
    >
      <MemberField label={t("departmentNameLabel")} htmlFor="edit-dept-name" required error={nameError ? t(nameError) : null}>
        <input id="edit-dept-name" className={cn(field, nameError && fieldError)} placeholder={t("departmentNamePlaceholder")} {...form.register("name")} />
      </MemberField>
      <MemberField label={t("descriptionLabel")} htmlFor="edit-dept-description">
        <textarea id="edit-dept-description" rows={3} className={cn(field, "h-auto py-2")} placeholder={t("departmentDescriptionPlaceholder")} {...form.register("description")} />
      </MemberField>
      <MemberField label={t("colorLabel")}>
        <ColourSwatches label={t("colorLabel")} value={values.color_code} onChange={(hex) => form.setValue("color_code", hex)} />
      </MemberField>
    </FormDialog>
  );
}
