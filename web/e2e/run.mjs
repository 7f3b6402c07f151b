// Browser checks of the front end: serves ../dist with `vite preview` on a
// free loopback port, drives Debian's Chromium through playwright-core, and
// prints "N passed, N failed" last. The smoke checks take ../dist as it is
// (run `npm run build` first); the other groups load the check pages, built
// once per run and served to each group against its own service double
// (check-page.mjs). The screenshots land in ../build/e2e/.
import { existsSync, mkdirSync, readdirSync, readFileSync } from "node:fs";
import { createServer } from "node:net";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";
import { preview } from "vite";

import { runAppChecks } from "./app-checks.mjs";
import { CHECK_SERVICE_GLOBAL } from "./check-page.mjs";
import { runApprovalsChecks } from "./approvals-checks.mjs";
import { runDashboardChecks } from "./dashboard-checks.mjs";
import { runGalleryChecks } from "./gallery-checks.mjs";
import { runGanttChecks } from "./gantt-checks.mjs";
import { runLegalChecks } from "./legal-checks.mjs";
import { runNotebookChecks } from "./notebook-checks.mjs";
import { runPeopleChecks } from "./people-checks.mjs";
import { runOnboardingChecks } from "./onboarding-checks.mjs";
import { runPerformanceChecks } from "./performance-checks.mjs";
import { runScheduleChecks } from "./schedule-checks.mjs";
import { runProjectOverviewChecks } from "./project-overview-checks.mjs";
import { runProjectFilesChecks } from "./project-files-checks.mjs";
import { runProjectBudgetChecks } from "./project-budget-checks.mjs";
import { runProjectInvoicesChecks } from "./project-invoices-checks.mjs";
import { runProjectPageChecks } from "./project-page-checks.mjs";
import { runProjectWhiteboardChecks } from "./project-whiteboard-checks.mjs";
import { runProjectTeamChecks } from "./project-team-checks.mjs";
import { runProjectsChecks } from "./projects-checks.mjs";
import { runRolesChecks } from "./roles-checks.mjs";
import { runMeetingsChecks } from "./meetings-checks.mjs";
import { runSessionChecks } from "./session-checks.mjs";
import { runSettingsChecks } from "./settings-checks.mjs";
import { runStatusesChecks } from "./statuses-checks.mjs";
import { runTaskTimeChecks } from "./task-time-checks.mjs";
import { runTasksChecks } from "./tasks-checks.mjs";
import { runTimerChecks } from "./timer-checks.mjs";
import { runToursChecks } from "./tours-checks.mjs";
import { runWorkViewChecks } from "./work-view-checks.mjs";
import { runWorkEditsChecks } from "./work-edits-checks.mjs";
import { runWorkDialogsChecks } from "./work-dialogs-checks.mjs";
import { runWizardChecks } from "./wizard-checks.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const webDir = resolve(here, "..");
const distDir = resolve(webDir, "../dist");
const shotDir = resolve(webDir, "../build/e2e");
const chromiumPath = process.env.CORVANE_CHROMIUM ?? "/usr/bin/chromium";
// A comma list of check groups (the names given to `wanted` below) limits a
// run to those, so one area can be checked on its own.
const onlyGroups = (process.env.CORVANE_E2E_ONLY ?? "").split(",").map((g) => g.trim()).filter(Boolean);
/** @param {string} group */
const wanted = (group) => onlyGroups.length === 0 || onlyGroups.includes(group);
const chromiumArgs = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--no-first-run",
  "--disable-background-networking",
];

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

/** @type {{ name: string; ok: boolean }[]} */
const results = [];

/** @param {string} name @param {() => Promise<void>} body */
async function check(name, body) {
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${error instanceof Error ? error.message : String(error)}`);
  }
}

/** @param {unknown} actual @param {unknown} expected @param {string} what */
function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

/** @returns {Promise<number>} */
function freePort() {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      const port = typeof address === "object" && address ? address.port : 0;
      server.close(() => resolvePort(port));
    });
  });
}

// Runs before any script of the page: asks the page for its bridge (the page
// hands it over only with the browser back end) and records page errors.
function initScript() {
  Object.assign(window, { __corvaneBrowserCheck: {} });
}

/** @param {import("playwright-core").Page} page */
function bridgeOf(page) {
  return page.waitForFunction(() => /** @type {CheckWindow} */ (window).__corvaneBrowserCheck?.bridge != null);
}

async function main() {
  if (wanted("smoke") && !existsSync(join(distDir, "index.html"))) {
    console.log(`FAIL setup: ${distDir}/index.html is missing; run \`npm run build\` first`);
    console.log("0 passed, 1 failed");
    process.exit(1);
  }
  if (!existsSync(chromiumPath)) {
    console.log(`FAIL setup: no Chromium at ${chromiumPath} (apt-get install chromium)`);
    console.log("0 passed, 1 failed");
    process.exit(1);
  }

  const port = await freePort();
  const server = !wanted("smoke") ? null : await preview({
    root: webDir,
    configFile: join(webDir, "vite.config.ts"),
    logLevel: "warn",
    preview: { host: "127.0.0.1", port, strictPort: true, open: false },
  });
  const base = `http://127.0.0.1:${port}`;
  const browser = await chromium.launch({ executablePath: chromiumPath, args: chromiumArgs, headless: true });

  try {
    const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
    await context.addInitScript(initScript);
    /** @type {string[]} */
    const pageErrors = [];
    const main = await context.newPage();
    main.setDefaultTimeout(10000);
    main.on("pageerror", (error) => pageErrors.push(error.message));

    if (wanted("smoke")) {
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
    }

    if (wanted("session")) await runSessionChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("timer")) await runTimerChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("app")) await runAppChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("dashboard")) await runDashboardChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("gallery")) await runGalleryChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("performance")) await runPerformanceChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("settings")) await runSettingsChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("tasktime")) await runTaskTimeChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("tasks")) await runTasksChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("notebook")) await runNotebookChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("project-whiteboard")) await runProjectWhiteboardChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("projects")) await runProjectsChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("approvals")) await runApprovalsChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("legal")) await runLegalChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("schedule")) await runScheduleChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("wizard")) await runWizardChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("people")) await runPeopleChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("tours")) await runToursChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("onboarding")) await runOnboardingChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("statuses")) await runStatusesChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("roles")) await runRolesChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("meetings")) await runMeetingsChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("project-page")) await runProjectPageChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("project-overview")) await runProjectOverviewChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("project-team")) await runProjectTeamChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("work-view")) await runWorkViewChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("work-edits")) await runWorkEditsChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("work-dialogs")) await runWorkDialogsChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("gantt")) await runGanttChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("project-files")) await runProjectFilesChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("project-budget")) await runProjectBudgetChecks({ browser, check, expectEqual, webDir, freePort });
    if (wanted("project-invoices")) await runProjectInvoicesChecks({ browser, check, expectEqual, webDir, freePort });
  } finally {
    await browser.close();
    if (server) await new Promise((done) => server.httpServer.close(() => done(undefined)));
  }

  const passed = results.filter((r) => r.ok).length;
  const failed = results.length - passed;
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAIL run: ${error instanceof Error ? error.stack : String(error)}`);
  console.log(`${results.filter((r) => r.ok).length} passed, ${results.filter((r) => !r.ok).length + 1} failed`);
  process.exit(1);
});
