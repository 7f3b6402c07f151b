// How AI employees address the user and in which language they answer, both
// kept on the employee's own record. The form of address is saved with its
// button once it differs from the stored one; the language at once.
import { Bot } from "lucide-react";
import { useEffect, useId, useState } from "react";
import { useTranslation } from "react-i18next";

import { ApiError } from "../../api/api-error";
import { useUpdateMe } from "../../api/resources/people/organisation";
import { buttonPrimary, field } from "../../ui/design/recipes";
import { SelectField } from "../../ui/selects/select-field";
import { cn } from "../../lib/cn";
import { toast } from "../../ui/toast/toast-store";
import { useMyRecord } from "./api/my-record";

export const ADDRESS_FORM_MAX = 60;
const AUTOMATIC = "auto";

// The service's own words for a refusal, when its answer carries any.
function serviceMessage(error: unknown): string | null {
  if (!(error instanceof ApiError)) return null;
  const message = (error.data as { message?: unknown } | null | undefined)?.message;
  return typeof message === "string" && message.trim() !== "" ? message : null;
}

export function AddressFormSetting() {
  const { t } = useTranslation("settings");
  const record = useMyRecord().data;
  const stored = record?.form_of_address ?? "";
  const language = record?.ai_language === "bg" || record?.ai_language === "en" ? record.ai_language : AUTOMATIC;
  const [text, setText] = useState(stored);
  useEffect(() => setText(stored), [stored]);
  const save = useUpdateMe();
  const saveLanguage = useUpdateMe();
  const textId = useId();
  const changed = text.trim() !== stored.trim();

  const submit = () => {
    const trimmed = text.trim();
    save.mutate(
      { form_of_address: trimmed === "" ? null : trimmed },
      {
        onSuccess: () => toast.success(t("addressForm.saved")),
        onError: (error) => toast.error(serviceMessage(error) ?? t("addressForm.saveError")),
      },
    );
  };

  const chooseLanguage = (value: string) => {
    if (value === language) return;
    saveLanguage.mutate(
      { ai_language: value === AUTOMATIC ? null : value },
      {
        onSuccess: () => toast.success(t("addressForm.languageSaved")),
        onError: () => toast.error(t("addressForm.languageSaveError")),
      },
    );
  };

  return (
    <div className="space-y-3">
      <h3 className="flex items-center gap-2 text-sm font-semibold text-foreground">
        <Bot aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        {t("addressForm.title")}
      </h3>
      <div className="space-y-1.5">
        <label htmlFor={textId} className="text-sm font-medium">
          {t("addressForm.label")}
        </label>
        <form
          className="flex max-w-md gap-2"
          onSubmit={(e) => {
            e.preventDefault();
            if (changed && !save.isPending) submit();
          }}
        >
          <input
            id={textId}
            value={text}
            maxLength={ADDRESS_FORM_MAX}
            onChange={(e) => setText(e.target.value)}
            placeholder={t("addressForm.placeholder")}
            className={cn(field, "flex-1")}
          />
          <button type="submit" className={buttonPrimary} disabled={!changed || save.isPending}>
            {t("addressForm.save")}
          </button>
        </form>
        <p className="text-xs text-muted-foreground">{t("addressForm.help")}</p>
      </div>
      <SelectField
        fieldClassName="max-w-md"
        label={t("addressForm.languageLabel")}
        hint={t("addressForm.languageHelp")}
        aria-label={t("addressForm.languageLabel")}
        value={language}
        disabled={saveLanguage.isPending}
        onChange={chooseLanguage}
        options={[
          { value: AUTOMATIC, label: t("addressForm.languageAuto") },
          { value: "bg", label: "Български" },
          { value: "en", label: "English" },
        ]}
      />
    </div>
  );
}
