// The "Create New" tab: a new employee account made straight in the team,
// with a word on the permissions the chosen role brings.
import { Info } from "lucide-react";
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { TeamMemberCreateValues } from "./add-member-rules";
import { PersonFields, roleOf } from "./person-fields";
import { ReportsToField, type ReportsToFieldProps } from "./reports-to-field";
import type { AddMemberData } from "./use-add-member-data";

export type CreateMemberFormProps = {
  form: UseFormReturn<TeamMemberCreateValues>;
  data: AddMemberData;
  onSubmit: () => void;
  reportsTo: Omit<ReportsToFieldProps, "value" | "onChange" | "lists">;
};

export function CreateMemberForm({ form, data, onSubmit, reportsTo }: CreateMemberFormProps) {
  const { t } = useTranslation(["team", "common"]);
  const role = roleOf(data.roles, form.watch("role_id"));
  const texts = {
    namespace: "team",
    emailPlaceholder: t("emailPlaceholder"),
    rolePlaceholder: t("selectARoleOption"),
    payPlaceholder: t("enterAmountPlaceholder"),
    payHintPrefix: t("roleDefaultPrefix"),
    seniority: (level: string) => t(`${level}Option`),
  } as const;

  return (
    <form id="add-member-create" className="flex flex-col gap-4" noValidate onSubmit={(e) => { e.preventDefault(); onSubmit(); }}>
      <PersonFields
        form={form}
        lists={data}
        idPrefix="add-member"
        texts={texts}
        roleNote={
          role ? (
            <p className="flex gap-2 rounded-md border border-border bg-muted/40 p-3 text-xs text-muted-foreground">
              <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0" />
              <span>
                <span className="font-medium text-foreground">{t("permissionInheritanceLabel")}</span>
                {" — "}
                {t("thisEmployeeWillInheritAllPermissionsFromTheSelect")}
              </span>
            </p>
          ) : null
        }
        reportsTo={(value, onChange) => <ReportsToField {...reportsTo} value={value} onChange={onChange} lists={data} />}
      />
    </form>
  );
}
