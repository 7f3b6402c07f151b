// The chosen theme ("light", "dark" or "system"), kept under `corvane_theme`;
// anything else, or unreadable storage, reads as "light". `setTheme` tells the
// other window (`theme-changed`); `applyTheme` is how a window takes the other
// window's change, without sending it back.
import { create } from "zustand";

import { emit } from "../native/bridge";
import { keepLocal, readLocal } from "./session-keeping";

export const THEMES = ["light", "dark", "system"] as const;
export type Theme = (typeof THEMES)[number];

export const THEME_STORAGE_KEY = "corvane_theme";

export function isTheme(value: unknown): value is Theme {
  return typeof value === "string" && (THEMES as readonly string[]).includes(value);
}

export function storedTheme(): Theme {
  const value = readLocal(THEME_STORAGE_KEY);
  return isTheme(value) ? value : "light";
}

// The class the document root carries: "system" follows the platform.
export function themeClass(theme: Theme, prefersDark: () => boolean = platformPrefersDark): "dark" | "light" {
  if (theme === "system") return prefersDark() ? "dark" : "light";
  return theme;
}

function platformPrefersDark(): boolean {
  return typeof matchMedia === "function" && matchMedia("(prefers-color-scheme: dark)").matches;
}

type ThemeState = {
  theme: Theme;
  setTheme(theme: Theme): void;
  applyTheme(theme: Theme): void;
};

export const useThemeStore = create<ThemeState>((set) => ({
  theme: storedTheme(),
  setTheme(theme) {
    if (!isTheme(theme)) return;
    keepLocal(THEME_STORAGE_KEY, theme);
    set({ theme });
    emit("theme-changed", { theme }).catch(() => undefined);
  },
  applyTheme(theme) {
    if (!isTheme(theme)) return;
    keepLocal(THEME_STORAGE_KEY, theme);
    set({ theme });
  },
}));
