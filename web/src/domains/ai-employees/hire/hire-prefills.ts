// What the hire wizard fills in before the user types: a name nobody in the
// company uses yet, the handle that follows it, the bio of the template and
// the title a template card gives. Randomness comes in from the caller. Pure.
import { EXECUTIVE_TYPE, KNOWN_AI_TEMPLATE_KEYS } from "../templates";
import { AI_HANDLE_PATTERN, type ExecutiveMode } from "./hire-form";

export const AI_NAME_SUGGESTIONS: readonly string[] = [
  "Mira", "Nia", "Lora", "Vera", "Ema", "Iva", "Lea", "Nora", "Tea", "Mila",
  "Ada", "Ela", "Eva", "Ria", "Lina", "Kaya", "Zara", "Sia", "Tina", "Ana",
  "Leo", "Niko", "Theo", "Milo", "Ivo", "Emil", "Alex", "Sami", "Remi", "Dani",
  "Luka", "Noa", "Kai", "Oli", "Ren", "Max", "Ben", "Filip", "Boris", "Viktor",
];

export type NamedEmployee = { name?: string | null; ai?: { handle?: string | null } | null };

// A name from the suggestions that no active employee's first name or AI
// handle already uses, never the current one; when every name is taken, any
// other name; "Mira" when nothing is left.
export function suggestAiName(activeEmployees: readonly NamedEmployee[], currentName = "", random: () => number = Math.random): string {
  const taken = new Set<string>();
  for (const e of activeEmployees) {
    const first = (e.name ?? "").trim().split(/\s+/)[0];
    if (first) taken.add(first.toLowerCase());
    if (e.ai?.handle) taken.add(e.ai.handle.toLowerCase());
  }
  const rest = AI_NAME_SUGGESTIONS.filter((n) => n !== currentName);
  const free = rest.filter((n) => !taken.has(n.toLowerCase()));
  const pool = free.length > 0 ? free : rest;
  if (pool.length === 0) return "Mira";
  return pool[Math.min(pool.length - 1, Math.floor(random() * pool.length))] ?? "Mira";
}

// The handle a name gives: base letters without marks, lower case, runs of
// anything else as one hyphen, starting with a letter, at most 24 long; empty
// when what is left is no valid handle.
export function handleFromName(name: string): string {
  const slug = name
    .normalize("NFKD")
    .replace(/\p{M}/gu, "")
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .replace(/^[^a-z]+/, "")
    .slice(0, 24)
    .replace(/-+$/, "");
  return AI_HANDLE_PATTERN.test(slug) ? slug : "";
}

const BIO_TEMPLATES = new Set<string>(KNOWN_AI_TEMPLATE_KEYS);

// The key and values of the default bio, or null for an empty bio.
export function defaultBio(
  templateKey: string,
  name: string,
  title: string,
  executiveMode: ExecutiveMode,
): { key: string; fallback: string; values: { name: string; title: string } } | null {
  const trimmed = name.trim();
  if (!trimmed) return null;
  const own =
    templateKey === EXECUTIVE_TYPE && executiveMode === "inside"
      ? "executive_inside"
      : BIO_TEMPLATES.has(templateKey)
        ? templateKey
        : "";
  const fallback = "team:aiBioDefault";
  return { key: own ? `team:aiBioDefault_${own}` : fallback, fallback, values: { name: trimmed, title: title.trim().toLowerCase() } };
}
