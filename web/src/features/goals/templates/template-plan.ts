// The rules of the goal templates tab and its dialog: which templates are
// listed and under which category, how a stored template fills the form,
// and the body a saved form sends. Pure.
import { idText } from "../../../api/records/identity";
import type { RawGoalTemplate } from "../../../api/records/people";
import { GOAL_MEASUREMENT_UNITS, GOAL_TEMPLATE_CATEGORIES, type MeasurementUnit, type TemplateCategory, type TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";

export const TEMPLATE_DIFFICULTIES = ["easy", "medium", "hard"] as const;
export const TEMPLATE_TIME_FRAMES = ["daily", "weekly", "monthly", "quarterly", "yearly"] as const;

export const TIME_FRAME_LABEL_KEYS: Record<string, string> = {
  daily: "goalTemplates.timeFrameDaily",
  weekly: "goalTemplates.timeFrameWeekly",
  monthly: "goalTemplates.timeFrameMonthly",
  quarterly: "goalTemplates.timeFrameQuarterly",
  yearly: "goalTemplates.timeFrameYearly",
};

export const DIFFICULTY_LABEL_KEYS: Record<string, string> = {
  easy: "goalTemplates.difficulty_easy",
  medium: "goalTemplates.difficulty_medium",
  hard: "goalTemplates.difficulty_hard",
};

export function isTemplateCategory(id: unknown): id is TemplateCategoryId {
  return GOAL_TEMPLATE_CATEGORIES.some((c) => c.id === id);
}

export function templateCategory(id: unknown): TemplateCategory | undefined {
  return GOAL_TEMPLATE_CATEGORIES.find((c) => c.id === id);
}

export function templateIdOf(template: RawGoalTemplate): string {
  return idText(template._id) || idText(template.id);
}

export type TemplateSection = { category: TemplateCategory; templates: RawGoalTemplate[] };

// One section per catalogue category that has templates, each in the
// service's order; a template of any other category is not shown.
export function templateSections(templates: readonly RawGoalTemplate[]): TemplateSection[] {
  return GOAL_TEMPLATE_CATEGORIES.map((category) => ({ category, templates: templates.filter((t) => t.category === category.id) })).filter((s) => s.templates.length > 0);
}

// Several units of a category share a value (`%`, or the empty value of
// money), so the measurement type picks among them before the value alone.
export function measurementIndexFor(category: string, unit: string | undefined, measurementType: string | undefined): string {
  const units: readonly MeasurementUnit[] = isTemplateCategory(category) ? GOAL_MEASUREMENT_UNITS[category] : [];
  const value = unit ?? "";
  const exact = units.findIndex((u) => u.value === value && u.measurementType === measurementType);
  if (exact >= 0) return String(exact);
  const sameValue = units.findIndex((u) => u.value === value);
  return String(Math.max(sameValue, 0));
}

export function chosenUnit(category: TemplateCategoryId, measurement: string): MeasurementUnit {
  const units = GOAL_MEASUREMENT_UNITS[category];
  const index = /^\d+$/.test(measurement) ? Number(measurement) : -1;
  return units[index] ?? units[0]!;
}

export type TemplateFormValues = {
  title: string;
  description: string;
  category: TemplateCategoryId;
  difficulty: string;
  time_frame: string;
  measurement: string;
  default_target: string;
  reward_points: string;
  award_title: string;
  award_description: string;
};

// A value the form's selects do not offer opens as the default.
const oneOf = (allowed: readonly string[], value: string | undefined, fallback: string) => (value !== undefined && allowed.includes(value) ? value : fallback);

const numberText = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? String(value) : "0");

export function templateFormValues(template: RawGoalTemplate | undefined, defaultCategory: string | undefined): TemplateFormValues {
  const category: TemplateCategoryId = isTemplateCategory(template?.category) ? template.category : isTemplateCategory(defaultCategory) ? defaultCategory : "productivity";
  return {
    title: template?.title ?? "",
    description: template?.description ?? "",
    category,
    difficulty: oneOf(TEMPLATE_DIFFICULTIES, template?.difficulty, "medium"),
    time_frame: oneOf(TEMPLATE_TIME_FRAMES, template?.time_frame, "weekly"),
    measurement: template ? measurementIndexFor(category, template.unit, template.measurement_type) : "0",
    default_target: numberText(template?.default_target),
    reward_points: numberText(template?.reward_points),
    award_title: template?.award?.title ?? "",
    award_description: template?.award?.description ?? "",
  };
}

export type TemplateBody = {
  title: string;
  description?: string;
  category: TemplateCategoryId;
  icon: string;
  default_target: number;
  unit: string;
  time_frame: string;
  difficulty: string;
  measurement_type: string;
  reward_points: number;
  award: { title: string; description?: string; icon: string; category: string; i18n_key?: string };
};

export function templateBody(values: TemplateFormValues, template: RawGoalTemplate | undefined): TemplateBody {
  const unit = chosenUnit(values.category, values.measurement);
  const title = values.title.trim();
  const description = values.description.trim();
  const awardDescription = values.award_description.trim();
  const stored = template?.award;
  const body: TemplateBody = {
    title,
    category: values.category,
    icon: template?.icon || templateCategory(values.category)?.icon || "Target",
    default_target: Number(values.default_target),
    unit: unit.value,
    time_frame: values.time_frame,
    difficulty: values.difficulty,
    measurement_type: unit.measurementType || "number",
    reward_points: Number(values.reward_points),
    award: {
      title: values.award_title.trim() || title,
      icon: stored?.icon || "trophy",
      category: stored?.category || (templateCategory(values.category)?.label ?? values.category),
    },
  };
  // Left out when empty, except that clearing a stored description must
  // reach the service: a PATCH without the field would keep the old text.
  if (description !== "" || (template?.description ?? "") !== "") body.description = description;
  if (awardDescription !== "") body.award.description = awardDescription;
  if (stored?.i18n_key) body.award.i18n_key = stored.i18n_key;
  return body;
}
