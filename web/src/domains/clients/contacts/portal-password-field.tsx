// The password of a new portal user: typed, or generated. It is never shown
// here; the credentials dialog hands it over once the user is invited.
import { KeyRound } from "lucide-react";
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, field } from "../../../ui/design/recipes";
import { generatePortalPassword } from "./portal-password";

export type PortalPasswordFieldProps = { value: string; onChange: (value: string) => void };

export function PortalPasswordField({ value, onChange }: PortalPasswordFieldProps) {
  const { t } = useTranslation("clients");
  const id = useId();
  return (
    <div className="flex flex-col gap-1 text-sm">
      <label htmlFor={id} className="font-medium text-foreground">
        {t("portalPasswordLabel")}
      </label>
      <div className="flex items-center gap-2">
        <input
          id={id}
          type="password"
          autoComplete="new-password"
          spellCheck={false}
          className={`${field} min-w-0 flex-1 font-mono`}
          placeholder={t("portalPasswordPlaceholder")}
          value={value}
          onChange={(e) => onChange(e.target.value)}
        />
        <button type="button" className={buttonSecondary} onClick={() => onChange(generatePortalPassword())}>
          <KeyRound aria-hidden="true" className="h-4 w-4" />
          {t("generatePasswordBtn")}
        </button>
      </div>
    </div>
  );
}
