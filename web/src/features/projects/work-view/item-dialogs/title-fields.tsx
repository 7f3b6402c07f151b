// The title and description fields the milestone and task dialogs open
// with: the title is required and says when it is too short. Each dialog
// names the namespace it reads its texts from (both hold these words).
import { useTranslation } from "react-i18next";

import { field } from "../../../../ui/design/recipes";
import { cn } from "../../../../lib/cn";
import { ErrorLine, FieldCaption } from "./form-parts";

type TextFieldProps = { id: string; namespace: "projects" | "tasks"; value: string; placeholder: string; onChange: (value: string) => void };

export function TitleField({ id, namespace, value, placeholder, tooShort, onChange }: TextFieldProps & { tooShort: boolean }) {
  const { t } = useTranslation(namespace);
  return (
    <div className="flex flex-col gap-1.5">
      <FieldCaption htmlFor={id} required>
        {t("titleLabel", { defaultValue: "Title" })}
      </FieldCaption>
      <input id={id} autoFocus className={field} aria-invalid={tooShort || undefined} placeholder={placeholder} value={value} onChange={(e) => onChange(e.target.value)} />
      {tooShort ? <ErrorLine>{t("titleMinLengthError", { defaultValue: "Title must be at least 2 characters" })}</ErrorLine> : null}
    </div>
  );
}

export function DescriptionField({ id, namespace, value, placeholder, minHeight, onChange }: TextFieldProps & { minHeight: string }) {
  const { t } = useTranslation(namespace);
  return (
    <div className="flex flex-col gap-1.5">
      <FieldCaption htmlFor={id}>{t("descriptionLabel", { defaultValue: "Description" })}</FieldCaption>
      <textarea id={id} className={cn(field, "h-auto py-2", minHeight)} placeholder={placeholder} value={value} onChange={(e) => onChange(e.target.value)} />
    </div>
  );
}
