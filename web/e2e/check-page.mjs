// The front end as the browser checks load it: built once per run, in one
// vite build holding every check page (e2e/*-check/index.html, made from
// check-page.html where the folder holds only its script), the program's
// own index.html and the development pages (src/dev/*.html), into one folder
// (by run.mjs, for every group's process it starts). Each group of checks
// serves that folder on a loopback port of its own (so its pages keep their
// own storage, as an origin of their own), and that port hands the pages
// the address of the group's service double: it writes it into each HTML
// page, before any of the page's scripts, as
// `globalThis.__corvaneCheckServiceOrigin`, which this build alone reads in
// place of the built-in service address. The program's own build
// (`npm run build`, dist/) never reads it.
//
// A group asking for a page outside that set gets a build of its own, as
// before, served the same way.
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, resolve, sep } from "node:path";

import { build } from "vite";

import { hasCheckPage, templatedCheckPages } from "./check-page-template.mjs";
import { startServiceDouble } from "./service-double/server.mjs";

export const CHECK_SERVICE_GLOBAL = "__corvaneCheckServiceOrigin";

/** @type {Map<string, Promise<{ pages: Set<string>; dir: string }>>} */
const sharedBuilds = new Map();

/** The pages of the shared build, relative to web/. @param {string} webDir */
export function checkPageInputs(webDir) {
  const pages = ["index.html"];
  for (const entry of readdirSync(join(webDir, "e2e"), { withFileTypes: true })) {
    if (entry.isDirectory() && entry.name.endsWith("-check") && hasCheckPage(join(webDir, "e2e", entry.name))) pages.push(`e2e/${entry.name}/index.html`);
  }
  for (const name of readdirSync(join(webDir, "src/dev"))) {
    if (name.endsWith(".html")) pages.push(`src/dev/${name}`);
  }
  return pages.sort();
}

/**
 * One vite build of `pages` into a folder of its own, removed when the
 * process ends, so runs side by side never share one.
 * @param {string} webDir @param {string[]} pages @returns {Promise<string>} the folder
 */
async function buildPages(webDir, pages) {
  const outDir = mkdtempSync(join(tmpdir(), "corvane-check-pages-"));
  process.once("exit", () => rmSync(outDir, { recursive: true, force: true }));
  await build({
    root: webDir,
    configFile: join(webDir, "vite.config.ts"),
    logLevel: "warn",
    plugins: [templatedCheckPages()],
    define: { "import.meta.env.VITE_CORVANE_API_URL": `globalThis.${CHECK_SERVICE_GLOBAL}` },
    build: {
      outDir,
      emptyOutDir: true,
      rollupOptions: { input: pages.map((page) => join(webDir, page)) },
    },
  });
  return outDir;
}

// The folder of the check pages the runner built for every group of the run,
// handed to each group's process.
export const SHARED_PAGES_ENV = "CORVANE_E2E_PAGES";

/**
 * Builds the check pages, for every group of a run.
 * @param {string} webDir @returns {Promise<string>} their folder
 */
export function buildCheckPages(webDir) {
  return buildPages(webDir, checkPageInputs(webDir));
}

/** @param {string} webDir */
function sharedBuild(webDir) {
  let shared = sharedBuilds.get(webDir);
  const builtByRunner = process.env[SHARED_PAGES_ENV];
  if (!shared && builtByRunner) {
    shared = Promise.resolve({ pages: new Set(checkPageInputs(webDir)), dir: builtByRunner });
    sharedBuilds.set(webDir, shared);
  }
  if (!shared) {
    const pages = checkPageInputs(webDir);
    shared = buildPages(webDir, pages).then((dir) => ({ pages: new Set(pages), dir }));
    // A failed build is tried again by the next group rather than failing them all.
    shared.catch(() => sharedBuilds.delete(webDir));
    sharedBuilds.set(webDir, shared);
  }
  return shared;
}

/**
 * The line that hands a page its service address, ahead of the page's own
 * scripts. @param {string} html @param {string | undefined} apiUrl
 */
export function withServiceOrigin(html, apiUrl) {
  if (apiUrl === undefined) return html;
  const script = `<script>globalThis.${CHECK_SERVICE_GLOBAL} = ${JSON.stringify(apiUrl).replace(/</g, "\\u003c")};</script>`;
  const head = /<head[^>]*>/i.exec(html);
  if (!head) return script + html;
  const at = head.index + head[0].length;
  return html.slice(0, at) + script + html.slice(at);
}

// What the built folder holds, by ending; anything else goes as bytes.
const CONTENT_TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".woff": "font/woff",
  ".woff2": "font/woff2",
  ".ttf": "font/ttf",
  ".wasm": "application/wasm",
  ".txt": "text/plain",
};

