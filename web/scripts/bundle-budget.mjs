// The bundle budget, run after the build: what the login window loads before
// it is interactive (the entry, the timer window's root and everything they
// import, scripts and style sheets) must stay within 200 KB gzip, and no
// dashboard page's chunk within 300 KB gzip. The timer window's style sheet
// (src/styles/window.css) holds the utilities of only the files it scans, so
// every file of ours that the timer window's code reaches (its chunks, those
// it fetches later included, the dashboard's root and all behind it not)
// must be one it scans. Prints the figures, and exits 1 when any of these
// fails. Reads the chunk map the build writes beside its output
// (vite.config.ts, `bundleMap`).
import { readFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const KB = 1000;
export const LOGIN_WINDOW_BUDGET = 200 * KB;
export const PAGE_CHUNK_BUDGET = 300 * KB;
const TIMER_WINDOW_ROOT = "src/app/timer-window-app.tsx";
const DASHBOARD_WINDOW_ROOT = "src/app/dashboard-window-app.tsx";
const PAGE_TABLE = "src/app/dashboard-pages.tsx";
const TIMER_WINDOW_SHEET = "src/styles/window.css";

const here = dirname(fileURLToPath(import.meta.url));
const webDir = resolve(here, "..");
const distDir = resolve(process.argv[2] ?? join(webDir, "../dist"));

/**
 * @typedef {{ file: string; module: string | null; entry: boolean; imports: string[]; dynamicImports: string[]; css: string[]; modules: string[] }} Chunk
 * @type {Chunk[]}
 */
const chunks = JSON.parse(readFileSync(join(distDir, "..", "build", "web-bundle.json"), "utf8"));
const byFile = new Map(chunks.map((c) => [c.file, c]));
const byModule = new Map(chunks.filter((c) => c.module).map((c) => [c.module, c]));

/** @param {string} file */
const gzipSize = (file) => gzipSync(readFileSync(join(distDir, file))).length;
const kb = (/** @type {number} */ bytes) => `${(bytes / KB).toFixed(2)} KB`;

/** Every file a chunk brings with it by static import, itself and its style sheets included. */
function closure(/** @type {Chunk[]} */ roots, /** @type {Set<string>} */ into = new Set()) {
  const stack = [...roots];
  while (stack.length > 0) {
    const chunk = /** @type {Chunk} */ (stack.pop());
    if (into.has(chunk.file)) continue;
    into.add(chunk.file);
    for (const css of chunk.css) into.add(css);
    for (const file of chunk.imports) stack.push(/** @type {Chunk} */ (byFile.get(file)));
  }
  return into;
}

/** @param {string} module */
function chunkOf(module) {
  const chunk = byModule.get(module);
  if (!chunk) throw new Error(`no chunk for ${module} in the build`);
  return chunk;
}

const entries = chunks.filter((c) => c.entry);
// The timer window's root is part of the entry; a chunk of its own, were it
// split off again, is counted too.
const timerRoot = byModule.get(TIMER_WINDOW_ROOT);
const login = closure(timerRoot ? [...entries, timerRoot] : entries);
const loginJs = [...login].filter((f) => f.endsWith(".js")).reduce((sum, f) => sum + gzipSize(f), 0);
const loginCss = [...login].filter((f) => f.endsWith(".css")).reduce((sum, f) => sum + gzipSize(f), 0);

// A page's chunk: its own file and what it imports that the dashboard window
// has not loaded already.
const dashboardWindow = closure([...entries, chunkOf(DASHBOARD_WINDOW_ROOT)]);
const pageModules = [...readFileSync(join(webDir, PAGE_TABLE), "utf8").matchAll(/import\("\.\.\/([^"]+)"\)/g)].map(
  (m) => `src/${m[1]}.tsx`,
);
const pages = pageModules.map((module) => {
  const own = [...closure([chunkOf(module)])].filter((f) => !dashboardWindow.has(f));
  return { module, files: own, size: own.reduce((sum, f) => sum + gzipSize(f), 0) };
});

// The timer window's own modules: in the chunks it loads or may fetch, by
// static and dynamic import, short of the dashboard's root.
function timerWindowModules() {
  const seen = new Set();
  const stack = [...entries];
  const modules = new Set();
  while (stack.length > 0) {
    const chunk = /** @type {Chunk} */ (stack.pop());
    if (seen.has(chunk.file) || chunk.module === DASHBOARD_WINDOW_ROOT) continue;
    seen.add(chunk.file);
    for (const module of chunk.modules) modules.add(module);
    for (const file of [...chunk.imports, ...chunk.dynamicImports]) stack.push(/** @type {Chunk} */ (byFile.get(file)));
  }
  return [...modules].filter((m) => /\.(ts|tsx)$/.test(m)).sort();
}

// The files and folders the sheet scans (`@source "…"`), relative to web/.
const scanned = [...readFileSync(join(webDir, TIMER_WINDOW_SHEET), "utf8").matchAll(/^@source\s+"([^"]+)";/gm)].map((m) =>
  relative(webDir, resolve(join(webDir, dirname(TIMER_WINDOW_SHEET)), m[1])),
);
const unscanned = timerWindowModules().filter((m) => !scanned.some((s) => m === s || m.startsWith(`${s}/`)));

let failed = false;
const verdict = (/** @type {boolean} */ over) => {
  failed ||= over;
  return over ? "OVER BUDGET" : "ok";
};
console.log(`login window before interactive: JS ${kb(loginJs)} + CSS ${kb(loginCss)} = ${kb(loginJs + loginCss)} gzip (budget ${kb(LOGIN_WINDOW_BUDGET)}) ${verdict(loginJs + loginCss > LOGIN_WINDOW_BUDGET)}`);
for (const f of [...login].sort()) console.log(`  ${f} ${kb(gzipSize(f))}`);
for (const page of pages) {
  console.log(`page ${page.module}: ${kb(page.size)} gzip (budget ${kb(PAGE_CHUNK_BUDGET)}) ${verdict(page.size > PAGE_CHUNK_BUDGET)}`);
  for (const f of page.files) console.log(`  ${f} ${kb(gzipSize(f))}`);
}
if (unscanned.length > 0) {
  failed = true;
  console.log(`the timer window draws files its style sheet (${TIMER_WINDOW_SHEET}) does not scan:`);
  for (const m of unscanned) console.log(`  ${m}`);
}
if (failed) {
  console.error("bundle budget exceeded");
  process.exit(1);
}
