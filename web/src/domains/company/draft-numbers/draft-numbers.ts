// How the settings dialogs read what was typed into their number fields.
// Each field says what an empty or unreadable entry stands for, so a
// cleared field is never mistaken for a typed zero.

// A whole number, or the fallback for an empty or unreadable entry.
export function wholeOr(text: string, fallback: number): number {
  const n = Number.parseInt(text.trim(), 10);
  return Number.isFinite(n) ? n : fallback;
}

// A decimal number, or the fallback for an empty or unreadable entry.
export function decimalOr(text: string, fallback: number): number {
  const trimmed = text.trim();
  if (trimmed === "") return fallback;
  const n = Number(trimmed.replace(",", "."));
  return Number.isFinite(n) ? n : fallback;
}

// Null for an empty field, else the decimal typed (null when unreadable).
export function decimalOrNull(text: string): number | null {
  const n = decimalOr(text, Number.NaN);
  return Number.isFinite(n) ? n : null;
}

// Null for an empty field, else the whole number typed (null when unreadable).
export function wholeOrNull(text: string): number | null {
  const n = wholeOr(text, Number.NaN);
  return Number.isFinite(n) ? n : null;
}

// A stored number as the text of its field; empty for none.
export function numberText(value: unknown): string {
  return typeof value === "number" && Number.isFinite(value) ? String(value) : "";
}

export function numberOr(value: unknown, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) ? value : fallback;
}

export function textOr(value: unknown, fallback = ""): string {
  return typeof value === "string" ? value : fallback;
}

export function flagOr(value: unknown, fallback: boolean): boolean {
  return typeof value === "boolean" ? value : fallback;
}