/**
 * The file of `dir` an address names, as `vite preview` finds it: the file
 * itself; for a page, its .html or the folder's index.html; for any other
 * page address the app's own index.html. Null when there is none, or when
 * the address would lead out of the folder.
 * @param {string} dir @param {string} url @param {boolean} wantsPage
 */
function fileFor(dir, url, wantsPage) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, "http://check").pathname);
  } catch {
    return null;
  }
  /** @param {string} path */
  const inDir = (path) => {
    const file = resolve(dir, `.${path}`);
    if (file !== dir && !file.startsWith(dir + sep)) return null;
    try {
      return statSync(file).isFile() ? file : null;
    } catch {
      return null;
    }
  };
  const exact = inDir(pathname);
  if (exact || !wantsPage) return exact;
  if (pathname.endsWith(".html")) return inDir("/index.html");
  return inDir(pathname.endsWith("/") ? `${pathname}index.html` : `${pathname}.html`) ?? inDir("/index.html");
}

/**
 * A port of one group's own serving the built pages in `dir`, each file read
 * once and then kept: a check opens its page in a browser context of its
 * own, so every check fetches every chunk it runs again.
 * @param {string} dir @param {string | undefined} apiUrl @param {() => Promise<number>} freePort
 * @returns {Promise<{ base: string; close: () => Promise<void> }>}
 */
async function groupFront(dir, apiUrl, freePort) {
  const root = resolve(dir);
  /** @type {Map<string, { body: Buffer; type: string }>} */
  const kept = new Map();
  const server = createServer((req, res) => {
    if (req.method !== "GET" && req.method !== "HEAD") {
      res.writeHead(405, { allow: "GET, HEAD" });
      res.end();
      return;
    }
    const accept = req.headers.accept;
    const wantsPage = accept === undefined || accept === "" || accept.includes("text/html") || accept.includes("*/*");
    const file = fileFor(root, req.url ?? "/", wantsPage && req.url !== "/favicon.ico");
    if (!file) {
      res.writeHead(404, { "content-type": "text/plain" });
      res.end("Not found");
      return;
    }
    let entry = kept.get(file);
    if (!entry) {
      const type = CONTENT_TYPES[/** @type {keyof typeof CONTENT_TYPES} */ (extname(file))] ?? "application/octet-stream";
      const bytes = readFileSync(file);
      entry = { body: type === "text/html" ? Buffer.from(withServiceOrigin(bytes.toString("utf8"), apiUrl)) : bytes, type };
      kept.set(file, entry);
    }
    res.writeHead(200, {
      "content-type": entry.type.startsWith("text/") || entry.type === "application/json" ? `${entry.type}; charset=utf-8` : entry.type,
      "content-length": entry.body.length,
      "cache-control": entry.type === "text/html" ? "no-store" : "no-cache",
      "access-control-allow-origin": "*",
    });
    res.end(req.method === "HEAD" ? undefined : entry.body);
  });
  const port = await freePort();
  await new Promise((listening, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => listening(undefined));
  });
  return {
    base: `http://127.0.0.1:${port}`,
    close: () =>
      new Promise((done) => {
        server.closeAllConnections();
        server.close(() => done(undefined));
      }),
  };
}

/**
 * The check pages for one group, pointed at the given service address when
 * there is one, on a free loopback port of the group's own.
 * @param {{
 *   webDir: string;
 *   freePort: () => Promise<number>;
 *   dir: string;
 *   input?: string | Record<string, string>;
 *   apiUrl?: string;
 * }} options `input`: the page(s) the group loads, relative to web/ (the
 *   app's own index.html without it); `dir`: the group's name, kept for the
 *   callers that name one
 * @returns {Promise<{ base: string; close: () => Promise<void> }>}
 */
export async function serveCheckPage({ webDir, freePort, input, apiUrl }) {
  const wantedPages = input === undefined ? ["index.html"] : typeof input === "string" ? [input] : Object.values(input);
  const shared = await sharedBuild(webDir);
  if (wantedPages.every((page) => shared.pages.has(page))) return groupFront(shared.dir, apiUrl, freePort);
  return groupFront(await buildPages(webDir, wantedPages), apiUrl, freePort);
}

/**
 * One group's own service double (started with `doubleOptions`) and the
 * check pages served against it; `close` ends both.
 * @param {{
 *   webDir: string;
 *   freePort: () => Promise<number>;
 *   dir: string;
 *   input?: string | Record<string, string>;
 *   doubleOptions?: Parameters<typeof startServiceDouble>[0];
 * }} options
 */
export async function startCheckPages({ webDir, freePort, dir, input, doubleOptions = {} }) {
  const double = await startServiceDouble({ quiet: true, ...doubleOptions });
  try {
    const served = await serveCheckPage({ webDir, freePort, dir, input, apiUrl: double.url });
    const close = async () => {
      await served.close();
      await double.close();
    };
    return { double, base: served.base, close };
  } catch (error) {
    await double.close();
    throw error;
  }
}
