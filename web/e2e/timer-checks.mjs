// End-to-end checks of the timer engine against the service double, in
// Debian's Chromium, on the page's faked clock: tracking starts after the
// first work-context push, scripted activity records credit the right state,
// the minute's flushes reach the double with the timer-agent header and the
// day's hours map, and an hour without the service loses no second. Then the
// program's own timer window: signed in, it shows the bar, which counts the
// seconds of scripted activity records and files them to the matched task.
// The check page (e2e/timer-check/) and the program come from the run's check
// build, pointed at a double on a free loopback port; the check page
// never ships with the program. The bar's screenshot lands in build/e2e/.
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";

import { serveCheckPage } from "./check-page.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";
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
  /** @type {{ base: string; close: () => Promise<void> } | null} */
  let served = null;
  try {
    served = await serveCheckPage({
      webDir,
      freePort,
      dir: "timer-check",
      input: { check: "e2e/timer-check/index.html", app: "index.html" },
      apiUrl: double.url,
    });
    await timerChecks({ browser, check, expectEqual, double, pageUrl: `${served.base}/e2e/timer-check/index.html` });
    const shotDir = resolve(webDir, "../build/e2e");
    mkdirSync(shotDir, { recursive: true });
    await barChecks({ browser, check, expectEqual, double, base: served.base, shotDir });
  } finally {
    await served?.close();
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

/**
 * The signed-in timer window of the program itself, on the page's faked clock.
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; double: { url: string }; base: string; shotDir: string }} run
 */
async function barChecks({ browser, check, expectEqual, double, base, shotDir }) {
  /** @param {string} path @param {unknown} [body] @param {string} [method] */
  const control = async (path, body, method) => {
    const response = await fetch(`${double.url}/__test${path}`, {
      method: method ?? (body === undefined ? "GET" : "POST"),
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    return response.status === 204 ? null : response.json();
  };
  const patches = async () =>
    /** @type {any[]} */ (await control("/requests")).filter((r) => r.method === "PATCH" && r.path.startsWith("/time-entries/"));

  const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
  await context.addInitScript(() => Object.assign(window, { __corvaneBrowserCheck: {} }));
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  /** @type {string[]} */
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(error.message));
  /** @param {string} event @param {unknown} payload */
  const emit = (event, payload) =>
    page.evaluate(([e, p]) => /** @type {any} */ (window).__corvaneBrowserCheck.bridge.emit(e, p), /** @type {const} */ ([event, payload]));
  const counter = () => page.getByRole("timer").textContent();
  // The counter in seconds; the page's clock also runs on by itself between steps.
  const counted = async () => {
    const parts = (await counter())?.split(":").map(Number) ?? [];
    return parts.length === 3 && parts.every(Number.isFinite) ? parts[0] * 3600 + parts[1] * 60 + parts[2] : -1;
  };
  const bar = page.getByRole("toolbar", { name: "Timer" });
  // The double's clock moves on with the page's, so the work-context pushes,
  // which re-anchor the engine's clock on the service's, see no step back.
  let clockOffset = 0;
  /** @param {number} ms */
  const advance = async (ms) => {
    clockOffset += ms;
    await control("/clock", { offset_ms: clockOffset });
    await page.clock.runFor(ms);
  };
  const record = {
    timer_state: "productive",
    confidence: 0.9,
    category: "productive",
    source: "rules",
    window_title: "Checkout — Figma",
    app_name: "figma",
    match_source: "app",
    match_level: "task",
    matched_entity_id: "task-checkout",
    matched_entity_label: "Design the checkout flow",
    matched_project_id: "proj-site",
  };

  try {
    await check("timer bar: the signed-in timer window shows the bar and starts tracking", async () => {
      await control("/reset", {});
      await control("/requests", undefined, "DELETE");
      const sofiaDate = new Intl.DateTimeFormat("en-CA", { timeZone: "Europe/Sofia" }).format(new Date());
      const ten = Date.parse(`${sofiaDate}T10:00:00Z`) - sofiaOffsetMs(Date.parse(`${sofiaDate}T10:00:00Z`));
      clockOffset = ten - Date.now();
      await control("/clock", { offset_ms: clockOffset });
      await page.clock.install({ time: ten });
      await page.goto(`${base}/`);
      // The monitor's commands answer as the shell's would.
      await page.evaluate(() => {
        const bridge = /** @type {any} */ (window).__corvaneBrowserCheck.bridge;
        for (const cmd of ["update_work_context", "start_activity_monitor", "stop_activity_monitor", "set_manual_mode", "set_ml_enabled", "set_attribution_enabled", "set_break_override", "set_pinned_task", "take_attribution_signal", "record_attribution_action"]) {
          bridge.registerBrowserCommand(cmd, () => null);
        }
      });
      await page.getByLabel("Email").fill("ana@larkspur.example");
      await page.getByLabel("Password").fill(DEMO_PASSWORD);
      await page.getByRole("button", { name: "Sign In" }).click();
      await bar.waitFor();
      // The engine runs once the day's entry exists on the service.
      await until(async () => (await control("/requests")).some((/** @type {any} */ r) => r.method === "POST" && r.path === "/time-entries"), "the day's entry");
      await bar.getByText("STARTING...").waitFor();
      expectEqual(await counter(), "--:--:--", "counter before the first classification");
    });

    await check("timer bar: scripted activity records make the bar count and name the task", async () => {
      await emit("activity-classified", record);
      await bar.getByText("PRODUCTIVE").waitFor();
      const start = await until(async () => { const c = await counted(); return c >= 0 ? c + 1 : 0; }, "the counter") - 1;
      await advance(5_000);
      await until(async () => (await counted()) >= start + 5, "five more seconds on the counter", 5000);
      await emit("activity-classified", record);
      await page.getByRole("button", { name: "Design the checkout flow" }).waitFor();
      await page.setViewportSize({ width: 560, height: 40 });
      await bar.screenshot({ path: join(shotDir, "timer-bar.png") });
      await page.evaluate(() => document.documentElement.classList.replace("light", "dark"));
      await bar.screenshot({ path: join(shotDir, "timer-bar-dark.png") });
      await page.evaluate(() => document.documentElement.classList.replace("dark", "light"));
      const width = Math.ceil((await bar.boundingBox())?.width ?? 0);
      await until(async () => {
        const calls = /** @type {Array<{ cmd: string; args: Record<string, unknown> }>} */ (
          await page.evaluate(() => /** @type {any} */ (window).__corvaneBrowserCheck.bridge.invoke("browser_window_calls"))
        );
        return calls.filter((c) => c.cmd === "plugin:window|set_size").at(-1)?.args.width === width;
      }, `the window fitted to the bar's ${width} px`);
    });

    await check("timer bar: a minute later the double holds the counted seconds on the task", async () => {
      await control("/requests", undefined, "DELETE");
      for (let i = 0; i < 4; i++) {
        await advance(15_000);
        await emit("activity-classified", record);
        await sleep(100);
      }
      const counter = await counted();
      if (counter < 65) throw new Error(`${counter} s on the counter after a minute more`);
      // The day goes out every 30 s of the count, so where those flushes fall
      // in the minute depends on when counting began: the last one may hold
      // a second or two less than the minute. The flush 30 s on brings them.
      let sent = await until(async () => (await patches()).at(-1), "a PATCH of the day");
      for (let more = 0; more < 2 && stateTotal(sent.body.hours, "productive") < 60; more++) {
        const before = (await patches()).length;
        for (let step = 0; step < 2; step++) {
          await advance(15_000);
          await emit("activity-classified", record);
        }
        sent = await until(async () => (await patches())[before], "the next PATCH of the day");
      }
      const shown = await counted();
      const productive = stateTotal(sent.body.hours, "productive");
      if (productive < 60 || productive > shown) throw new Error(`${productive} productive seconds in the PATCH, ${shown} on the counter`);
      const hour = /** @type {any} */ (Object.values(sent.body.hours).find((/** @type {any} */ h) => h.productive));
      if (!hour?.productive?.task_time?.["task-checkout"]) throw new Error("no seconds on the task in the hours map");
    });

    await check("timer bar: the panel lists the employee's tasks, and signing out ends tracking", async () => {
      await page.setViewportSize({ width: Math.ceil((await bar.boundingBox())?.width ?? 480), height: 280 });
      await page.getByRole("button", { name: "Design the checkout flow" }).click();
      const panel = page.getByRole("dialog", { name: "Choose a task" });
      await panel.getByText("Basket page review").waitFor();
      await panel.getByText("Payment step").waitFor();
      await page.screenshot({ path: join(shotDir, "timer-bar-panel.png") });
      await page.getByRole("button", { name: "Logout" }).click();
      await page.getByRole("heading", { name: "Welcome back" }).waitFor();
      await until(async () => {
        const log = /** @type {any[]} */ (await control("/requests"));
        return log.filter((r) => r.path === "/employees/me/activity-status").at(-1)?.body?.activity_status === "offline";
      }, "the offline activity status");
    });

    await check("timer bar: no script errors on the page", async () => {
      expectEqual(pageErrors, [], "page errors");
    });
  } finally {
    await context.close();
  }
}
