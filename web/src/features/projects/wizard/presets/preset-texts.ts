// How a preset reads on a card or a row: its category's label, and the
// line of milestones, tasks and usual length.
import type { TFunction } from "i18next";

import { isPresetCategory, PRESET_CATEGORY_LABELS, presetDurationWeeks, presetTaskCount, type ProjectPreset } from "../../presets";

export function presetCategoryLabel(category: string, t: TFunction): string {
  if (!isPresetCategory(category)) return category;
  const label = PRESET_CATEGORY_LABELS[category];
  return t(label.key, { defaultValue: label.defaultValue });
}

export function presetStructureLine(preset: ProjectPreset, t: TFunction): string {
  return t("projects:presetStructureLine", {
    defaultValue: "{{milestones}} milestones · {{tasks}} tasks",
    milestones: preset.milestones?.length ?? 0,
    tasks: presetTaskCount(preset),
  });
}

export function presetWeeksText(preset: ProjectPreset, t: TFunction): string | null {
  const days = preset.nominal_duration_days;
  if (typeof days !== "number" || !Number.isFinite(days) || days <= 0) return null;
  return t("projects:presetDurationWeeks", { defaultValue: "~{{weeks}}w", weeks: presetDurationWeeks(days) });
}

// Categories in the order of their first preset; a preset without one
// counts under `fallback` when given, else not at all.
export function presetCategories(presets: readonly ProjectPreset[], fallback?: string): string[] {
  const seen: string[] = [];
  for (const preset of presets) {
    const category = preset.category || fallback;
    if (category && !seen.includes(category)) seen.push(category);
  }
  return seen;
}
