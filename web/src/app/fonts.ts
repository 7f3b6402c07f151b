// The two font families of every screen, carried inside the program so that
// it looks the same offline: IBM Plex Sans (300 to 700) and IBM Plex Mono (400
// to 600), in the Latin and Cyrillic subsets that English and Bulgarian need,
// each fetched only once a text needs its characters (fonts.css).
// A build may name a web-font style sheet instead (`VITE_CORVANE_FONT_URL`);
// its faces, declared later, take the place of the bundled ones, which are
// then never fetched.
import "./fonts.css";

const configured = (import.meta.env as Record<string, string | undefined>).VITE_CORVANE_FONT_URL;

export const FONT_STYLESHEET_URL = configured && configured.trim() !== "" ? configured.trim() : null;

export function linkFontStylesheet(doc: Document = document): void {
  if (!FONT_STYLESHEET_URL) return;
  const link = doc.createElement("link");
  link.rel = "stylesheet";
  link.href = FONT_STYLESHEET_URL;
  doc.head.append(link);
}
