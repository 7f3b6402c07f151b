// The translation namespaces and languages of the front end: one JSON file
// per namespace and language under /locales/{lng}/{ns}.json.

export const LANGUAGES = ["en", "bg"] as const;
export type Language = (typeof LANGUAGES)[number];

export const FALLBACK_LANGUAGE: Language = "en";

export const NAMESPACES = [
  "approvals",
  "auth",
  "awards",
  "billing",
  "chat",
  "clients",
  "common",
  "dashboard",
  "department",
  "expenses",
  "goals",
  "meetings",
  "notebook",
  "onboarding",
  "organization",
  "payroll",
  "performance",
  "profit",
  "projects",
  "roles",
  "schedule",
  "settings",
  "shifts",
  "sidebar",
  "support",
  "systemLabels",
  "tasks",
  "team",
  "timer",
] as const;
export type Namespace = (typeof NAMESPACES)[number];

// Loaded before the first screen; the rest when a screen first asks.
export const PRELOADED_NAMESPACES: readonly Namespace[] = [
  "common",
  "sidebar",
  "timer",
  "onboarding",
  "systemLabels",
  "goals",
  "support",
  "approvals",
  "projects",
  "chat",
  "notebook",
];

// Where a key missing from its own namespace is looked for next, in order.
export const FALLBACK_NAMESPACES: readonly Namespace[] = ["common", "support", "approvals"];

export const LOCALES_PATH = "/locales/{{lng}}/{{ns}}.json";

export const LANGUAGE_STORAGE_KEY = "corvane_language";

export function isLanguage(value: unknown): value is Language {
  return typeof value === "string" && (LANGUAGES as readonly string[]).includes(value);
}

export function storedLanguage(): Language {
  try {
    const value = globalThis.localStorage?.getItem(LANGUAGE_STORAGE_KEY);
    return isLanguage(value) ? value : FALLBACK_LANGUAGE;
  } catch {
    return FALLBACK_LANGUAGE;
  }
}
