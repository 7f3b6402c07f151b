// "Type <name> to confirm": the field a destructive step on a person waits
// for. The name is shown in the destructive colour and is the placeholder.
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { field } from "../../../ui/design/recipes";

export type NameConfirmationProps = { name: string; value: string; onChange: (value: string) => void };

export function NameConfirmation({ name, value, onChange }: NameConfirmationProps) {
  const { t } = useTranslation("department");
  const id = useId();
  return (
    <div className="flex flex-col gap-1.5">
      <label htmlFor={id} className="text-sm text-foreground">
        {t("typeNameToConfirmPrefix")} <strong className="font-semibold text-destructive">{name}</strong> {t("toConfirmSuffix")}
      </label>
      <input id={id} className={field} value={value} placeholder={name} autoComplete="off" spellCheck={false} onChange={(e) => onChange(e.target.value)} />
    </div>
  );
}
