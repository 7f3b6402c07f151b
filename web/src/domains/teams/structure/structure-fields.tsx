// The pieces the team dialogs share: their loading and failure bodies, the
// amber and red notices, and the fields of a person made on the spot.
import type { ReactNode } from "react";
import type { FieldValues, Path, PathValue, UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Role } from "../../../api/records/people";
import { cn } from "../../../lib/cn";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { field, fieldError } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import { MemberField } from "../../people/add-member/member-field";
import { useRoleOptions } from "../../people/placement/role-options";
import type { StructureData } from "./use-structure-data";

/** The body while the dialog's lists load or after they failed; null once they are there. */
export function StructureReadState({ data }: { data: StructureData }) {
  const { t } = useTranslation("team");
  if (data.isLoading) return <LoadingState />;
  if (data.failed) return <LoadFailedState message={t("structureLoadFailed")} onRetry={data.retry} />;
  return null;
}

export function Notice({ tone, children }: { tone: "amber" | "red"; children: ReactNode }) {
  return (
    <p
      role={tone === "red" ? "alert" : "status"}
      className={cn(
        "rounded-md border p-3 text-sm",
        tone === "red" ? "border-destructive/40 bg-destructive/10 text-destructive" : "border-amber-500/40 bg-amber-500/10 text-amber-700 dark:text-amber-300",
      )}
    >
      {children}
    </p>
  );
}

export function Hint({ children }: { children: ReactNode }) {
  return <p className="text-xs text-muted-foreground">{children}</p>;
}

export type NewPersonFieldsProps<V extends FieldValues> = {
  idPrefix: string;
  form: UseFormReturn<V>;
  names: { first: Path<V>; last: Path<V>; email: Path<V>; role: Path<V> };
  roles: readonly Role[];
};

export function NewPersonFields<V extends FieldValues>({ idPrefix, form, names, roles }: NewPersonFieldsProps<V>) {
  const { t } = useTranslation("team");
  const roleOptions = useRoleOptions();
  const { register, formState, watch, setValue } = form;
  const error = (name: Path<V>) => {
    const message = formState.errors[name]?.message;
    return typeof message === "string" && message ? t(message) : null;
  };
  const roleId = String(watch(names.role) ?? "");
  const chooseRole = (id: string) => setValue(names.role, id as PathValue<V, Path<V>>, { shouldValidate: formState.isSubmitted, shouldDirty: true });
  return (
    <>
      <div className="grid gap-4 sm:grid-cols-2">
        <MemberField label={t("firstNameLabel")} htmlFor={`${idPrefix}-first`} required error={error(names.first)}>
          <input id={`${idPrefix}-first`} className={cn(field, error(names.first) && fieldError)} {...register(names.first)} />
        </MemberField>
        <MemberField label={t("lastNameLabel")} htmlFor={`${idPrefix}-last`} required error={error(names.last)}>
          <input id={`${idPrefix}-last`} className={cn(field, error(names.last) && fieldError)} {...register(names.last)} />
        </MemberField>
      </div>
      <MemberField label={t("emailLabel")} htmlFor={`${idPrefix}-email`} required error={error(names.email)}>
        <input id={`${idPrefix}-email`} type="email" className={cn(field, error(names.email) && fieldError)} placeholder={t("emailPlaceholder")} {...register(names.email)} />
      </MemberField>
      <MemberField label={t("roleLabel")} required error={error(names.role)}>
        <Select aria-label={t("roleLabel")} value={roleId} placeholder={t("selectARoleOption")} options={roleOptions(roles)} onChange={chooseRole} />
      </MemberField>
    </>
  );
}
