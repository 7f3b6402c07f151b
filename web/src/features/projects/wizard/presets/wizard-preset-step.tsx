// `WizardPresetStep`, the Start step: a blank project or one of the
// workspace's presets, filtered by category when they carry several.
import { Check, FilePlus2, Loader2 } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../../api/records/identity";
import { useProjectPresets } from "../../../../api/resources/work/project-presets";
import { cn } from "../../../../lib/cn";
import type { ProjectPreset } from "../../presets";
import { presetIcon } from "../../presets-icons";
import type { WizardState } from "../wizard-state";
import { presetCategories, presetCategoryLabel, presetStructureLine, presetWeeksText } from "./preset-texts";

export type WizardPresetStepProps = {
  state: Pick<WizardState, "preset">;
  onChoose: (preset: ProjectPreset | null) => void;
};

const ALL = "__all__";

function ChoiceCard({ chosen, onClick, children }: { chosen: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      aria-pressed={chosen}
      onClick={onClick}
      className={cn(
        "relative flex w-full items-start gap-3 rounded-xl border p-3 text-left transition-colors hover:border-primary/60 hover:bg-muted/40",
        chosen ? "border-primary bg-primary/5 ring-1 ring-primary" : "border-border bg-card",
      )}
    >
      {children}
      {chosen ? (
        <span className="absolute top-2 right-2 flex h-5 w-5 items-center justify-center rounded-full bg-primary text-primary-foreground">
          <Check aria-hidden="true" className="h-3.5 w-3.5" />
        </span>
      ) : null}
    </button>
  );
}

export function WizardPresetStep({ state, onChoose }: WizardPresetStepProps) {
  const { t } = useTranslation("projects");
  const presets = useProjectPresets();
  const [category, setCategory] = useState(ALL);
  const list = presets.data ?? [];
  const categories = presetCategories(list);
  const shown = category === ALL ? list : list.filter((p) => p.category === category);
  const chosenId = state.preset ? entityId(state.preset) : null;

  return (
    <div className="flex flex-col gap-4">
      <div>
        <h3 className="text-lg font-semibold text-foreground">{t("presetStepTitle", { defaultValue: "How do you want to start?" })}</h3>
        <p className="mt-1 text-sm text-muted-foreground">
          {t("presetStepSubtitle", { defaultValue: "Start from a ready-made plan and edit it to fit the job, or build the project from scratch." })}
        </p>
      </div>
      <ChoiceCard chosen={chosenId === null} onClick={() => onChoose(null)}>
        <span className="flex h-9 w-9 shrink-0 items-center justify-center rounded-lg bg-muted">
          <FilePlus2 aria-hidden="true" className="h-5 w-5" />
        </span>
        <span>
          <span className="block font-semibold text-foreground">{t("presetBlankTitle", { defaultValue: "Blank project" })}</span>
          <span className="block text-sm text-muted-foreground">{t("presetBlankDesc", { defaultValue: "Start with an empty plan." })}</span>
        </span>
      </ChoiceCard>
      {categories.length >= 2 ? (
        <div className="flex flex-wrap gap-1.5" role="group" aria-label={t("wizardCategory", { defaultValue: "Category" })}>
          {[ALL, ...categories].map((c) => (
            <button
              key={c}
              type="button"
              aria-pressed={category === c}
              onClick={() => setCategory(c)}
              className={cn(
                "rounded-full border px-3 py-1 text-xs font-medium transition-colors",
                category === c ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card text-muted-foreground hover:text-foreground",
              )}
            >
              {c === ALL ? t("presetCategoryAll", { defaultValue: "All" }) : presetCategoryLabel(c, t)}
            </button>
          ))}
        </div>
      ) : null}
      {presets.isLoading ? (
        <div className="flex justify-center py-6">
          <Loader2 aria-hidden="true" className="h-5 w-5 animate-spin text-muted-foreground" />
        </div>
      ) : shown.length === 0 ? (
        <p className="py-4 text-center text-sm text-muted-foreground">{t("presetNone", { defaultValue: "No presets yet." })}</p>
      ) : (
        <div className="grid gap-3 sm:grid-cols-2">
          {shown.map((preset) => {
            const Icon = presetIcon(preset.icon);
            const weeks = presetWeeksText(preset, t);
            const id = entityId(preset);
            return (
              <ChoiceCard key={id} chosen={chosenId === id} onClick={() => onChoose(preset)}>
                <span className="flex h-9 w-9 shrink-0 items-center justify-center rounded-lg bg-muted">
                  <Icon aria-hidden="true" className="h-5 w-5" />
                </span>
                <span className="min-w-0 pr-5">
                  <span className="block font-semibold text-foreground">{preset.name}</span>
                  {preset.description ? <span className="line-clamp-2 text-sm text-muted-foreground">{preset.description}</span> : null}
                  <span className="mt-1 block text-xs text-muted-foreground">
                    {presetStructureLine(preset, t)}
                    {weeks ? ` · ${weeks}` : ""}
                  </span>
                </span>
              </ChoiceCard>
            );
          })}
        </div>
      )}
    </div>
  );
}
