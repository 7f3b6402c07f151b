// The smoke checks of the program's own build: ../dist as `npm run build`
// leaves it (run that first), served by `vite preview` on a free loopback
// port, loads, shows Corvane, answers a command round trip and routes events
// between its windows through the browser back end.
import { existsSync, mkdirSync, readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { preview } from "vite";

import { CHECK_SERVICE_GLOBAL } from "./check-page.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */
/**
 * What the page hands to this check (src/native/browser-check-hook.ts).
 * @typedef {{
 *   invoke: (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;
 *   listen: (event: string, handler: (e: { event: string; payload: unknown }) => void) => Promise<() => void>;
 *   emit: (event: string, payload?: unknown) => Promise<void>;
 *   emitTo: (target: string, event: string, payload?: unknown) => Promise<void>;
 *   currentWindowLabel: () => string;
 *   registerBrowserCommand: (name: string, fn: (args: Record<string, unknown>) => unknown) => () => void;
 * }} CheckBridge
 * @typedef {Window & { __corvaneBrowserCheck?: { bridge?: CheckBridge } }} CheckWindow
 */

// Runs before any script of the page: asks the page for its bridge (the page
// hands it over only with the browser back end).
function initScript() {
  Object.assign(window, { __corvaneBrowserCheck: {} });
}

/** @param {import("playwright-core").Page} page */
function bridgeOf(page) {
  return page.waitForFunction(() => /** @type {CheckWindow} */ (window).__corvaneBrowserCheck?.bridge != null);
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runSmokeChecks({ browser, check, expectEqual, webDir, freePort }) {
  const distDir = resolve(webDir, "../dist");
  const shotDir = resolve(webDir, "../build/e2e");
  if (!existsSync(join(distDir, "index.html"))) {
    await check("setup", async () => {
      throw new Error(`${distDir}/index.html is missing; run \`npm run build\` first`);
    });
    return;
  }
  const port = await freePort();
  const server = await preview({
    root: webDir,
    configFile: join(webDir, "vite.config.ts"),
    logLevel: "warn",
    preview: { host: "127.0.0.1", port, strictPort: true, open: false },
  });
  const base = `http://127.0.0.1:${port}`;
  const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
  try {
    await context.addInitScript(initScript);
    /** @type {string[]} */
    const pageErrors = [];
    const main = await context.newPage();
    main.setDefaultTimeout(10000);
    main.on("pageerror", (error) => pageErrors.push(error.message));

    await check("the page loads and shows Corvane", async () => {
      const response = await main.goto(`${base}/`);
      if (!response?.ok()) throw new Error(`status ${response?.status()}`);
      expectEqual(await main.title(), "Corvane", "title");
      await main.getByRole("heading", { name: "Welcome back" }).waitFor();
      await main.getByRole("banner").getByText("Corvane").waitFor();
      const background = await main.evaluate(() => getComputedStyle(document.body).backgroundColor);
      expectEqual(background, "rgb(241, 238, 229)", "page colour");
    });

    await check("the translation files and the logo are served", async () => {
      for (const path of ["/locales/en/common.json", "/locales/bg/common.json", "/logo.svg"]) {
        const response = await main.request.get(`${base}${path}`);
        if (!response.ok()) throw new Error(`${path}: status ${response.status()}`);
      }
      const en = await (await main.request.get(`${base}/locales/en/common.json`)).json();
      expectEqual(en.appName, "Corvane", "en appName");
    });

    await check("a command round trip through the browser back end", async () => {
      await bridgeOf(main);
      const outcome = await main.evaluate(async () => {
        const bridge = /** @type {CheckBridge} */ (/** @type {CheckWindow} */ (window).__corvaneBrowserCheck?.bridge);
        bridge.registerBrowserCommand("greet", (args) =>
          `Hello, ${String(args.name)}! Welcome to Corvane.`);
        const reply = await bridge.invoke("greet", { name: "Ada" });
        const refusal = await bridge.invoke("nope").then(
          () => "answered",
          (/** @type {Error} */ error) => error.message,
        );
        return { label: bridge.currentWindowLabel(), reply, refusal };
      });
      expectEqual(outcome, {
        label: "main",
        reply: "Hello, Ada! Welcome to Corvane.",
        refusal: "command nope not found",
      }, "outcome");
    });

    await check("events reach the sender and the dashboard tab by target", async () => {
      const dashboard = await context.newPage();
      dashboard.setDefaultTimeout(10000);
      dashboard.on("pageerror", (error) => pageErrors.push(error.message));
      await dashboard.goto(`${base}/?window=dashboard`);
      await bridgeOf(dashboard);
      expectEqual(
        await dashboard.evaluate(() => /** @type {CheckBridge} */ (/** @type {CheckWindow} */ (window).__corvaneBrowserCheck?.bridge).currentWindowLabel()),
        "dashboard",
        "dashboard label",
      );

      // The dashboard collects what it hears until the barrier event arrives.
      // A test event of its own: the pages answer the real ones themselves.
      const heardByDashboard = dashboard.evaluate(
        () =>
          new Promise((resolveHeard) => {
            const bridge = /** @type {CheckBridge} */ (/** @type {CheckWindow} */ (window).__corvaneBrowserCheck?.bridge);
            /** @type {unknown[]} */
            const heard = [];
            bridge.listen("e2e-ping", (e) => heard.push(e.payload));
            bridge.listen("barrier", () => resolveHeard(heard));
            document.title = "listening";
          }),
      );
      await dashboard.waitForFunction(() => document.title === "listening");

      const heardByMain = await main.evaluate(async () => {
        const bridge = /** @type {CheckBridge} */ (/** @type {CheckWindow} */ (window).__corvaneBrowserCheck?.bridge);
        /** @type {unknown[]} */
        const heard = [];
        const stop = await bridge.listen("e2e-ping", (e) => heard.push(e.payload));
        await bridge.emitTo("dashboard", "e2e-ping", { to: "dashboard" });
        await bridge.emitTo("main", "e2e-ping", { to: "main" });
        await bridge.emit("e2e-ping", { to: "all" });
        await bridge.emit("barrier");
        stop();
        return heard;
      });
      expectEqual(heardByMain, [{ to: "main" }, { to: "all" }], "main heard");
      expectEqual(await heardByDashboard, [{ to: "dashboard" }, { to: "all" }], "dashboard heard");
      await dashboard.close();
    });

    await check("no script errors on the pages", async () => {
      expectEqual(pageErrors, [], "page errors");
    });

    await check("the program's build keeps its service address built in", async () => {
      const assets = join(distDir, "assets");
      const reading = readdirSync(assets).filter((f) => f.endsWith(".js") && readFileSync(join(assets, f), "utf8").includes(CHECK_SERVICE_GLOBAL));
      expectEqual(reading, [], "chunks reading the check pages' service address");
    });

    await check("screenshot", async () => {
      mkdirSync(shotDir, { recursive: true });
      const file = join(shotDir, "web-smoke.png");
      await main.screenshot({ path: file });
      console.log(`     ${file}`);
    });

  } finally {
    await context.close();
    await new Promise((done) => server.httpServer.close(() => done(undefined)));
  }
}
