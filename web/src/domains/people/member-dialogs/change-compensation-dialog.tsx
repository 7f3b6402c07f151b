// `ChangeCompensationDialog`: a member's salary type and amount, never below
// the role's default for that type. The amount is set in the company's
// currency, which both the direct change and an approval request carry.
import { zodResolver } from "@hookform/resolvers/zod";
import { useEffect } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../../api/records/identity";
import { useUpdateTeamMemberCompensation } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { cn } from "../../../lib/cn";
import { field, fieldError } from "../../../ui/design/recipes";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { Select } from "../../../ui/selects/select";
import { toast } from "../../../ui/toast/toast-store";
import { SALARY_TYPES } from "../add-member/add-member-rules";
import { MemberField } from "../add-member/member-field";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import type { ChangedMember, TeamMemberDialogProps } from "./member-dialog-props";
import { compensationSchema, isBelowDefault, memberEndpoint, memberRoleDefault, type CompensationValues } from "./member-change-rules";
import { useCompanyCurrency } from "./use-company-currency";
import { useGatedChange } from "./use-gated-change";

const SALARY_LABEL_KEYS = { fixed: "fixedOption", perHour: "perHourOption" } as const;

const compensationDefaults = (member: ChangedMember): CompensationValues => ({
  base_salary: typeof member.base_salary === "number" ? member.base_salary : 0,
  salary_type: member.salary_type === "perHour" ? "perHour" : "fixed",
  salary_currency: member.salary_currency || "EUR",
});

export function ChangeCompensationDialog({ open, onClose, member, teamId }: TeamMemberDialogProps) {
  const { t } = useTranslation("team");
  const gate = useApprovalGate({ entityType: "employee", action: "change_compensation" });
  const { submit, busy } = useGatedChange(gate, onClose);
  const update = useUpdateTeamMemberCompensation();
  const roles = useRoles(undefined, { enabled: open });
  const currency = useCompanyCurrency(open);
  const form = useForm<CompensationValues>({ resolver: zodResolver(compensationSchema), defaultValues: compensationDefaults(member) });
  const { register, reset, handleSubmit, watch, setValue, formState } = form;

  useEffect(() => {
    if (open) reset(compensationDefaults(member));
  }, [open, member, reset]);

  const salaryType = watch("salary_type");
  const amount = watch("base_salary");
  const roleDefault = memberRoleDefault(roles.data ?? [], idText(member.role_id), salaryType);
  const below = isBelowDefault(amount, roleDefault);

  const id = entityId(member);
  const onValid = (values: CompensationValues) => {
    if (gate.band !== "hidden" && isBelowDefault(values.base_salary, roleDefault)) {
      toast.error(t("compensationCannotBeBelowRoleDefault", { rate: roleDefault }));
      return;
    }
    const body = { base_salary: values.base_salary, salary_type: values.salary_type, salary_currency: currency };
    void submit({
      entityId: id,
      payload: body,
      targetEndpoint: memberEndpoint(teamId, id, "compensation"),
      send: () => update.mutateAsync({ teamId, employeeId: id, data: body }),
      successText: t("compensationUpdatedToast"),
      failureText: () => t("failedToUpdateCompensationToast"),
    });
  };
  const message = formState.errors.base_salary?.message;

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      title={t("dialogChangeCompensationTitle")}
      description={t("changeCompensationDesc", { name: member.name ?? "" })}
      size="md"
      formId="change-compensation-form"
      noValidate
      formClassName="flex flex-col gap-3"
      onSubmit={(event) => void handleSubmit(onValid)(event)}
      submitting={busy}
      submitDisabled={below}
      submittingLabel={t("savingLoading")}
      submitLabel={gate.requiresApproval ? gate.requestLabel : t("updateCompensationBtn")}
    >
      <div className="grid gap-3 sm:grid-cols-3">
        <MemberField label={t("salaryTypeLabel")}>
          <Select
            aria-label={t("salaryTypeLabel")}
            value={salaryType}
            options={SALARY_TYPES.map((type) => ({ value: type, label: t(SALARY_LABEL_KEYS[type]) }))}
            onChange={(value) => setValue("salary_type", value as CompensationValues["salary_type"], { shouldDirty: true })}
          />
        </MemberField>
        <MemberField label={t("compensationLabel")} htmlFor="change-compensation-amount" error={message ? t(message) : null}>
          <input
            id="change-compensation-amount"
            type="number"
            step="0.01"
            className={cn(field, (message || below) && fieldError)}
            {...register("base_salary", { valueAsNumber: true })}
          />
        </MemberField>
        <MemberField label={t("currencyLabel")} htmlFor="change-compensation-currency">
          <input id="change-compensation-currency" className={cn(field, "bg-muted")} value={currency} readOnly />
        </MemberField>
      </div>
      {roleDefault !== null ? (
        <p className="text-xs text-muted-foreground">
          {t("roleDefaultLabel")} {roleDefault}
        </p>
      ) : null}
      {below ? (
        <p role="alert" className="text-xs text-destructive">
          {t("cannotBeBelowRoleDefault", { rate: roleDefault })}
        </p>
      ) : null}
    </FormDialog>
  );
}
