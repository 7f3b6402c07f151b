// `SaveAsPresetBox`: on the Review step, the choice to save the new
// project's structure as a preset for the whole workspace, with its name
// and category. The preset is saved after the project was created.
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { field } from "../../../../ui/design/recipes";
import { LabelledField, SelectField } from "../../../../ui/selects/select-field";
import { PRESET_CATEGORIES, PRESET_CATEGORY_LABELS, type PresetCategory } from "../../presets";
import type { WizardState, WizardUpdate } from "../wizard-state";

export type SaveAsPresetBoxProps = { state: WizardState; update: WizardUpdate };

export function SaveAsPresetBox({ state, update }: SaveAsPresetBoxProps) {
  const { t } = useTranslation("projects");
  const boxId = useId();
  const toggle = (checked: boolean) => {
    update("save_as_preset", checked);
    if (checked && state.save_as_name === "") update("save_as_name", state.name.trim());
  };
  return (
    <section className="rounded-lg border border-border p-3">
      <div className="flex items-start gap-2">
        <input id={boxId} type="checkbox" className="mt-0.5 h-4 w-4 accent-primary" checked={state.save_as_preset} onChange={(e) => toggle(e.target.checked)} />
        <div>
          <label htmlFor={boxId} className="text-sm font-medium text-foreground">
            {t("presetSaveAsTitle", { defaultValue: "Save this structure as a preset" })}
          </label>
          <p className="text-xs text-muted-foreground">{t("presetSaveAsHint", { defaultValue: "Everyone in the workspace will be able to start a project from it." })}</p>
        </div>
      </div>
      {state.save_as_preset ? (
        <div className="mt-3 grid gap-3 sm:grid-cols-2">
          <LabelledField label={t("presetSaveAsName", { defaultValue: "Preset name" })}>
            {({ id }) => (
              <input
                id={id}
                className={field}
                value={state.save_as_name}
                placeholder={state.name.trim() || t("wizardUntitled", { defaultValue: "Untitled" })}
                onChange={(e) => update("save_as_name", e.target.value)}
              />
            )}
          </LabelledField>
          <SelectField
            label={t("wizardCategory", { defaultValue: "Category" })}
            value={state.save_as_category}
            onChange={(value) => update("save_as_category", value as PresetCategory)}
            options={PRESET_CATEGORIES.map((c) => ({ value: c, label: t(PRESET_CATEGORY_LABELS[c].key, { defaultValue: PRESET_CATEGORY_LABELS[c].defaultValue }) }))}
          />
        </div>
      ) : null}
    </section>
  );
}
