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
  "legal",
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
  "security",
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

// What the timer window draws (the login form and the bar): carried in the
// application script itself (start-strings.ts), so that its first screen never
// waits for a locale file. Every other namespace is fetched when the first
// screen that draws it is shown.
export const START_NAMESPACES: readonly Namespace[] = ["common", "auth", "timer"];

// What the dashboard window's frame draws around its pages (title bar,
// sidebar, header, the placeholder before the session, the fallback chain),
// fetched together with the window's own code.
export const DASHBOARD_FRAME_NAMESPACES: readonly Namespace[] = [
  "sidebar",
  "systemLabels",
  "roles",
  "team",
  "chat",
  "dashboard",
  "onboarding",
  "support",
  "approvals",
];

// Where a key missing from its own namespace is looked for next, in order.
export const FALLBACK_NAMESPACES: readonly Namespace[] = ["common", "support", "approvals"];

export const LOCALES_PATH = "/locales/{{lng}}/{{ns}}.json";

export const LANGUAGE_STORAGE_KEY = "corvane_language";

export function isLanguage(value: unknown): value is Language {
  return typeof value === "string" && (LANGUAGES as readonly string[]).includes(value);
}

// The kept interface language; without one, the desktop's language when it is
// Bulgarian (the web view's `navigator.language` follows the session's
// locale), else English.
export function storedLanguage(): Language {
  try {
    const value = globalThis.localStorage?.getItem(LANGUAGE_STORAGE_KEY);
    if (isLanguage(value)) return value;
  } catch {
    // Storage that cannot be read keeps no language.
  }
  return desktopLanguage();
}

function desktopLanguage(): Language {
  const tag = globalThis.navigator?.language ?? "";
  return tag.toLowerCase().split(/[-_]/)[0] === "bg" ? "bg" : FALLBACK_LANGUAGE;
}
