// The board's colours and font, read from custom properties of its root
// element so that the application theme reaches the canvas; an unset
// property keeps the dark default. Also the luminance rule that picks a
// note's text colour.
import type { WhiteboardTheme } from "./types";

export const DEFAULT_WHITEBOARD_THEME: WhiteboardTheme = {
  surface: "#1A1712",
  grid: "rgba(231,226,214,0.07)",
  stroke: "#E7E2D6",
  text: "#E7E2D6",
  selection: "#6F8FB0",
  selectionFill: "rgba(111,143,176,0.12)",
  handleFill: "#FFFFFF",
  handleStroke: "#6F8FB0",
  noteFill: "#C9A765",
  noteText: "#1A1712",
  fontFamily: "Inter, ui-sans-serif, system-ui, -apple-system, sans-serif",
};

const THEME_PROPERTIES: Record<keyof WhiteboardTheme, string> = {
  surface: "--wb-surface",
  grid: "--wb-grid",
  stroke: "--wb-ink",
  text: "--wb-text",
  selection: "--wb-selection",
  selectionFill: "--wb-selection-fill",
  handleFill: "--wb-handle-fill",
  handleStroke: "--wb-handle-stroke",
  noteFill: "--wb-note-fill",
  noteText: "--wb-note-text",
  fontFamily: "--wb-font",
};

// Set by each binding on the board's root: ties the board to the app theme.
export const WHITEBOARD_THEME_VARS: Record<string, string> = {
  "--wb-surface": "var(--color-background)",
  "--wb-panel": "var(--color-card)",
  "--wb-border": "var(--color-border)",
  "--wb-text": "var(--color-foreground)",
  "--wb-ink": "var(--color-foreground)",
  "--wb-muted": "var(--color-muted-foreground)",
  "--wb-accent": "var(--color-primary)",
  "--wb-hover": "var(--color-muted)",
  "--wb-grid": "var(--color-border)",
  "--wb-font": "var(--font-sans)",
};

export function readWhiteboardTheme(root: Element | null): WhiteboardTheme {
  if (!root || typeof getComputedStyle !== "function") return { ...DEFAULT_WHITEBOARD_THEME };
  const style = getComputedStyle(root);
  const theme = { ...DEFAULT_WHITEBOARD_THEME };
  for (const key of Object.keys(THEME_PROPERTIES) as (keyof WhiteboardTheme)[]) {
    const value = style.getPropertyValue(THEME_PROPERTIES[key]).trim();
    if (value !== "") theme[key] = value;
  }
  return theme;
}

// Relative luminance 0 … 1 of #rgb, #rrggbb, rgb() or rgba(); null otherwise.
export function colorLuminance(color: string): number | null {
  const text = color.trim();
  let rgb: number[] | null = null;
  const hex = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(text);
  if (hex) {
    const digits = hex[1]!;
    const full = digits.length === 3 ? [...digits].map((d) => d + d).join("") : digits;
    rgb = [0, 2, 4].map((at) => parseInt(full.slice(at, at + 2), 16));
  } else {
    const fn = /^rgba?\(\s*([\d.]+)[\s,]+([\d.]+)[\s,]+([\d.]+)/i.exec(text);
    if (fn) rgb = [fn[1]!, fn[2]!, fn[3]!].map(Number);
  }
  if (!rgb || rgb.some((v) => !Number.isFinite(v))) return null;
  const [r, g, b] = rgb as [number, number, number];
  return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
}

export function noteTextColor(fill: string | null, theme: WhiteboardTheme): string {
  const luminance = colorLuminance(fill ?? theme.noteFill);
  if (luminance === null) return theme.noteText;
  return luminance > 0.55 ? "#1A1712" : "#FFFFFF";
}
