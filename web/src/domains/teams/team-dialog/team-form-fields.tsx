// The fields of the create team dialog: the team's name and description,
// and per mode its manager (an existing employee, with what the choice
// moves) or the person made on the spot, with whom the manager reports to.
import type { FieldValues, Path, PathValue, UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Department, Role, Team } from "../../../api/records/people";
import { cn } from "../../../lib/cn";
import { field, fieldError } from "../../../ui/design/recipes";
import { MemberField } from "../../people/add-member/member-field";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { Notice } from "../structure/structure-fields";
import type { StructureEmployee } from "../structure/use-structure-data";
import type { ManagerNotice } from "./team-dialog-rules";

export type PickerLists = { departments: readonly Department[]; teams: readonly Team[]; roles: readonly Role[] };

type NameFields = { name: string; description: string };

export function TeamNameFields<V extends FieldValues & NameFields>({ form, idPrefix }: { form: UseFormReturn<V>; idPrefix: string }) {
  const { t } = useTranslation("team");
  const message = form.formState.errors.name?.message;
  const error = typeof message === "string" && message ? t(message) : null;
  return (
    <>
      <MemberField label={t("teamNameLabel")} htmlFor={`${idPrefix}-name`} required error={error}>
        <input id={`${idPrefix}-name`} className={cn(field, error && fieldError)} placeholder={t("teamNamePlaceholder")} {...form.register("name" as Path<V>)} />
      </MemberField>
      <MemberField label={t("descriptionLabel")} htmlFor={`${idPrefix}-description`}>
        <textarea id={`${idPrefix}-description`} rows={2} className={field} placeholder={t("teamDescriptionPlaceholder")} {...form.register("description" as Path<V>)} />
      </MemberField>
    </>
  );
}

export type SupervisorFieldProps = {
  value: string;
  onChange: (id: string) => void;
  choices: readonly StructureEmployee[];
  headId: string | null;
  lists: PickerLists;
  required?: boolean;
  topLevel?: boolean;
  hint?: string;
};

/** Whom the manager reports to; system departments' people are never offered. */
export function SupervisorField({ value, onChange, choices, headId, lists, required = true, topLevel = false, hint }: SupervisorFieldProps) {
  const { t } = useTranslation("team");
  return (
    <div className="flex min-w-0 flex-col gap-1 text-sm">
      <EmployeePicker
        label={required ? `${t("reportsToLabel")} *` : t("reportsToLabel")}
        employees={choices}
        {...lists}
        value={value}
        onChange={onChange}
        placeholder={t(topLevel ? "noOneToplevelOption" : "selectOption")}
        priorityIds={headId ? new Set([headId]) : undefined}
        priorityLabel={t("departmentHeadOptgroup")}
        noneOption={topLevel ? { label: t("noOneToplevelOption"), value: "" } : undefined}
      />
      {hint ? <span className="text-xs text-muted-foreground">{hint}</span> : null}
    </div>
  );
}

export function ManagerNoticeView({ notice, thisTeam = false }: { notice: ManagerNotice; thisTeam?: boolean }) {
  const { t } = useTranslation("team");
  if (!notice) return null;
  if (notice.kind === "aiLeadsOther") return <Notice tone="red">{t("aiManagerLeadsOtherTeam", { name: notice.name, team: notice.team })}</Notice>;
  return (
    <Notice tone="amber">
      {t("thisEmployeeManages")} <strong>{notice.team}</strong> {t(thisTeam ? "willBeTransferredThisTeam" : "willBeTransferredNewTeam")}
    </Notice>
  );
}

export type ManagerPickerProps<V extends FieldValues> = {
  form: UseFormReturn<V>;
  candidates: readonly StructureEmployee[];
  lists: PickerLists;
  label: string;
  placeholder: string;
  required?: boolean;
  allowSystemDepts?: boolean;
};

export function ManagerPicker<V extends FieldValues & { manager_id: string }>({ form, candidates, lists, label, placeholder, required = false, allowSystemDepts = false }: ManagerPickerProps<V>) {
  const { t } = useTranslation("team");
  const value = String(form.watch("manager_id" as Path<V>) ?? "");
  const message = form.formState.errors.manager_id?.message;
  return (
    <div className="flex min-w-0 flex-col gap-1 text-sm">
      <EmployeePicker
        label={required ? `${label} *` : label}
        employees={candidates}
        {...lists}
        value={value}
        onChange={(id) => {
          form.setValue("manager_id" as Path<V>, id as PathValue<V, Path<V>>, { shouldDirty: true, shouldValidate: form.formState.isSubmitted });
          form.setValue("reports_to" as Path<V>, "" as PathValue<V, Path<V>>);
        }}
        placeholder={placeholder}
        allowSystemDepts={allowSystemDepts}
      />
      {typeof message === "string" && message ? (
        <span role="alert" className="text-xs text-destructive">
          {t(message)}
        </span>
      ) : null}
    </div>
  );
}
