// The language AI employees use among themselves: a language of the
// interface, or automatic (the language they are written to), stored as no
// value.
export const AI_LANGUAGE_CHOICES = ["auto", "bg", "en"] as const;
export type AiLanguageChoice = (typeof AI_LANGUAGE_CHOICES)[number];

export function aiLanguageChoice(value: unknown): AiLanguageChoice {
  return value === "bg" || value === "en" ? value : "auto";
}

export const aiLanguageValue = (choice: AiLanguageChoice): "bg" | "en" | null => (choice === "auto" ? null : choice);
