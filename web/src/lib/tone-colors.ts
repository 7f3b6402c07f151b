// The soft chip colours of one accent colour: a pale background, a dark text
// and a light border in the colour's own hue, and the colour itself for a
// dot. Pure.
import { COLOR_PALETTE_BY_ID, type PaletteColorId } from "./palette";

export type ToneName = PaletteColorId;
export type ToneColors = { bg: string; text: string; border: string; dot: string };

// The tones are the palette's accents, each also a theme variable `--color-<tone>`.
export const TONE_PALETTE: Readonly<Record<ToneName, string>> = Object.fromEntries(
  Object.entries(COLOR_PALETTE_BY_ID).map(([id, color]) => [id, color.hex]),
) as Record<ToneName, string>;

export const toneHex = (tone: string): string => TONE_PALETTE[tone as ToneName] ?? TONE_PALETTE.slate;

// Hue and saturation of a "#RRGGBB" colour, both whole numbers.
function hueAndSaturation(hex: string): [number, number] {
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16) / 255) as [number, number, number];
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  if (max === min) return [0, 0];
  const light = (max + min) / 2;
  const d = max - min;
  const saturation = light > 0.5 ? d / (2 - max - min) : d / (max + min);
  const hue = max === r ? ((g - b) / d + (g < b ? 6 : 0)) / 6 : max === g ? ((b - r) / d + 2) / 6 : ((r - g) / d + 4) / 6;
  return [Math.round(hue * 360), Math.round(saturation * 100)];
}

export function toneColors(hex: string): ToneColors {
  const [h, s] = /^#[0-9a-f]{6}$/i.test(hex) ? hueAndSaturation(hex) : [0, 0];
  return {
    bg: `hsl(${h} ${s}% 90%)`,
    text: `hsl(${h} ${Math.min(s + 10, 100)}% 25%)`,
    border: `hsl(${h} ${s}% 80%)`,
    dot: hex,
  };
}
