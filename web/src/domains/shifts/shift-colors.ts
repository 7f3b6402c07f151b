// The colour names of shift templates and the palette tone each one is drawn
// in. A template comes back as a palette hex (the service client snaps every
// colour field onto the palette, on the way out and back), which selects its
// tone directly and, since the eight names and the eight tones pair one to
// one, the name it was saved with.
import { COLOR_PALETTE, type PaletteColorId } from "../../lib/palette";

export const SHIFT_COLOR_NAMES = ["green", "cyan", "blue", "purple", "rose", "amber", "red", "slate"] as const;
export type ShiftColorName = (typeof SHIFT_COLOR_NAMES)[number];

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

const NAME_OF_TONE: Readonly<Record<PaletteColorId, ShiftColorName>> = {
  sage: "green",
  teal: "cyan",
  dusty: "blue",
  plum: "purple",
  rose: "rose",
  amber: "amber",
  terracotta: "red",
  slate: "slate",
};

// The editor's name for a stored colour, be it a name or a palette hex;
// unknown values read as `blue`.
export function shiftColorName(color: string | null | undefined): ShiftColorName {
  return NAME_OF_TONE[shiftToneOf(color)];
}
