// How the settings page and the classification explainer name what the
// monitor last saw: the category in the user's language with its source, and
// the program and window it came from.
import type { TFunction } from "i18next";

const CATEGORY_KEYS: Record<string, string> = {
  productive: "common:activityProductive",
  idle: "common:activityIdle",
  break: "common:activityBreak",
  overtime: "common:activityOvertime",
  off_work: "common:activityOffWork",
};

export function categoryText(t: TFunction, category: string, source: string): string {
  const key = CATEGORY_KEYS[category];
  const name = key ? t(key) : category;
  return source ? `${name} (${source})` : name;
}

export function windowText(appName: string, windowTitle: string): string {
  return [appName, windowTitle].filter((part) => part !== "").join(": ");
}
