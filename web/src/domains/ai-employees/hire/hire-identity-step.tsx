// The identity step: name (with another suggestion on request), handle,
// job title, avatar link and bio, most of it filled in already.
import { Shuffle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { iconButtonLarge } from "../../../ui/design/recipes";
import { HireTextField } from "./hire-fields";
import type { AiHireWizardState } from "./use-ai-hire-wizard";

export function HireIdentityStep({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const { values, errors, type } = wizard;
  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-muted-foreground">{t("aiHirePrefilledHint")}</p>
      <HireTextField
        label={t("aiFieldName")}
        required
        maxLength={100}
        placeholder={t("aiFieldNamePlaceholder")}
        value={values.name}
        onChange={(v) => type("name", v)}
        error={errors.name}
        after={
          <button type="button" className={iconButtonLarge} aria-label={t("aiSuggestName")} title={t("aiSuggestName")} onClick={wizard.suggestName}>
            <Shuffle aria-hidden="true" className="h-4 w-4" />
          </button>
        }
      />
      <HireTextField
        label={t("aiFieldHandle")}
        required
        maxLength={24}
        placeholder={t("aiFieldHandlePlaceholder")}
        value={values.handle}
        onChange={(v) => type("handle", v)}
        hint={t("aiFieldHandleHint")}
        error={errors.handle}
      />
      <HireTextField
        label={t("aiFieldTitle")}
        required
        maxLength={100}
        placeholder={t("aiFieldTitlePlaceholder")}
        value={values.title}
        onChange={(v) => type("title", v)}
        error={errors.title}
      />
      <HireTextField
        label={t("aiFieldAvatar")}
        type="url"
        maxLength={500}
        placeholder="https://"
        value={values.avatar_url}
        onChange={(v) => type("avatar_url", v)}
        hint={t("aiFieldAvatarHint")}
        error={errors.avatar_url}
      />
      <HireTextField
        label={t("aiFieldBio")}
        multiline
        maxLength={1000}
        placeholder={t("aiFieldBioPlaceholder")}
        value={values.bio}
        onChange={(v) => type("bio", v)}
        error={errors.bio}
      />
    </div>
  );
}
