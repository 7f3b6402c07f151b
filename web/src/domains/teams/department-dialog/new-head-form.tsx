// The new head's fields of the create department dialog (mode "create"): a
// person made in the new department's Executive team. Choosing a role, or
// another salary type, puts the role's pay into the compensation; the role's
// own amount for the type is the least it may be.
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Department, Employee, Role, Team } from "../../../api/records/people";
import { entityId } from "../../../api/records/identity";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { field, fieldError } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { Select } from "../../../ui/selects/select";
import { CONTRACT_TYPES, roleDefaultPay, SALARY_TYPES, SENIORITY_LEVELS, type TeamMemberCreateValues } from "../../people/add-member/add-member-rules";
import { MemberField } from "../../people/add-member/member-field";
import { useRoleOptions } from "../../people/placement/role-options";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { belowMinimum, roleMinimum, supervisorCandidates } from "./department-rules";

const SALARY_LABELS = { fixed: "fixedOption", perHour: "perHourOption" } as const;
const SENIORITY_LABELS = { junior: "seniorityJunior", mid: "seniorityMid", senior: "senioritySenior", lead: "seniorityLead", principal: "seniorityPrincipal" } as const;
const CONTRACT_LABELS = { fullTime: "fullTimeOption", partTime: "partTimeOption", contract: "contractOption", freelance: "freelanceOption", intern: "internOption" } as const;

export type NewHeadLists = { employees: readonly Employee[]; departments: readonly Department[]; teams: readonly Team[]; roles: readonly Role[]; currency: string };

export type NewHeadFormProps = { form: UseFormReturn<TeamMemberCreateValues>; lists: NewHeadLists };

export function NewHeadForm({ form, lists }: NewHeadFormProps) {
  const { t } = useTranslation(["department", "team"]);
  const roleOptions = useRoleOptions();
  const { register, watch, setValue, formState } = form;
  const values = watch();
  const minimum = roleMinimum(lists.roles, values.role_id, values.salary_type);
  const below = belowMinimum(values.base_salary, minimum);
  const checked = { shouldValidate: formState.isSubmitted, shouldDirty: true } as const;
  const error = (name: keyof TeamMemberCreateValues) => {
    const message = formState.errors[name]?.message;
    return message ? t(message, { ns: "team" }) : null;
  };
  const proposePay = (roleId: string, type: string) => {
    const pay = roleDefaultPay(lists.roles.find((r) => entityId(r) === roleId)?.base_salaries, type);
    if (pay !== null) setValue("base_salary", String(pay), checked);
  };
  const payHint = minimum === null ? undefined : below ? null : `${t("roleDefaultLabel")} ${formatMoney(minimum, lists.currency)}`;

  return (
    <div className="flex flex-col gap-4 rounded-md border border-border p-4" data-testid="new-head-form">
      <div className="grid gap-4 sm:grid-cols-2">
        <MemberField label={t("firstNameLabel")} htmlFor="dept-head-first" required error={error("first_name")}>
          <input id="dept-head-first" className={cn(field, error("first_name") && fieldError)} placeholder={t("enterFirstNamePlaceholder")} {...register("first_name")} />
        </MemberField>
        <MemberField label={t("lastNameLabel")} htmlFor="dept-head-last" required error={error("last_name")}>
          <input id="dept-head-last" className={cn(field, error("last_name") && fieldError)} placeholder={t("enterLastNamePlaceholder")} {...register("last_name")} />
        </MemberField>
      </div>
      <div className="grid gap-4 sm:grid-cols-2">
        <MemberField label={t("emailLabel")} htmlFor="dept-head-email" required error={error("email")}>
          <input id="dept-head-email" type="email" className={cn(field, error("email") && fieldError)} placeholder="name@company.com" {...register("email")} />
        </MemberField>
        <MemberField label={t("roleLabel")} required error={error("role_id")}>
          <Select
            aria-label={t("roleLabel")}
            value={values.role_id}
            placeholder={t("selectARolePlaceholder")}
            options={roleOptions(lists.roles)}
            onChange={(id) => {
              setValue("role_id", id, checked);
              proposePay(id, values.salary_type);
            }}
          />
        </MemberField>
      </div>
      <MemberField label={t("reportsToLabel")}>
        <EmployeePicker
          employees={supervisorCandidates(lists.employees)}
          departments={lists.departments}
          teams={lists.teams}
          roles={lists.roles}
          value={values.reports_to}
          onChange={(id) => setValue("reports_to", id, checked)}
          placeholder={t("selectWhoThisPersonReportsToPlaceholder")}
        />
      </MemberField>
      <div className="grid gap-4 sm:grid-cols-3">
        <MemberField label={t("salaryTypeLabel")}>
          <Select
            aria-label={t("salaryTypeLabel")}
            value={values.salary_type}
            options={SALARY_TYPES.map((v) => ({ value: v, label: t(SALARY_LABELS[v]) }))}
            onChange={(type) => {
              setValue("salary_type", type as TeamMemberCreateValues["salary_type"], checked);
              proposePay(values.role_id, type);
            }}
          />
        </MemberField>
        <MemberField label={t("compensationLabel")} htmlFor="dept-head-pay" error={error("base_salary") ?? (below && minimum !== null ? `${t("cannotBeBelowRoleMin")} ${formatMoney(minimum, lists.currency)}` : null)} hint={payHint ?? undefined}>
          <input id="dept-head-pay" type="number" min={0} step="0.01" placeholder="0" className={cn(field, (below || error("base_salary")) && fieldError)} {...register("base_salary")} />
        </MemberField>
        <MemberField label={t("currencyLabel")} htmlFor="dept-head-currency">
          <input id="dept-head-currency" className={cn(field, "bg-muted")} value={lists.currency} readOnly />
        </MemberField>
      </div>
      <div className="grid gap-4 sm:grid-cols-3">
        <MemberField label={t("seniorityLevelLabel")}>
          <Select
            aria-label={t("seniorityLevelLabel")}
            value={values.seniority_level}
            options={SENIORITY_LEVELS.map((v) => ({ value: v, label: t(SENIORITY_LABELS[v]) }))}
            onChange={(v) => setValue("seniority_level", v as TeamMemberCreateValues["seniority_level"], checked)}
          />
        </MemberField>
        <MemberField label={t("contractTypeLabel")}>
          <Select
            aria-label={t("contractTypeLabel")}
            value={values.contract_type}
            options={CONTRACT_TYPES.map((v) => ({ value: v, label: t(CONTRACT_LABELS[v]) }))}
            onChange={(v) => setValue("contract_type", v as TeamMemberCreateValues["contract_type"], checked)}
          />
        </MemberField>
        <MemberField label={t("startDateLabel")} htmlFor="dept-head-start" required error={error("start_date")}>
          <DatePicker id="dept-head-start" value={values.start_date} onChange={(day) => setValue("start_date", day, checked)} invalid={Boolean(error("start_date"))} />
        </MemberField>
      </div>
    </div>
  );
}
