// The first step of adding a template to a project: the date window when
// the project has none, the category chips and the preset cards.
import { Check } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { ProjectPreset } from "../../../api/records/work";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { focusRing } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { cn } from "../../../lib/cn";
import { isPresetCategory, PRESET_CATEGORY_LABELS, presetDurationWeeks, presetTaskCount } from "../presets";
import { presetIcon } from "../presets-icons";
import { hasWindow, presetCategories, type TemplateProject, type TemplateWindow } from "./apply-template";
import { LabelledField } from "../../../ui/selects/select-field";

export type ApplyTemplatePickProps = {
  project: TemplateProject;
  presets: readonly ProjectPreset[];
  loading: boolean;
  category: string;
  onCategory: (category: string) => void;
  chosen: ProjectPreset | null;
  onChoose: (preset: ProjectPreset) => void;
  window: TemplateWindow;
  onWindow: (window: TemplateWindow) => void;
};

const ALL = "all";

export function ApplyTemplatePick({ project, presets, loading, category, onCategory, chosen, onChoose, window, onWindow }: ApplyTemplatePickProps) {
  const { t } = useTranslation("projects");
  const categories = presetCategories(presets);
  const shown = category === ALL ? presets : presets.filter((p) => p.category === category);
  const categoryLabel = (c: string) => (isPresetCategory(c) ? t(PRESET_CATEGORY_LABELS[c].key, { defaultValue: PRESET_CATEGORY_LABELS[c].defaultValue }) : c);

  return (
    <div className="flex flex-col gap-4">
      {hasWindow(project) ? null : (
        <div className="flex flex-col gap-3 rounded-md border border-border bg-muted/40 p-3">
          <p className="text-sm text-foreground">{project.canSetWindow ? t("applyTemplateNeedsWindow") : t("applyTemplateNoWindowPermission")}</p>
          <div className="grid grid-cols-2 gap-3">
            <LabelledField id="apply-window-start" label={t(["common:startDate", "applyWindowStartDate"])}>
              {({ id }) => (
                <DatePicker
                  id={id}
                  value={window.start}
                  max={window.end || undefined}
                  disabled={!project.canSetWindow || Boolean(project.projectStartDate)}
                  onChange={(start) => onWindow({ ...window, start })}
                />
              )}
            </LabelledField>
            <LabelledField id="apply-window-end" label={t(["common:endDate", "applyWindowEndDate"])}>
              {({ id }) => (
                <DatePicker
                  id={id}
                  value={window.end}
                  min={window.start || undefined}
                  disabled={!project.canSetWindow || Boolean(project.projectEndDate)}
                  onChange={(end) => onWindow({ ...window, end })}
                />
              )}
            </LabelledField>
          </div>
        </div>
      )}
      {categories.length > 0 ? (
        <div className="flex flex-wrap gap-1.5" role="group" aria-label={t("presetCategoryAll")}>
          {[ALL, ...categories].map((c) => (
            <button
              key={c}
              type="button"
              aria-pressed={category === c}
              className={cn(
                focusRing,
                "rounded-full border px-3 py-1 text-xs font-medium",
                category === c ? "border-primary bg-primary/10 text-foreground" : "border-border text-muted-foreground hover:text-foreground",
              )}
              onClick={() => onCategory(c)}
            >
              {c === ALL ? t("presetCategoryAll") : categoryLabel(c)}
            </button>
          ))}
        </div>
      ) : null}
      {loading ? (
        <LoadingState message="" />
      ) : shown.length === 0 ? (
        <p className="py-6 text-center text-sm text-muted-foreground">{t("presetNone")}</p>
      ) : (
        <div className="grid max-h-[46vh] grid-cols-2 gap-3 overflow-y-auto pr-1">
          {shown.map((preset) => (
            <PresetCard key={entityId(preset)} preset={preset} chosen={chosen !== null && entityId(chosen) === entityId(preset)} onChoose={onChoose} />
          ))}
        </div>
      )}
    </div>
  );
}

function PresetCard({ preset, chosen, onChoose }: { preset: ProjectPreset; chosen: boolean; onChoose: (preset: ProjectPreset) => void }) {
  const { t } = useTranslation("projects");
  const days = preset.nominal_duration_days;
  const Icon = presetIcon(preset.icon);
  return (
    <button
      type="button"
      aria-pressed={chosen}
      className={cn(
        focusRing,
        "flex flex-col gap-1.5 rounded-md border p-3 text-left",
        chosen ? "border-primary bg-primary/5" : "border-border bg-card hover:border-primary/50",
      )}
      onClick={() => onChoose(preset)}
    >
      <span className="flex items-center gap-2">
        <Icon aria-hidden="true" className="h-4 w-4 shrink-0 text-primary" />
        <span className="min-w-0 flex-1 truncate text-sm font-semibold text-foreground">{preset.name}</span>
        {chosen ? <Check aria-hidden="true" className="h-4 w-4 shrink-0 text-primary" /> : null}
      </span>
      {preset.description ? <span className="line-clamp-2 text-xs text-muted-foreground">{preset.description}</span> : null}
      <span className="flex gap-2 text-xs text-muted-foreground">
        <span>{t("presetStructureLine", { milestones: preset.milestones?.length ?? 0, tasks: presetTaskCount(preset) })}</span>
        {typeof days === "number" && days > 0 ? <span>{t("presetDurationWeeks", { weeks: presetDurationWeeks(days) })}</span> : null}
      </span>
    </button>
  );
}
