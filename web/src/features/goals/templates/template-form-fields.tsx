// The fields of the goal template form, in pairs where they belong
// together, and the completion award in a box of its own.
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { GOAL_MEASUREMENT_UNITS, GOAL_TEMPLATE_CATEGORIES, type TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";
import { cn } from "../../../lib/cn";
import { field, fieldError } from "../../../ui/design/recipes";
import { LabelledField, SelectField } from "../../../ui/selects/select-field";
import { chosenUnit, DIFFICULTY_LABEL_KEYS, TEMPLATE_DIFFICULTIES, TEMPLATE_TIME_FRAMES, TIME_FRAME_LABEL_KEYS, type TemplateFormValues } from "./template-plan";

export type TemplateFormFieldsProps = { form: UseFormReturn<TemplateFormValues> };

const pair = "grid grid-cols-1 gap-4 sm:grid-cols-2";

export function TemplateFormFields({ form }: TemplateFormFieldsProps) {
  const { t } = useTranslation("goals");
  const { errors } = form.formState;
  const category = form.watch("category");
  const measurement = form.watch("measurement");
  const unit = chosenUnit(category, measurement);
  const unitLabel = (labelKey: string, fallback: string) => t(`catalogue.units.${labelKey}`, fallback);
  const message = (key: string | undefined) => (key ? t(key) : undefined);
  const choose = (name: "difficulty" | "time_frame" | "measurement") => (value: string) => form.setValue(name, value, { shouldDirty: true });

  return (
    <>
      <LabelledField label={t("goalTemplates.templateTitleLabel")} required error={message(errors.title?.message)}>
        {(ids) => (
          <input id={ids.id} aria-describedby={ids.errorId} className={cn(field, errors.title && fieldError)} placeholder={t("goalTemplates.templateTitlePlaceholder")} {...form.register("title")} />
        )}
      </LabelledField>
      <LabelledField label={t("goalTemplates.templateDescriptionLabel")}>
        {(ids) => <textarea id={ids.id} rows={2} className={cn(field, "h-auto py-2")} placeholder={t("goalTemplates.templateDescriptionPlaceholder")} {...form.register("description")} />}
      </LabelledField>
      <div className={pair}>
        <SelectField
          label={t("goalTemplates.templateCategoryLabel")}
          value={category}
          onChange={(value) => {
            form.setValue("category", value as TemplateCategoryId, { shouldDirty: true });
            form.setValue("measurement", "0");
          }}
          options={GOAL_TEMPLATE_CATEGORIES.map((c) => ({ value: c.id, label: t(`catalogue.templateCategories.${c.id}`, c.label) }))}
        />
        <SelectField
          label={t("goalTemplates.templateDifficultyLabel")}
          value={form.watch("difficulty")}
          onChange={choose("difficulty")}
          options={TEMPLATE_DIFFICULTIES.map((d) => ({ value: d, label: t(DIFFICULTY_LABEL_KEYS[d]!) }))}
        />
      </div>
      <div className={pair}>
        <SelectField
          label={t("goalTemplates.templateTimeframeLabel")}
          value={form.watch("time_frame")}
          onChange={choose("time_frame")}
          options={TEMPLATE_TIME_FRAMES.map((f) => ({ value: f, label: t(TIME_FRAME_LABEL_KEYS[f]!) }))}
        />
        <SelectField
          label={t("goalDetail.detailMeasurement")}
          value={measurement}
          onChange={choose("measurement")}
          options={GOAL_MEASUREMENT_UNITS[category].map((u, i) => ({ value: String(i), label: unitLabel(u.labelKey, u.label) }))}
        />
      </div>
      <div className="flex flex-col gap-1.5">
        <div className={pair}>
          <LabelledField
            label={`${t("goalTemplates.templateTargetLabel")}${unit.label ? ` (${unitLabel(unit.labelKey, unit.label)})` : ""}`}
            required
            error={message(errors.default_target?.message)}
          >
            {(ids) => (
              <input id={ids.id} type="number" step="any" aria-describedby={ids.errorId} className={cn(field, errors.default_target && fieldError)} placeholder="100" {...form.register("default_target")} />
            )}
          </LabelledField>
          <LabelledField label={t("goalTemplates.templatePointsLabel")} error={message(errors.reward_points?.message)}>
            {(ids) => (
              <input id={ids.id} type="number" step="1" aria-describedby={ids.errorId} className={cn(field, errors.reward_points && fieldError)} placeholder="0" {...form.register("reward_points")} />
            )}
          </LabelledField>
        </div>
        <p className="text-xs text-muted-foreground">{t("goalTemplates.templatePointsHelp")}</p>
      </div>
      <fieldset className="flex flex-col gap-4 rounded-xl border border-border p-4">
        <legend className="px-1 text-sm font-semibold text-foreground">{t("goalTemplates.templateAwardSectionLabel")}</legend>
        <LabelledField label={t("goalTemplates.templateAwardTitleLabel")}>
          {(ids) => <input id={ids.id} className={field} placeholder={t("goalTemplates.templateAwardTitlePlaceholder")} {...form.register("award_title")} />}
        </LabelledField>
        <LabelledField label={t("goalTemplates.templateAwardDescriptionLabel")}>
          {(ids) => <textarea id={ids.id} rows={2} className={cn(field, "h-auto py-2")} placeholder={t("goalTemplates.templateAwardDescriptionPlaceholder")} {...form.register("award_description")} />}
        </LabelledField>
      </fieldset>
    </>
  );
}
