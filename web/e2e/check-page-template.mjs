// The page most check pages are: a full-height root for their script to
// mount into. A check page's folder (e2e/<name>-check/) holds only its
// script, <name>-check.ts, and its index.html is made from check-page.html
// as the check build asks for it; a page laid out otherwise keeps an
// index.html of its own, which is taken as it stands.
import { existsSync, readFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";

const TEMPLATE = readFileSync(new URL("./check-page.html", import.meta.url), "utf8");

/**
 * The script of the check page at `page` (a path ending in
 * `<name>-check/index.html`) when its page is made from the template, else
 * null. @param {string} page
 */
function templatedEntry(page) {
  if (basename(page) !== "index.html" || existsSync(page)) return null;
  const folder = basename(dirname(page));
  if (!folder.endsWith("-check")) return null;
  const entry = `${folder}.ts`;
  return existsSync(join(dirname(page), entry)) ? entry : null;
}

/** Whether the check folder `dir` (absolute) has a page, its own or the template's. @param {string} dir */
export function hasCheckPage(dir) {
  const page = join(dir, "index.html");
  return existsSync(page) || templatedEntry(page) !== null;
}

/** The page made for the check folder's script. @param {string} entry */
function pageFor(entry) {
  const name = entry.replace(/-check\.ts$/, "").replace(/-/g, " ");
  const title = `${name[0].toUpperCase()}${name.slice(1)} check`;
  return TEMPLATE.replace("%CHECK_TITLE%", title).replace("%CHECK_ENTRY%", entry);
}

/**
 * The Vite plugin that hands the build the template's page for a check
 * folder without an index.html of its own.
 * @returns {import("vite").Plugin}
 */
export function templatedCheckPages() {
  return {
    name: "corvane-templated-check-pages",
    enforce: "pre",
    resolveId(id) {
      return templatedEntry(id) === null ? null : id;
    },
    load(id) {
      const entry = templatedEntry(id);
      return entry === null ? null : pageFor(entry);
    },
  };
}
