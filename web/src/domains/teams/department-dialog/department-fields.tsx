// The fields a department is made and changed with: its name (required),
// description and colour. The create and the edit dialog each hold their own
// form and hand in its registered fields; messages are keys of the
// department texts.
import type { UseFormRegisterReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";
import { z } from "zod";

import { COLOR_PALETTE } from "../../../lib/palette";
import { cn } from "../../../lib/cn";
import { field, fieldError } from "../../../ui/design/recipes";
import { MemberField } from "../../people/add-member/member-field";
import { ColourSwatches } from "./colour-swatches";

export const departmentFieldsSchema = z.object({ name: z.string().trim().min(1, "departmentNameRequired"), description: z.string(), color_code: z.string() });

export const FIRST_DEPARTMENT_COLOUR = COLOR_PALETTE[0]?.hex ?? "#6B9A6E";

export type DepartmentFieldsProps = {
  // Keeps the two dialogs' field ids apart.
  idPrefix: string;
  name: UseFormRegisterReturn<"name">;
  nameError: string | undefined;
  description: UseFormRegisterReturn<"description">;
  colour: string;
  onColour: (hex: string) => void;
};

export function DepartmentFields({ idPrefix, name, nameError, description, colour, onColour }: DepartmentFieldsProps) {
  const { t } = useTranslation("department");
  return (
    <>
      <MemberField label={t("departmentNameLabel")} htmlFor={`${idPrefix}-name`} required error={nameError ? t(nameError) : null}>
        <input id={`${idPrefix}-name`} className={cn(field, nameError && fieldError)} placeholder={t("departmentNamePlaceholder")} {...name} />
      </MemberField>
      <MemberField label={t("descriptionLabel")} htmlFor={`${idPrefix}-description`}>
        <textarea id={`${idPrefix}-description`} rows={3} className={cn(field, "h-auto py-2")} placeholder={t("departmentDescriptionPlaceholder")} {...description} />
      </MemberField>
      <MemberField label={t("colorLabel")}>
        <ColourSwatches label={t("colorLabel")} value={colour} onChange={onColour} />
      </MemberField>
    </>
  );
}
