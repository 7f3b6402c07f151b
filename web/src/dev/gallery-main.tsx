// Entry of the widget gallery, a development page (served by `vite dev` at
// /src/dev/gallery.html and built only for the browser checks). The query
// string picks the theme (`?theme=light`) and the language (`?lang=bg`);
// files that exports would save are kept in `window.__galleryFiles`.
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";

import "./gallery.css";
import { registerBrowserCommand } from "../native/bridge";
import { Gallery } from "./gallery";

const params = new URLSearchParams(window.location.search);
document.documentElement.className = params.get("theme") === "light" ? "light" : "dark";
localStorage.setItem("corvane_language", params.get("lang") === "bg" ? "bg" : "en");

type SavedFile = { path: string; data: unknown };
const files: SavedFile[] = [];
Object.assign(window, { __galleryFiles: files });
registerBrowserCommand("plugin:dialog|save", (args) => `/gallery/${String(args.defaultPath)}`);
registerBrowserCommand("plugin:fs|write_file", (args) => {
  files.push({ path: String(args.path), data: args.data });
  return null;
});

// The translation set-up reads the language kept above, so it loads after it.
void import("../i18n/i18n").then(async ({ translationsReady }) => {
  await translationsReady;
  const root = document.getElementById("root");
  if (!root) throw new Error("the gallery has no #root element");
  createRoot(root).render(
    <StrictMode>
      <Gallery />
    </StrictMode>,
  );
});
