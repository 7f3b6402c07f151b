// `EditDepartmentDialog`: a department's name, description and colour. Where
// the approval rules ask for it, it files an approval request instead; in
// band `hidden` it refuses and sends nothing.
import { zodResolver } from "@hookform/resolvers/zod";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";
import { z } from "zod";

import { useUpdateDepartment } from "../../../api/resources/people/organisation";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { useGatedChange } from "../../people/member-dialogs/use-gated-change";
import { DepartmentFields, departmentFieldsSchema, FIRST_DEPARTMENT_COLOUR } from "./department-fields";
import { editDepartmentBody, editFormValues, editTarget, type DepartmentDetails } from "./department-plan";

export type EditDepartmentDialogProps = { open: boolean; onClose: () => void; department: DepartmentDetails | null };

type Values = z.infer<typeof departmentFieldsSchema>;

export function EditDepartmentDialog({ open, onClose, department }: EditDepartmentDialogProps) {
  if (!open || !department) return null;
  return <OpenEditDepartment key={department.id} onClose={onClose} department={department} />;
}

function OpenEditDepartment({ onClose, department }: { onClose: () => void; department: DepartmentDetails }) {
  const { t } = useTranslation(["department", "common"]);
  const gate = useApprovalGate({ entityType: "department", action: "edit" });
  const update = useUpdateDepartment();
  const { submit, busy } = useGatedChange(gate, onClose);
  const form = useForm<Values>({ resolver: zodResolver(departmentFieldsSchema), defaultValues: editFormValues(department, FIRST_DEPARTMENT_COLOUR) });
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
      <DepartmentFields idPrefix="edit-dept" name={form.register("name")} description={form.register("description")} nameError={nameError} colour={values.color_code} onColour={(hex) => form.setValue("color_code", hex)} />
    </FormDialog>
  );
}
