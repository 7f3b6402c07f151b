// The notebook's covers and the file name its exports are saved under.
export const TINTS = ["slate", "amber", "sage", "clay", "plum", "ocean"] as const;
export type Tint = (typeof TINTS)[number];

const TINT_TOKENS: Record<Tint, string> = {
  slate: "--color-slate",
  amber: "--color-amber",
  sage: "--color-sage",
  clay: "--color-terracotta",
  plum: "--color-plum",
  ocean: "--color-dusty",
};

export function tintOf(value: unknown): Tint {
  return TINTS.includes(value as Tint) ? (value as Tint) : "slate";
}

export const tintColor = (value: unknown): string => `var(${TINT_TOKENS[tintOf(value)]})`;

export const MAX_PAGES = 50;

export function notebookFileName(title: string): string {
  const name = title
    .replace(/[\\/:*?"<>|]/g, "-")
    .replace(/\s+/g, " ")
    .trim()
    .slice(0, 80);
  return name === "" ? "notebook" : name;
}

export const clampPages = (n: number): number => Math.min(MAX_PAGES, Math.max(0, Math.round(n)));
