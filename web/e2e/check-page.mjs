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

/**
 * A new window on a check page that signs in through `window.__dashboardCheck`
 * as one account and then goes to a dashboard address, with the onboarding
 * wizard done and the interface language set; page errors are collected.
 * @param {import("playwright-core").Browser} browser @param {string} pageUrl
 * @param {{ email: string; password: string; path: string; language?: string }} how
 */
export async function openSignedIn(browser, pageUrl, { email, password, path, language = "en" }) {
  const context = await browser.newContext({ viewport: { width: 1440, height: 960 } });
  await context.addInitScript((lng) => {
    Object.assign(window, { __corvaneBrowserCheck: {} });
    localStorage.setItem("corvane_onboarding_wizard_completed", "true");
    localStorage.setItem("corvane_language", lng);
  }, language);
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  /** @type {string[]} */
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(pageUrl, { timeout: 30000 });
  await page.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null);
  await page.evaluate(([e, p]) => /** @type {any} */ (window).__dashboardCheck.signIn(e, p), [email, password]);
  await page.evaluate((to) => {
    history.pushState({}, "", to);
    dispatchEvent(new PopStateEvent("popstate"));
  }, path);
  return { context, page, errors };
}
