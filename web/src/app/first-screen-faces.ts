// The faces of IBM Plex Sans the login form draws (regular, medium and
// semibold, fonts.css), by interface language: a Bulgarian form draws
// Cyrillic letters and Latin digits and signs. The build has the page ask
// for their files before any script or style sheet (vite.config.ts), and the
// page waits for them before its first render (fonts.ts).
import type { Language } from "../i18n/namespaces";

export type FontScript = "latin" | "cyrillic";
export type FirstScreenFace = { script: FontScript; weight: 400 | 500 | 600 };

const face = (script: FontScript, weight: FirstScreenFace["weight"]): FirstScreenFace => ({ script, weight });

export const FIRST_SCREEN_FACES: Record<Language, readonly FirstScreenFace[]> = {
  en: [face("latin", 400), face("latin", 500), face("latin", 600)],
  bg: [face("cyrillic", 400), face("cyrillic", 500), face("cyrillic", 600), face("latin", 400), face("latin", 500)],
};
