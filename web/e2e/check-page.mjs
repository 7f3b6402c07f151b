// Builds a copy of the front end for one group of browser checks into
// build/e2e/<dir>, pointed at the given service address when there is one,
// and serves it with `vite preview` on a free loopback port. Each group has a
// folder of its own, so a group's build never overwrites another's.
import { join, resolve } from "node:path";

import { build, preview } from "vite";

/**
 * @param {{
 *   webDir: string;
 *   freePort: () => Promise<number>;
 *   dir: string;
 *   input?: string | Record<string, string>;
 *   apiUrl?: string;
 * }} options `input`: the page(s) to build, relative to web/ (the app's own index.html without it)
 * @returns {Promise<{ base: string; close: () => Promise<void> }>}
 */
export async function serveCheckPage({ webDir, freePort, dir, input, apiUrl }) {
  const configFile = join(webDir, "vite.config.ts");
  const outDir = resolve(webDir, "../build/e2e", dir);
  const rollupInput =
    input === undefined
      ? undefined
      : typeof input === "string"
        ? join(webDir, input)
        : Object.fromEntries(Object.entries(input).map(([name, path]) => [name, join(webDir, path)]));

  // The service address is read at build time only.
  const previous = process.env.VITE_CORVANE_API_URL;
  if (apiUrl !== undefined) process.env.VITE_CORVANE_API_URL = apiUrl;
  try {
    await build({
      root: webDir,
      configFile,
      logLevel: "warn",
      build: { outDir, emptyOutDir: true, ...(rollupInput ? { rollupOptions: { input: rollupInput } } : {}) },
    });
  } finally {
    if (previous === undefined) delete process.env.VITE_CORVANE_API_URL;
    else process.env.VITE_CORVANE_API_URL = previous;
  }

  const port = await freePort();
  const server = await preview({
    root: webDir,
    configFile,
    logLevel: "warn",
    build: { outDir },
    preview: { host: "127.0.0.1", port, strictPort: true, open: false },
  });
  return {
    base: `http://127.0.0.1:${port}`,
    close: () => new Promise((done) => server.httpServer.close(() => done(undefined))),
  };
}
