// End-to-end checks of the timer engine against the service double, in
// Debian's Chromium, on the page's faked clock: tracking starts after the
// first work-context push, scripted activity records credit the right state,
// the minute's flushes reach the double with the timer-agent header and the
// day's hours map, and an hour without the service loses no second. The check
// page (e2e/timer-check/) is built here into build/e2e/, pointed at a double on
// a free loopback port; it never ships with the program.
import { join, resolve } from "node:path";

import { build, preview } from "vite";

import { DEMO_PASSWORD } from "./service-double/demo-company.mjs";
import { startServiceDouble } from "./service-double/server.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runTimerChecks({ browser, check, expectEqual, webDir, freePort }) {
  const double = await startServiceDouble({ quiet: true });
  const outDir = resolve(webDir, "../build/e2e/timer-check");
  const previous = process.env.VITE_CORVANE_API_URL;
  process.env.VITE_CORVANE_API_URL = double.url;
  /** @type {import("vite").PreviewServer | null} */
  let server = null;
  try {
    await build({
      root: webDir,
      configFile: join(webDir, "vite.config.ts"),
      logLevel: "warn",
      build: { outDir, emptyOutDir: true, rollupOptions: { input: join(webDir, "e2e/timer-check/index.html") } },
    });
    const port = await freePort();
    server = await preview({
      root: webDir,
      configFile: join(webDir, "vite.config.ts"),
      logLevel: "warn",
      build: { outDir },
      preview: { host: "127.0.0.1", port, strictPort: true, open: false },
    });
    await timerChecks({ browser, check, expectEqual, double, pageUrl: `http://127.0.0.1:${port}/e2e/timer-check/index.html` });
  } finally {
    if (previous === undefined) delete process.env.VITE_CORVANE_API_URL;
    else process.env.VITE_CORVANE_API_URL = previous;
    if (server) await new Promise((done) => server?.httpServer.close(() => done(undefined)));
    await double.close();
  }
}

/** @param {number} ms */
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/**
 * Polls `probe` in real time until it answers something truthy.
 * @template T @param {() => Promise<T>} probe @param {string} what @returns {Promise<NonNullable<T>>}
 */
async function until(probe, what, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return /** @type {NonNullable<T>} */ (value);
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

/** @param {number} at */
function sofiaOffsetMs(at) {
  const wall = new Date(at).toLocaleString("sv-SE", { timeZone: "Europe/Sofia" }).replace(" ", "T");
  return Date.parse(`${wall}Z`) - at;
}

/** @param {Record<string, Record<string, { duration: number }>> | undefined} hours @param {string} state */
function stateTotal(hours, state) {
  let total = 0;
  for (const hour of Object.values(hours ?? {})) total += hour?.[state]?.duration ?? 0;
  return total;
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; double: { url: string }; pageUrl: string }} run
 */
