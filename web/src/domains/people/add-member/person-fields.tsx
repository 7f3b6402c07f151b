// The fields of a person made from scratch: names, email, role, whom they
// report to, pay and contract. Choosing a role, or another salary type, puts
// the role's pay for that type into the compensation; the role's own amount
// for the type is its minimum. The dialogs that make people differ in layout,
// wording and whom the person may report to, which come in as props.
import type { ReactNode } from "react";
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Role } from "../../../api/records/people";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { field, fieldError } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { Select } from "../../../ui/selects/select";
import { useRoleOptions } from "../placement/role-options";
import { CONTRACT_TYPES, roleDefaultPay, roleMinimumPay, SALARY_TYPES, SENIORITY_LEVELS, type TeamMemberCreateValues } from "./add-member-rules";
import { MemberField } from "./member-field";

const SALARY_LABELS = { fixed: "fixedOption", perHour: "perHourOption" } as const;
const CONTRACT_LABELS = { fullTime: "fullTimeOption", partTime: "partTimeOption", contract: "contractOption", freelance: "freelanceOption", intern: "internOption" } as const;

type SeniorityLevel = TeamMemberCreateValues["seniority_level"];

// The words a dialog chooses for itself; labels come from `namespace`, whose
// option names may differ by language.
export type PersonFieldsTexts = {
  namespace: "team" | "department";
  emailPlaceholder: string;
  rolePlaceholder: string;
  payPlaceholder: string;
  payHintPrefix: string;
  seniority: (level: SeniorityLevel) => string;
};

// Where pay below the role's minimum is shown as an error at once, rather
// than refused on submit.
export type PayFloor = { isBelow: (amount: string, minimum: number | null) => boolean; prefix: string };

// The roles offered and the company currency pay is in.
export type PersonLists = { roles: readonly Role[]; currency: string };

export type PersonFieldsProps = {
  form: UseFormReturn<TeamMemberCreateValues>;
  lists: PersonLists;
  idPrefix: string;
  texts: PersonFieldsTexts;
  emailBesideRole?: boolean;
  roleNote?: ReactNode;
  reportsTo: (value: string, onChange: (id: string) => void) => ReactNode;
  payFloor?: PayFloor;
};

export function roleOf(roles: readonly Role[], id: string): Role | undefined {
  return roles.find((r) => entityId(r) === id);
}

export function PersonFields({ form, lists, idPrefix, texts, emailBesideRole = false, roleNote, reportsTo, payFloor }: PersonFieldsProps) {
  const { t } = useTranslation([texts.namespace, "team"]);
  const { roles, currency } = lists;
  const roleOptions = useRoleOptions();
  const { register, watch, setValue, formState } = form;
  const values = watch();
  const minimum = roleMinimumPay(roleOf(roles, values.role_id)?.base_salaries, values.salary_type);
  const below = payFloor ? payFloor.isBelow(values.base_salary, minimum) : false;
  const checked = { shouldValidate: formState.isSubmitted, shouldDirty: true } as const;
  const error = (name: keyof TeamMemberCreateValues) => {
    const message = formState.errors[name]?.message;
    return message ? t(message, { ns: "team" }) : null;
  };
  const proposePay = (roleId: string, type: string) => {
    const pay = roleDefaultPay(roleOf(roles, roleId)?.base_salaries, type);
    if (pay !== null) setValue("base_salary", String(pay), checked);
  };
  const id = (name: string) => `${idPrefix}-${name}`;
  const payError = error("base_salary") ?? (below && minimum !== null && payFloor ? `${payFloor.prefix} ${formatMoney(minimum, currency)}` : null);

  const email = (
    <MemberField label={t("emailLabel")} htmlFor={id("email")} required error={error("email")}>
      <input id={id("email")} type="email" className={cn(field, error("email") && fieldError)} placeholder={texts.emailPlaceholder} {...register("email")} />
    </MemberField>
  );
  const role = (
    <MemberField label={t("roleLabel")} required error={error("role_id")}>
      <Select
        aria-label={t("roleLabel")}
        value={values.role_id}
        placeholder={texts.rolePlaceholder}
        options={roleOptions(roles)}
        onChange={(roleId) => {
          setValue("role_id", roleId, checked);
          proposePay(roleId, values.salary_type);
        }}
      />
    </MemberField>
  );

  return (
    <>
      <div className="grid gap-4 sm:grid-cols-2">
        <MemberField label={t("firstNameLabel")} htmlFor={id("first")} required error={error("first_name")}>
          <input id={id("first")} className={cn(field, error("first_name") && fieldError)} placeholder={t("enterFirstNamePlaceholder")} {...register("first_name")} />
        </MemberField>
        <MemberField label={t("lastNameLabel")} htmlFor={id("last")} required error={error("last_name")}>
          <input id={id("last")} className={cn(field, error("last_name") && fieldError)} placeholder={t("enterLastNamePlaceholder")} {...register("last_name")} />
        </MemberField>
      </div>
      {emailBesideRole ? (
        <div className="grid gap-4 sm:grid-cols-2">
          {email}
          {role}
        </div>
      ) : (
        <>
          {email}
          {role}
        </>
      )}
      {roleNote}
      {reportsTo(values.reports_to, (personId) => setValue("reports_to", personId, checked))}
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
          htmlFor={id("pay")}
          error={payError}
          hint={minimum !== null ? `${texts.payHintPrefix} ${formatMoney(minimum, currency)}` : undefined}
        >
          <input
            id={id("pay")}
            type="number"
            min={0}
            step="0.01"
            className={cn(field, (below || error("base_salary")) && fieldError)}
            placeholder={texts.payPlaceholder}
            {...register("base_salary")}
          />
        </MemberField>
        <MemberField label={t("currencyLabel")} htmlFor={id("currency")}>
          <input id={id("currency")} className={cn(field, "bg-muted")} value={currency} readOnly />
        </MemberField>
      </div>
      <div className="grid gap-4 sm:grid-cols-3">
        <MemberField label={t("seniorityLevelLabel")} error={error("seniority_level")}>
          <Select
            aria-label={t("seniorityLevelLabel")}
            value={values.seniority_level}
            options={SENIORITY_LEVELS.map((v) => ({ value: v, label: texts.seniority(v) }))}
            onChange={(v) => setValue("seniority_level", v as SeniorityLevel, checked)}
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
        <MemberField label={t("startDateLabel")} htmlFor={id("start")} required error={error("start_date")}>
          <DatePicker id={id("start")} value={values.start_date} onChange={(day) => setValue("start_date", day, checked)} invalid={Boolean(error("start_date"))} />
        </MemberField>
      </div>
    </>
  );
}
