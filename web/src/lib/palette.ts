// The eight accent colours and the snapping of colour fields onto them. The
// service client snaps every body it sends and every result it receives, so
// the front end only ever holds palette colours in `color`, `color_hex` and
// `accent_color`. Pure functions.

export type PaletteColor = {
  id: PaletteColorId;
  hex: string;
  name: string;
  cssVar: string;
};

export type PaletteColorId =
  | "sage"
  | "teal"
  | "dusty"
  | "plum"
  | "rose"
  | "amber"
  | "terracotta"
  | "slate";

export const COLOR_PALETTE: readonly PaletteColor[] = [
  { id: "sage", hex: "#6B9A6E", name: "Sage", cssVar: "color-sage" },
  { id: "teal", hex: "#5AA29A", name: "Teal", cssVar: "color-teal" },
  { id: "dusty", hex: "#6F8FB0", name: "Dusty", cssVar: "color-dusty" },
  { id: "plum", hex: "#8B6FAE", name: "Plum", cssVar: "color-plum" },
  { id: "rose", hex: "#C77A91", name: "Rose", cssVar: "color-rose" },
  { id: "amber", hex: "#C9A765", name: "Amber", cssVar: "color-amber" },
  { id: "terracotta", hex: "#B56B5B", name: "Terracotta", cssVar: "color-terracotta" },
  { id: "slate", hex: "#8A8A82", name: "Slate", cssVar: "color-slate" },
];

export const COLOR_PALETTE_BY_ID: Readonly<Record<PaletteColorId, PaletteColor>> =
  Object.fromEntries(COLOR_PALETTE.map((c) => [c.id, c])) as Record<PaletteColorId, PaletteColor>;

export const DEFAULT_ACCENT_COLOR = "#6B9A6E";

const COLOR_FIELDS = new Set(["color", "color_hex", "accent_color"]);

type Rgb = [number, number, number];

function rgbOf(sixDigits: string): Rgb {
  return [0, 2, 4].map((i) => parseInt(sixDigits.slice(i, i + 2), 16)) as Rgb;
}

const PALETTE_RGB = COLOR_PALETTE.map((c) => rgbOf(c.hex.slice(1)));

// Short and alpha forms are widened or cut to six digits; anything else is
// not a colour we can place.
function parseHex(text: string): string | null {
  let digits = text.trim().replace("#", "");
  if (!/^[0-9a-fA-F]+$/.test(digits)) return null;
  if (digits.length === 3) digits = [...digits].map((d) => d + d).join("");
  else if (digits.length === 4) digits = [...digits.slice(0, 3)].map((d) => d + d).join("");
  else if (digits.length === 8) digits = digits.slice(0, 6);
  return digits.length === 6 ? digits : null;
}

// Colours stored by name keep their tone instead of falling to the default.
const TONE_OF_COLOR_NAME: Readonly<Record<string, PaletteColorId>> = {
  green: "sage", cyan: "teal", teal: "teal", blue: "dusty", indigo: "dusty", purple: "plum", violet: "plum",
  rose: "rose", pink: "rose", amber: "amber", yellow: "amber", red: "terracotta", orange: "terracotta", slate: "slate",
};

export function snapToPalette(value: string | null | undefined): string {
  if (!value) return DEFAULT_ACCENT_COLOR;
  const upper = value.trim().toUpperCase();
  const exact = COLOR_PALETTE.find((c) => c.hex === upper);
  if (exact) return exact.hex;
  const named = TONE_OF_COLOR_NAME[value.trim().toLowerCase()];
  if (named) return COLOR_PALETTE_BY_ID[named].hex;
  const digits = parseHex(value);
  if (!digits) return DEFAULT_ACCENT_COLOR;
  const [r, g, b] = rgbOf(digits);
  let best = 0;
  let bestDistance = Infinity;
  PALETTE_RGB.forEach(([pr, pg, pb], i) => {
    const distance = 2 * (r - pr) ** 2 + 4 * (g - pg) ** 2 + 3 * (b - pb) ** 2;
    // Strictly smaller, so the earlier entry keeps a tie.
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  });
  return COLOR_PALETTE[best]?.hex ?? DEFAULT_ACCENT_COLOR;
}

export function snapColorFields(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(snapColorFields);
  if (value === null || typeof value !== "object") return value;
  if (!isPlainObject(value)) return value;
  const out: Record<string, unknown> = {};
  for (const [key, member] of Object.entries(value)) {
    out[key] =
      COLOR_FIELDS.has(key) && typeof member === "string"
        ? snapToPalette(member)
        : snapColorFields(member);
  }
  return out;
}

function isPlainObject(value: object): value is Record<string, unknown> {
  const proto = Object.getPrototypeOf(value);
  return proto === Object.prototype || proto === null;
}