async function timerChecks({ browser, check, expectEqual, double, pageUrl }) {
  /** @param {string} path @param {unknown} [body] @param {string} [method] */
  const control = async (path, body, method) => {
    const response = await fetch(`${double.url}/__test${path}`, {
      method: method ?? (body === undefined ? "GET" : "POST"),
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    return response.status === 204 ? null : response.json();
  };
  const entries = async () => /** @type {any[]} */ (await control("/collections/time-entries"));
  const patches = async () =>
    /** @type {any[]} */ (await control("/requests")).filter((r) => r.method === "PATCH" && r.path.startsWith("/time-entries/"));

  const context = await browser.newContext({ viewport: { width: 440, height: 200 } });
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  /** @type {string[]} */
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(error.message));
  const timer = () =>
    page.evaluate(() => {
      const s = /** @type {any} */ (window).__timerCheck.timer.getState();
      return { isRunning: s.isRunning, state: s.activityState, entryId: s.activeEntryId, cursor: s.lastAccumulatorUpdate, start: s.currentStateStartTime, hours: s.hoursAccumulator, pending: localStorage.getItem("corvane_pending_hours") };
    });
  // Moves the page's clock on by `ms` in 30 s steps, letting each flush finish.
  /** @param {number} ms */
  const pass = async (ms) => {
    for (let left = ms; left > 0; left -= 30_000) {
      await page.clock.runFor(Math.min(30_000, left));
      await sleep(150);
    }
  };

  try {
    await check("timer: tracking starts after the work context is pushed", async () => {
      await control("/reset", {});
      // Both clocks at 09:00 in the employee's zone, so the tracked hour stays inside one day.
      const sofiaDate = new Intl.DateTimeFormat("en-CA", { timeZone: "Europe/Sofia" }).format(new Date());
      const nine = Date.parse(`${sofiaDate}T09:00:00Z`) - sofiaOffsetMs(Date.parse(`${sofiaDate}T09:00:00Z`));
      await control("/clock", { offset_ms: nine - Date.now() });
      await page.clock.install({ time: nine });
      await page.goto(pageUrl);
      await page.getByRole("status").filter({ hasText: "ready" }).waitFor();
      const id = await page.evaluate((password) => /** @type {any} */ (window).__timerCheck.signIn("ana@larkspur.example", password), DEMO_PASSWORD);
      expectEqual(id, "emp-member", "signed-in employee");
      await page.evaluate(() => /** @type {any} */ (window).__timerCheck.startTimerEngine());
      await until(async () => (await timer()).entryId, "the day's entry");
      const invoked = await page.evaluate(() => /** @type {any} */ (window).__timerCheck.invoked);
      const pushed = invoked.find((/** @type {any} */ c) => c.cmd === "update_work_context")?.args?.context;
      if (!pushed) throw new Error("no work context pushed");
      expectEqual(pushed.projects.length, 2, "projects pushed");
      expectEqual(pushed.idle_threshold_secs, 120, "idle threshold");
      if (!invoked.some((/** @type {any} */ c) => c.cmd === "start_activity_monitor")) throw new Error("the monitor was not started");
    });

    await check("timer: a flush reaches the double with the day's hours map", async () => {
      await control("/requests", undefined, "DELETE");
      await page.evaluate(() =>
        /** @type {any} */ (window).__timerCheck.emit("activity-classified", { timer_state: "productive", confidence: 0.9, category: "productive", source: "rules", match_source: "app", match_level: "task", matched_entity_id: "task-1", matched_project_id: "proj-1" }),
      );
      await until(async () => (await timer()).start, "the first classification");
      await pass(60_000);
      const sent = await until(async () => (await patches()).at(-1), "a PATCH of the day");
      expectEqual(sent.timerAgent ?? sent["x-timer-agent"], "1", "timer-agent header");
      const t = await timer();
      const productive = stateTotal(sent.body.hours, "productive");
      expectEqual(productive, Math.floor((t.cursor - t.start) / 1000), "productive seconds in the PATCH");
      const hour = Object.values(sent.body.hours).find((h) => h.productive);
      if (!hour?.productive?.task_time?.["task-1"]) throw new Error("no task seconds in the hours map");
    });

    await check("timer: an hour without the service loses no second", async () => {
      await control("/offline", { offline: true });
      await pass(60 * 60_000);
      const away = await timer();
      const kept = Object.values(JSON.parse(away.pending ?? "{}"));
      const keptSeconds = kept.reduce((sum, day) => sum + stateTotal(day.hours, "productive"), 0);
      if (keptSeconds < 3600) throw new Error(`only ${keptSeconds} s kept locally`);
      await control("/offline", { offline: false });
      await pass(30_000);
      const back = await until(async () => {
        const t = await timer();
        const entry = (await entries()).find((e) => String(e._id) === t.entryId);
        return t.pending === "{}" && entry ? { t, entry } : null;
      }, "the day back on the service");
      expectEqual(stateTotal(back.entry.hours, "productive"), Math.floor((back.t.cursor - back.t.start) / 1000), "productive seconds on the service");
    });

    await check("timer: stop writes the final flush and reports offline", async () => {
      await page.evaluate(() => /** @type {any} */ (window).__timerCheck.stopTimerEngine());
      const t = await timer();
      expectEqual(t.isRunning, false, "running after stop");
      await until(async () => {
        const log = /** @type {any[]} */ (await control("/requests"));
        return log.filter((r) => r.path === "/employees/me/activity-status").at(-1)?.body?.activity_status === "offline";
      }, "the offline activity status");
    });

    await check("timer: no script errors on the page", async () => {
      expectEqual(pageErrors, [], "page errors");
    });
  } finally {
    await context.close();
  }
}
