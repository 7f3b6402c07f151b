// Template and award texts in the interface language, and the award a
// completed goal earns. A text is looked up under `goals:catalogue`; where the
// translation files have none, the stored English text stands.
import i18n from "i18next";

import { BUILT_IN_GOAL_TEMPLATES, GENERIC_AWARDS, type BuiltInTemplate } from "./catalogue-data";

export type CatalogueTranslate = (key: string, options?: Record<string, unknown>) => string;

const NS = "goals";
const BASE = "catalogue";

const defaultTranslate: CatalogueTranslate = (key, options) => i18n.t(key, options);

// A translator hands back the key (with or without its namespace) or some
// other dotted key when it has no text for it.
const DOTTED_KEY = /^[A-Za-z][A-Za-z0-9]*\.[A-Za-z0-9.]+$/;

function translated(t: CatalogueTranslate, path: string, options?: Record<string, unknown>): string | null {
  const key = `${NS}:${BASE}.${path}`;
  const text = t(key, options);
  if (typeof text !== "string" || text === "" || text === key || text === `${BASE}.${path}` || DOTTED_KEY.test(text)) return null;
  return text;
}

type Texts = { i18nKey?: string; title: string; description?: string };

export function templateTitle(template: Texts, t: CatalogueTranslate = defaultTranslate): string {
  return (template.i18nKey && translated(t, `templates.${template.i18nKey}.title`)) || template.title;
}

export function templateDescription(template: Texts, t: CatalogueTranslate = defaultTranslate): string {
  return (template.i18nKey && translated(t, `templates.${template.i18nKey}.description`)) || (template.description ?? "");
}

export function templateAwardTitle(award: Texts, t: CatalogueTranslate = defaultTranslate): string {
  return (award.i18nKey && translated(t, `awards.${award.i18nKey}.title`)) || award.title;
}

export type GoalAward = { title: string; description: string; icon: string; category: string; i18nKey: string; rewardPoints: number };

// A blank title would be contained in every template's title; such a goal
// gets the generic award instead of the first template's.
export function matchingTemplate(goalTitle: string): BuiltInTemplate | undefined {
  if (goalTitle.trim() === "") return undefined;
  return BUILT_IN_GOAL_TEMPLATES.find((tpl) => goalTitle.includes(tpl.title) || tpl.title.includes(goalTitle));
}

function genericKey(difficulty: string): keyof typeof GENERIC_AWARDS {
  if (difficulty === "hard") return "genericConqueror";
  if (difficulty === "easy") return "genericAchiever";
  return "genericChampion";
}

export function awardForGoal(goalTitle: string, difficulty: string, points: number, t: CatalogueTranslate = defaultTranslate): GoalAward {
  const template = matchingTemplate(goalTitle);
  if (template) return { ...template.award, rewardPoints: template.rewardPoints };
  const key = genericKey(difficulty);
  return {
    title: translated(t, `awards.${key}.title`) ?? GENERIC_AWARDS[key],
    description: translated(t, `awards.${key}.description`, { title: goalTitle }) ?? `Successfully completed the goal "${goalTitle}".`,
    icon: "trophy",
    category: "Achievement",
    i18nKey: key,
    rewardPoints: points,
  };
}

const COMPLETED_ENDING = " — Completed";

// A stored award's title and description in the interface language: the
// award of the built-in template it names, else the template's own title
// for a "… — Completed" award, else as stored.
export function localizeAwardText(title: string, description: string, t: CatalogueTranslate = defaultTranslate): { title: string; description: string } {
  const completed = title.endsWith(COMPLETED_ENDING);
  const base = (completed ? title.slice(0, -COMPLETED_ENDING.length) : title).trim();
  const suffix = translated(t, "awardCompletedSuffix") ?? "Completed";
  const ending = (text: string) => (completed ? `${text} — ${suffix}` : text);

  const near = base === "" ? undefined : BUILT_IN_GOAL_TEMPLATES.find((tpl) => tpl.title === base || base.includes(tpl.title) || tpl.title.includes(base));
  const awardTitle = near ? translated(t, `awards.${near.award.i18nKey}.title`) : null;
  if (near && awardTitle) {
    return { title: ending(awardTitle), description: translated(t, `awards.${near.award.i18nKey}.description`) ?? description };
  }
  if (completed) {
    const exact = BUILT_IN_GOAL_TEMPLATES.find((tpl) => tpl.title === base);
    const templateText = exact ? translated(t, `templates.${exact.i18nKey}.title`) : null;
    if (templateText) return { title: ending(templateText), description };
  }
  return { title, description };
}
