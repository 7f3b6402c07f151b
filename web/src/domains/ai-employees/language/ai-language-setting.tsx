// The company's choice of the language AI employees use in team threads,
// meetings and messages to each other. It saves on choosing.
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { isApiError } from "../../../api/api-error";
import { useUpdateCompanySettings } from "../../../api/resources/company/company-settings";
import { cn } from "../../../lib/cn";
import { card } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import { toast } from "../../../ui/toast/toast-store";
import { useCompanySettingsRecord } from "../../company/settings/use-company-settings-record";
import { usePermissions } from "../../people/permissions/use-permissions";
import { AI_LANGUAGE_CHOICES, aiLanguageChoice, aiLanguageValue, type AiLanguageChoice } from "./language-options";

// The two languages are named in their own language, whatever the interface's.
const OWN_NAMES: Readonly<Record<"bg" | "en", string>> = { bg: "Български", en: "English" };

export function AiLanguageSetting({ className }: { className?: string }) {
  const { t } = useTranslation("team");
  const fieldId = useId();
  const { settings, id, isLoading } = useCompanySettingsRecord();
  const mayEdit = usePermissions().hasEditAny("workspace_settings.general");
  const update = useUpdateCompanySettings();
  const current = aiLanguageChoice((settings as { ai_language?: unknown } | undefined)?.ai_language);
  const options = AI_LANGUAGE_CHOICES.map((choice) => ({ value: choice, label: choice === "auto" ? t("aiLanguageAuto") : OWN_NAMES[choice] }));

  const choose = (value: string) => {
    const choice = aiLanguageChoice(value);
    if (choice === current || !id || update.isPending) return;
    update.mutate(
      { id, data: { ai_language: aiLanguageValue(choice as AiLanguageChoice) } },
      {
        onSuccess: () => toast.success(t("aiWorkSaved")),
        onError: (error) => toast.error(isApiError(error) && error.message ? error.message : t("aiWorkSaveFailed")),
      },
    );
  };

  return (
    <section className={cn(card, "flex flex-col gap-2 p-4", className)}>
      <label htmlFor={fieldId} className="text-sm font-semibold text-foreground">
        {t("aiLanguageSettingTitle")}
      </label>
      <Select
        id={fieldId}
        aria-label={t("aiLanguageSettingTitle")}
        value={current}
        onChange={choose}
        options={options}
        disabled={!mayEdit || !id || isLoading || update.isPending}
      />
      <p className="text-xs text-muted-foreground">{t("aiLanguageSettingHelp")}</p>
    </section>
  );
}
