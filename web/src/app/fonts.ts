// The two font families of every screen, carried inside the program so that
// it looks the same offline: IBM Plex Sans (300 to 700) and IBM Plex Mono (400
// to 600), in the Latin and Cyrillic subsets that English and Bulgarian need.
// A build may name a web-font style sheet instead (`VITE_CORVANE_FONT_URL`);
// its faces, declared later, take the place of the bundled ones, which are
// then never fetched.
import "@fontsource/ibm-plex-sans/latin-300.css";
import "@fontsource/ibm-plex-sans/latin-ext-300.css";
import "@fontsource/ibm-plex-sans/cyrillic-300.css";
import "@fontsource/ibm-plex-sans/cyrillic-ext-300.css";
import "@fontsource/ibm-plex-sans/latin-400.css";
import "@fontsource/ibm-plex-sans/latin-ext-400.css";
import "@fontsource/ibm-plex-sans/cyrillic-400.css";
import "@fontsource/ibm-plex-sans/cyrillic-ext-400.css";
import "@fontsource/ibm-plex-sans/latin-500.css";
import "@fontsource/ibm-plex-sans/latin-ext-500.css";
import "@fontsource/ibm-plex-sans/cyrillic-500.css";
import "@fontsource/ibm-plex-sans/cyrillic-ext-500.css";
import "@fontsource/ibm-plex-sans/latin-600.css";
import "@fontsource/ibm-plex-sans/latin-ext-600.css";
import "@fontsource/ibm-plex-sans/cyrillic-600.css";
import "@fontsource/ibm-plex-sans/cyrillic-ext-600.css";
import "@fontsource/ibm-plex-sans/latin-700.css";
import "@fontsource/ibm-plex-sans/latin-ext-700.css";
import "@fontsource/ibm-plex-sans/cyrillic-700.css";
import "@fontsource/ibm-plex-sans/cyrillic-ext-700.css";
import "@fontsource/ibm-plex-mono/latin-400.css";
import "@fontsource/ibm-plex-mono/latin-ext-400.css";
import "@fontsource/ibm-plex-mono/cyrillic-400.css";
import "@fontsource/ibm-plex-mono/cyrillic-ext-400.css";
import "@fontsource/ibm-plex-mono/latin-500.css";
import "@fontsource/ibm-plex-mono/latin-ext-500.css";
import "@fontsource/ibm-plex-mono/cyrillic-500.css";
import "@fontsource/ibm-plex-mono/cyrillic-ext-500.css";
import "@fontsource/ibm-plex-mono/latin-600.css";
import "@fontsource/ibm-plex-mono/latin-ext-600.css";
import "@fontsource/ibm-plex-mono/cyrillic-600.css";
import "@fontsource/ibm-plex-mono/cyrillic-ext-600.css";

const configured = (import.meta.env as Record<string, string | undefined>).VITE_CORVANE_FONT_URL;

export const FONT_STYLESHEET_URL = configured && configured.trim() !== "" ? configured.trim() : null;

export function linkFontStylesheet(doc: Document = document): void {
  if (!FONT_STYLESHEET_URL) return;
  const link = doc.createElement("link");
  link.rel = "stylesheet";
  link.href = FONT_STYLESHEET_URL;
  doc.head.append(link);
}
