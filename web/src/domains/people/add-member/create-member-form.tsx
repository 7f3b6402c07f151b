// The "Create New" tab: a new employee account made straight in the team.
// Choosing a role, or another salary type, puts the role's pay for that type
// into the compensation; the role's own amount for the type is its minimum.
import { Info } from "lucide-react";
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Role } from "../../../api/records/people";
import { entityId } from "../../../api/records/identity";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { field, fieldError } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { Select } from "../../../ui/selects/select";
import { useRoleOptions } from "../placement/role-options";
import { CONTRACT_TYPES, roleDefaultPay, roleMinimumPay, SALARY_TYPES, SENIORITY_LEVELS, type TeamMemberCreateValues } from "./add-member-rules";
import { MemberField } from "./member-field";
import { ReportsToField, type ReportsToFieldProps } from "./reports-to-field";
import type { AddMemberData } from "./use-add-member-data";

const SALARY_LABELS = { fixed: "fixedOption", perHour: "perHourOption" } as const;
const CONTRACT_LABELS = { fullTime: "fullTimeOption", partTime: "partTimeOption", contract: "contractOption", freelance: "freelanceOption", intern: "internOption" } as const;

export type CreateMemberFormProps = {
  form: UseFormReturn<TeamMemberCreateValues>;
  data: AddMemberData;
  onSubmit: () => void;
  reportsTo: Omit<ReportsToFieldProps, "value" | "onChange" | "lists">;
};

export function roleOf(roles: readonly Role[], id: string): Role | undefined {
  return roles.find((r) => entityId(r) === id);
}

export function CreateMemberForm({ form, data, onSubmit, reportsTo }: CreateMemberFormProps) {
  const { t } = useTranslation(["team", "common"]);
  const roleOptions = useRoleOptions();
  const { register, watch, setValue, formState } = form;
  const values = watch();
  const role = roleOf(data.roles, values.role_id);
  const minimum = roleMinimumPay(role?.base_salaries, values.salary_type);
  const checked = { shouldValidate: formState.isSubmitted, shouldDirty: true } as const;
  const error = (name: keyof TeamMemberCreateValues) => {
    const message = formState.errors[name]?.message;
    return message ? t(message) : null;
  };

  const proposePay = (roleId: string, type: string) => {
    const pay = roleDefaultPay(roleOf(data.roles, roleId)?.base_salaries, type);
    if (pay !== null) setValue("base_salary", String(pay), checked);
  };

  return (
    <form id="add-member-create" className="flex flex-col gap-4" noValidate onSubmit={(e) => { e.preventDefault(); onSubmit(); }}>
      <div className="grid gap-4 sm:grid-cols-2">
        <MemberField label={t("firstNameLabel")} htmlFor="add-member-first" required error={error("first_name")}>
          <input id="add-member-first" className={cn(field, error("first_name") && fieldError)} placeholder={t("enterFirstNamePlaceholder")} {...register("first_name")} />
        </MemberField>
        <MemberField label={t("lastNameLabel")} htmlFor="add-member-last" required error={error("last_name")}>
          <input id="add-member-last" className={cn(field, error("last_name") && fieldError)} placeholder={t("enterLastNamePlaceholder")} {...register("last_name")} />
        </MemberField>
      </div>
      <MemberField label={t("emailLabel")} htmlFor="add-member-email" required error={error("email")}>
        <input id="add-member-email" type="email" className={cn(field, error("email") && fieldError)} placeholder={t("emailPlaceholder")} {...register("email")} />
      </MemberField>
      <MemberField label={t("roleLabel")} required error={error("role_id")}>
        <Select
          aria-label={t("roleLabel")}
          value={values.role_id}
          placeholder={t("selectARoleOption")}
          options={roleOptions(data.roles)}
          onChange={(id) => {
            setValue("role_id", id, checked);
            proposePay(id, values.salary_type);
          }}
        />
      </MemberField>
      {role ? (
        <p className="flex gap-2 rounded-md border border-border bg-muted/40 p-3 text-xs text-muted-foreground">
          <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0" />
          <span>
            <span className="font-medium text-foreground">{t("permissionInheritanceLabel")}</span>
            {" — "}
            {t("thisEmployeeWillInheritAllPermissionsFromTheSelect")}
          </span>
        </p>
      ) : null}
      <ReportsToField
        {...reportsTo}
        value={values.reports_to}
        onChange={(id) => setValue("reports_to", id, checked)}
        lists={data}
      />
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
        <MemberField
          label={t("compensationLabel")}
          htmlFor="add-member-pay"
          error={error("base_salary")}
          hint={minimum !== null ? `${t("roleDefaultPrefix")} ${formatMoney(minimum, data.currency)}` : undefined}
        >
          <input
            id="add-member-pay"
            type="number"
            min={0}
            step="0.01"
            className={cn(field, error("base_salary") && fieldError)}
            placeholder={t("enterAmountPlaceholder")}
            {...register("base_salary")}
          />
        </MemberField>
        <MemberField label={t("currencyLabel")} htmlFor="add-member-currency">
          <input id="add-member-currency" className={cn(field, "bg-muted")} value={data.currency} readOnly />
        </MemberField>
      </div>
      <div className="grid gap-4 sm:grid-cols-3">
        <MemberField label={t("seniorityLevelLabel")} error={error("seniority_level")}>
          <Select
            aria-label={t("seniorityLevelLabel")}
            value={values.seniority_level}
            options={SENIORITY_LEVELS.map((v) => ({ value: v, label: t(`${v}Option`) }))}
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
        <MemberField label={t("startDateLabel")} htmlFor="add-member-start" required error={error("start_date")}>
          <DatePicker
            id="add-member-start"
            value={values.start_date}
            onChange={(day) => setValue("start_date", day, checked)}
            invalid={Boolean(error("start_date"))}
          />
        </MemberField>
      </div>
    </form>
  );
}
