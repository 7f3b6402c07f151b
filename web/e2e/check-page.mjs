// The front end as the browser checks load it: built once per run, in one
// vite build holding every check page (e2e/*-check/index.html, made from
// check-page.html where the folder holds only its script), the program's
// own index.html and the development pages (src/dev/*.html), and served once
// by `vite preview` (by run.mjs, for every group's process it starts). Each
// group of checks reaches those pages through a loopback port of its own (so
// its pages keep their own storage, as an origin of their own), and that port
// hands the pages the address of the group's service double: it writes it
// into each HTML page, before any of the page's scripts, as
// `globalThis.__corvaneCheckServiceOrigin`, which this build alone reads in
// place of the built-in service address. The program's own build
// (`npm run build`, dist/) never reads it.
//
// A group asking for a page outside that set gets a build of its own, as
// before, served the same way.
import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { createServer, request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { build, preview } from "vite";

import { hasCheckPage, templatedCheckPages } from "./check-page-template.mjs";
import { startServiceDouble } from "./service-double/server.mjs";

export const CHECK_SERVICE_GLOBAL = "__corvaneCheckServiceOrigin";

/** @typedef {{ url: string; close: () => Promise<void> }} Served */

/** @type {Map<string, Promise<{ pages: Set<string>; served: Served }>>} */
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
 * One vite build of `pages` into a folder of its own (removed when the process
 * ends, so runs side by side never share one), served by `vite preview` on
 * a free loopback port that never keeps the process alive.
 * @param {string} webDir @param {string[]} pages @param {() => Promise<number>} freePort
 * @returns {Promise<Served>}
 */
async function buildAndPreview(webDir, pages, freePort) {
  const configFile = join(webDir, "vite.config.ts");
  const outDir = mkdtempSync(join(tmpdir(), "corvane-check-pages-"));
  process.once("exit", () => rmSync(outDir, { recursive: true, force: true }));
  await build({
    root: webDir,
    configFile,
    logLevel: "warn",
    plugins: [templatedCheckPages()],
    define: { "import.meta.env.VITE_CORVANE_API_URL": `globalThis.${CHECK_SERVICE_GLOBAL}` },
    build: {
      outDir,
      emptyOutDir: true,
      rollupOptions: { input: pages.map((page) => join(webDir, page)) },
    },
  });
  const port = await freePort();
  const server = await preview({
    root: webDir,
    configFile,
    logLevel: "warn",
    build: { outDir },
    preview: { host: "127.0.0.1", port, strictPort: true, open: false },
  });
  server.httpServer.unref();
  return {
    url: `http://127.0.0.1:${port}`,
    close: () => new Promise((done) => server.httpServer.close(() => done(undefined))),
  };
}

// The address of the check pages the runner built and serves for every group
// of the run, handed to each group's process.
export const SHARED_PAGES_ENV = "CORVANE_E2E_PAGES";

/**
 * Builds the check pages and serves them, for every group of a run.
 * @param {string} webDir @param {() => Promise<number>} freePort
 */
export function buildCheckPages(webDir, freePort) {
  return buildAndPreview(webDir, checkPageInputs(webDir), freePort);
}

/** @param {string} webDir @param {() => Promise<number>} freePort */
function sharedBuild(webDir, freePort) {
  let shared = sharedBuilds.get(webDir);
  const servedByRunner = process.env[SHARED_PAGES_ENV];
  if (!shared && servedByRunner) {
    shared = Promise.resolve({ pages: new Set(checkPageInputs(webDir)), served: { url: servedByRunner, close: async () => {} } });
    sharedBuilds.set(webDir, shared);
  }
  if (!shared) {
    const pages = checkPageInputs(webDir);
    shared = buildAndPreview(webDir, pages, freePort).then((served) => ({ pages: new Set(pages), served }));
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

/**
 * A port of one group's own in front of the served pages.
 * @param {string} target @param {string | undefined} apiUrl @param {() => Promise<number>} freePort
 * @returns {Promise<{ base: string; close: () => Promise<void> }>}
 */
async function groupFront(target, apiUrl, freePort) {
  const targetUrl = new URL(target);
  const server = createServer((req, res) => {
    const headers = { ...req.headers, host: targetUrl.host };
    // Pages are rewritten whole; nothing is compressed on the loopback.
    delete headers["accept-encoding"];
    const upstream = request(
      { hostname: targetUrl.hostname, port: targetUrl.port, method: req.method, path: req.url, headers },
      (reply) => {
        const type = String(reply.headers["content-type"] ?? "");
        if (!type.startsWith("text/html")) {
          res.writeHead(reply.statusCode ?? 502, reply.headers);
          reply.pipe(res);
          return;
        }
        /** @type {Buffer[]} */
        const parts = [];
        reply.on("data", (part) => parts.push(part));
        reply.on("end", () => {
          const body = Buffer.from(withServiceOrigin(Buffer.concat(parts).toString("utf8"), apiUrl));
          const { "content-length": _length, etag: _etag, ...rest } = reply.headers;
          res.writeHead(reply.statusCode ?? 502, { ...rest, "content-length": body.length, "cache-control": "no-store" });
          res.end(body);
        });
      },
    );
    upstream.on("error", (error) => {
      res.writeHead(502, { "content-type": "text/plain" });
      res.end(String(error));
    });
    req.pipe(upstream);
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
  const shared = await sharedBuild(webDir, freePort);
  if (wantedPages.every((page) => shared.pages.has(page))) return groupFront(shared.served.url, apiUrl, freePort);

  const own = await buildAndPreview(webDir, wantedPages, freePort);
  const front = await groupFront(own.url, apiUrl, freePort);
  return {
    base: front.base,
    close: async () => {
      await front.close();
      await own.close();
    },
  };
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
