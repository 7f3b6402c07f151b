// The two font families of every screen, carried inside the program so that
// it looks the same offline: IBM Plex Sans (300 to 700) and IBM Plex Mono (400
// to 600), in the Latin and Cyrillic subsets that English and Bulgarian need,
// each fetched only once a text needs its characters (fonts.css).
// A build may name a web-font style sheet instead (`VITE_CORVANE_FONT_URL`);
// its faces, declared later, take the place of the bundled ones, which are
// then never fetched.
import "./fonts.css";

import type { Language } from "../i18n/namespaces";
import { FIRST_SCREEN_FACES, type FontScript } from "./first-screen-faces";

const configured = (import.meta.env as Record<string, string | undefined>).VITE_CORVANE_FONT_URL;

export const FONT_STYLESHEET_URL = configured && configured.trim() !== "" ? configured.trim() : null;

export function linkFontStylesheet(doc: Document = document): void {
  if (!FONT_STYLESHEET_URL) return;
  const link = doc.createElement("link");
  link.rel = "stylesheet";
  link.href = FONT_STYLESHEET_URL;
  doc.head.append(link);
}

// A letter of each script a first-screen face covers, for the face set to
// pick the face by its range.
const SCRIPT_LETTER: Record<FontScript, string> = { latin: "A", cyrillic: "\u0414" };

// How long the first render waits for its faces at most: the bundled ones
// come from the program itself in a few milliseconds.
export const FIRST_SCREEN_FONTS_WAIT_MS = 300;

// Settles once the faces of the first screen in `language` have loaded (or
// failed to), or after FIRST_SCREEN_FONTS_WAIT_MS, at once for a build that
// names its own web-font style sheet. Text styled while its face is still
// loading goes to the fallback families of the stack, which the engine
// resolves anew for each size and weight on the screen (some 10 ms each
// here): the login window's first style pass took some 70 to 110 ms so,
// against 2 or 3 ms with the faces loaded. The files the boot page asks for
// early do not spare that: the program's web context keeps next to nothing
// in its memory cache (the document viewer model), and they are fetched
// again when a style first uses their faces.
export function firstScreenFontsLoaded(
  language: Language,
  fonts: FontFaceSet | undefined = globalThis.document?.fonts,
): Promise<void> {
  if (FONT_STYLESHEET_URL || !fonts) return Promise.resolve();
  const loads = FIRST_SCREEN_FACES[language].map(({ script, weight }) =>
    fonts.load(`${weight} 1em "IBM Plex Sans"`, SCRIPT_LETTER[script]).then(
      () => undefined,
      () => undefined,
    ),
  );
  let timer: ReturnType<typeof setTimeout> | undefined;
  const bound = new Promise<void>((resolve) => {
    timer = setTimeout(resolve, FIRST_SCREEN_FONTS_WAIT_MS);
  });
  return Promise.race([Promise.all(loads).then(() => undefined), bound]).finally(() => clearTimeout(timer));
}
