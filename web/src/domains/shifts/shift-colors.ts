// The colour names of shift templates and the palette tone each one is drawn
// in. A template may come back as a palette hex (the service client snaps
// colour fields onto the palette), which selects its tone directly.
import { COLOR_PALETTE, type PaletteColorId } from "../../lib/palette";

export const SHIFT_COLOR_NAMES = ["green", "cyan", "blue", "purple", "rose", "amber", "red", "slate"] as const;

const TONE_OF_NAME: Readonly<Record<string, PaletteColorId>> = {
  green: "sage",
  cyan: "teal",
  teal: "teal",
  blue: "dusty",
  indigo: "dusty",
  purple: "plum",
  violet: "plum",
  rose: "rose",
  pink: "rose",
  amber: "amber",
  yellow: "amber",
  red: "terracotta",
  orange: "terracotta",
  slate: "slate",
};

export type ShiftColorStyle = { tone: PaletteColorId; hex: string; bg: string; border: string; text: string; dot: string; bar: string };

function styleOf(tone: PaletteColorId): ShiftColorStyle {
  const hex = COLOR_PALETTE.find((c) => c.id === tone)?.hex ?? "#6F8FB0";
  const mix = (pct: number) => `color-mix(in srgb, ${hex} ${pct}%, transparent)`;
  return { tone, hex, bg: mix(15), border: mix(30), text: hex, dot: hex, bar: mix(70) };
}

export const SHIFT_COLORS: Readonly<Record<string, ShiftColorStyle>> = Object.fromEntries(
  Object.entries(TONE_OF_NAME).map(([name, tone]) => [name, styleOf(tone)]),
);

export function shiftToneOf(color: string | null | undefined): PaletteColorId {
  const text = String(color ?? "").trim();
  const byName = TONE_OF_NAME[text.toLowerCase()];
  if (byName) return byName;
  const byHex = COLOR_PALETTE.find((c) => c.hex.toLowerCase() === text.toLowerCase());
  return byHex?.id ?? "dusty";
}

// Unknown and missing names take the styles of `blue`.
export function shiftColorStyle(color: string | null | undefined): ShiftColorStyle {
  return styleOf(shiftToneOf(color));
}
