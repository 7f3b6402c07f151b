// The bundle budget, run after the build: what the login window loads before
// it is interactive (the entry, the timer window's root and everything they
// import, scripts and style sheets) must stay within 250 KB gzip, and no
// dashboard page's chunk within 300 KB gzip. Prints the figures, and exits 1
// when either is exceeded. Reads the chunk map the build writes beside its
// output (vite.config.ts, `bundleMap`).
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const KB = 1000;
export const LOGIN_WINDOW_BUDGET = 250 * KB;
export const PAGE_CHUNK_BUDGET = 300 * KB;
const TIMER_WINDOW_ROOT = "src/app/timer-window-app.tsx";
const PAGE_TABLE = "src/app/dashboard-pages.tsx";

const here = dirname(fileURLToPath(import.meta.url));
const webDir = resolve(here, "..");
const distDir = resolve(process.argv[2] ?? join(webDir, "../dist"));

/**
 * @typedef {{ file: string; module: string | null; entry: boolean; imports: string[]; dynamicImports: string[]; css: string[] }} Chunk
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
const login = closure([...entries, chunkOf(TIMER_WINDOW_ROOT)]);
const loginJs = [...login].filter((f) => f.endsWith(".js")).reduce((sum, f) => sum + gzipSize(f), 0);
const loginCss = [...login].filter((f) => f.endsWith(".css")).reduce((sum, f) => sum + gzipSize(f), 0);

// A page's chunk: its own file and what it imports that the dashboard window
// has not loaded already.
const dashboardWindow = closure([...entries, chunkOf("src/app/dashboard-window-app.tsx")]);
const pageModules = [...readFileSync(join(webDir, PAGE_TABLE), "utf8").matchAll(/import\("\.\.\/([^"]+)"\)/g)].map(
  (m) => `src/${m[1]}.tsx`,
);
const pages = pageModules.map((module) => {
  const own = [...closure([chunkOf(module)])].filter((f) => !dashboardWindow.has(f));
  return { module, files: own, size: own.reduce((sum, f) => sum + gzipSize(f), 0) };
});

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
if (failed) {
  console.error("bundle budget exceeded");
  process.exit(1);
}
