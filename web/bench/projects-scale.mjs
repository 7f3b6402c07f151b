// Projects at a real company's size in Debian's Chromium against the service
// double: 2,000 tasks (and 600 subtasks) in one project's 20 milestones, and
// 200 projects. Signed in as the owner at 1280 × 800, it opens the work
// view's list, its board, the project's Gantt, the tasks page's timeline,
// the projects list and the projects board, and prints for each: the time
// from the click to the first rows drawn, the elements in the page, the
// script heap after a collection, and the frame times over 30 wheel steps
// (median, p95, max); the wheel zooms the two timelines, so there each step
// scrolls their pane down by the same distance instead, as its scrollbar or
// the keyboard would. Goals: first rows within 1 s, at most 5,000 elements,
// at most 50 MB of heap, frames at p95 within 20 ms and none over 50 ms.
// Not a check: run it by hand with `npm run bench:projects` (it
// builds its page itself); `PROJECTS_BENCH_ONLY=work-list,gantt` measures
// only the views named; with `--trace` it also records a Chromium trace of
// each scroll and prints what the main thread spent a frame on, by event,
// and how often a frame ran layout, paint and the steps between them
// (`PROJECTS_BENCH_TRACE_DIR` keeps the traces).
import { writeFileSync } from "node:fs";

import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { PROJECTS, SCALE_PROJECT as PROJECT, SUBTASKS, TASKS, MILESTONES } from "../e2e/service-double/areas/projects-scale.mjs";
import { withProjectsAtScale } from "../e2e/service-double/demo-variants.mjs";
import { frameSteps, machineLoad, mainThreadShares, runPageBench } from "./bench-kit.mjs";

const OWNER = "elena@larkspur.example";
const WHEEL_STEPS = 30;
const WHEEL_DELTA = 240;
const TIMEOUT = 120000;
const TRACE = process.argv.includes("--trace");
// Where `--trace` also leaves each view's trace, to open in DevTools.
const TRACE_DIR = process.env.PROJECTS_BENCH_TRACE_DIR;

/**
 * The views, each opened by a click on the page as the previous one left it;
 * `ready` what the page shows before the click, `rows` what counts as the first rows drawn, `scroller` where the wheel
 * turns (the view's own scroll box when it has one, else the page); `pane`, for a view whose wheel zooms, the box each
 * step scrolls instead.
 * @typedef {{ name: string; label: string; path?: string; ready?: string; click: { role: "tab" | "radio" | "button"; name: RegExp }; rows: string; scroller: string; pane?: string }} View
 * @type {View[]}
 */
const VIEWS = [
  { name: "work-list", label: "work view, list", path: `/projects/${PROJECT}`, click: { role: "tab", name: /Tasks & Milestones/ }, rows: "[data-work-list] [data-task-row]", scroller: "[data-work-list]" },
  { name: "work-board", label: "work view, board", click: { role: "radio", name: /^Board$/ }, rows: "[data-work-board] [data-task-card]", scroller: "[data-work-board]" },
  { name: "gantt", label: "project's Gantt", click: { role: "radio", name: /^Timeline$/ }, rows: "[data-gantt-timeline] [data-gantt-bar]", scroller: "[data-gantt-timeline]", pane: "[data-gantt-timeline] [data-timeline-pane]" },
  { name: "tasks-timeline", label: "tasks page, timeline", path: "/tasks", ready: "[data-task-list] [data-task-row], [data-task-card]", click: { role: "radio", name: /^Timeline$/ }, rows: "[data-task-timeline] [data-timeline-label]", scroller: "[data-task-timeline]", pane: "[data-task-timeline] [data-timeline-pane]" },
  { name: "projects-list", label: "projects list", path: "/", ready: "nav button", click: { role: "button", name: /^Projects$/ }, rows: "[data-project-row]", scroller: "main" },
  { name: "projects-board", label: "projects board", click: { role: "radio", name: /^Board$/ }, rows: "[data-project-board] article", scroller: "[data-project-board]" },
];

/** @param {number[]} values @param {number} q */
const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : NaN;
};

/** Moves the page to `path` as a click on a link would. @param {import("playwright-core").Page} page @param {string} path */
async function goTo(page, path) {
  await page.evaluate((to) => {
    history.pushState({}, "", to);
    dispatchEvent(new PopStateEvent("popstate"));
  }, path);
}

/**
 * Clicks the control in the page and waits, frame by frame, for the first
 * of `rows`; the time runs from the click to the frame that shows them.
 * @param {import("playwright-core").Page} page @param {View} view
 */
async function openView(page, view) {
  const control = page.getByRole(view.click.role, { name: view.click.name }).first();
  await control.waitFor({ timeout: TIMEOUT });
  const handle = await control.elementHandle();
  return page.evaluate(
    ([el, rows, timeout]) =>
      new Promise((done, fail) => {
        const start = performance.now();
        /** @type {HTMLElement} */ (el).click();
        const step = () => {
          if (document.querySelector(rows)) return requestAnimationFrame(() => done(performance.now() - start));
          if (performance.now() - start > timeout) return fail(new Error(`no ${rows} after the click`));
          requestAnimationFrame(step);
        };
        step();
      }),
    /** @type {const} */ ([handle, view.rows, TIMEOUT]),
  );
}

/**
 * Frame times while the wheel turns 30 steps down over the view (or its pane
 * scrolls 30 steps): each step is one wheel event followed by two frames,
 * and every frame's time from the one before is kept.
 * @param {import("playwright-core").Page} page @param {View} view
 */
async function wheelFrames(page, view) {
  const box = await page.locator(view.scroller).first().boundingBox();
  const viewport = page.viewportSize() ?? { width: 1280, height: 800 };
  const x = box ? Math.min(Math.max(box.x + box.width / 2, 1), viewport.width - 1) : viewport.width / 2;
  const y = box ? Math.min(Math.max(box.y + Math.min(box.height / 2, 200), 1), viewport.height - 1) : viewport.height / 2;
  await page.mouse.move(x, y);
  await page.evaluate(() => {
    const frames = /** @type {number[]} */ ([]);
    let last = performance.now();
    const state = { frames, on: true };
    const tick = (/** @type {number} */ at) => {
      frames.push(at - last);
      last = at;
      if (state.on) requestAnimationFrame(tick);
    };
    requestAnimationFrame((at) => {
      last = at;
      requestAnimationFrame(tick);
    });
    Object.assign(window, { __benchFrames: state });
  });
  if (view.pane) {
    // Stepped from inside the page: a call into it at each step would count as the page's own work.
    await page.locator(view.pane).first().evaluate(async (el, [steps, by]) => {
      for (let i = 0; i < steps; i += 1) {
        el.scrollBy(0, by);
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      }
    }, /** @type {const} */ ([WHEEL_STEPS, WHEEL_DELTA]));
  }
  for (let i = 0; !view.pane && i < WHEEL_STEPS; i += 1) {
    await page.mouse.wheel(0, WHEEL_DELTA);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  return page.evaluate(() => {
    const state = /** @type {any} */ (window).__benchFrames;
    state.on = false;
    return /** @type {number[]} */ (state.frames);
  });
}

/**
 * Resolves once no request of the page has been in flight for half a
 * second: the view's data arrives in pages one after another.
 * @param {import("playwright-core").Page} page
 */
async function requestsSettled(page) {
  const QUIET_MS = 500;
  let inFlight = 0;
  let quietSince = Date.now();
  const started = () => void (inFlight += 1);
  const ended = () => {
    inFlight -= 1;
    quietSince = Date.now();
  };
  page.on("request", started);
  page.on("requestfinished", ended);
  page.on("requestfailed", ended);
  try {
    while (inFlight > 0 || Date.now() - quietSince < QUIET_MS) await page.waitForTimeout(50);
  } finally {
    page.off("request", started);
    page.off("requestfinished", ended);
    page.off("requestfailed", ended);
  }
}

/** Script heap in use after a full collection, in MB. @param {import("playwright-core").CDPSession} cdp */
async function heapAfterCollection(cdp) {
  await cdp.send("HeapProfiler.collectGarbage");
  const { usedSize } = await cdp.send("Runtime.getHeapUsage");
  return usedSize / 1024 / 1024;
}

const only = new Set((process.env.PROJECTS_BENCH_ONLY ?? "").split(",").filter(Boolean));
await runPageBench({ dir: "projects-scale-bench", input: "e2e/pages-check/index.html", company: withProjectsAtScale }, async ({ browser, pageUrl }) => {
  const { page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, path: "/", viewport: { width: 1280, height: 800 }, timeout: TIMEOUT });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("HeapProfiler.enable");
  await cdp.send("Performance.enable");
  // The main thread's own time, which other work on a loaded machine
  // stretches less than the frames' wall time.
  const threadTime = async () => ((await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "ThreadTime")?.value ?? 0) * 1000;
  console.log(`projects at scale: ${TASKS} tasks and ${SUBTASKS} subtasks in ${MILESTONES} milestones of one project, ${PROJECTS} projects (owner, 1280 × 800, Chromium)`);
  for (const view of VIEWS) {
    if (view.path) await goTo(page, view.path);
    if (view.ready) await page.locator(view.ready).first().waitFor({ timeout: TIMEOUT });
    const opened = /** @type {number} */ (await openView(page, view));
    if (only.size && !only.has(view.name)) continue;
    // Whatever the view fetches or draws after its first rows settles first
    // (the page's own "networkidle" was reached long ago, at its first load).
    await requestsSettled(page);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const elements = await page.evaluate(() => document.getElementsByTagName("*").length);
    const heap = await heapAfterCollection(cdp);
    if (TRACE) await browser.startTracing(page, { categories: ["devtools.timeline", "v8.execute", "blink.user_timing"] });
    const cpuStart = await threadTime();
    let fetched = 0;
    const counted = () => void (fetched += 1);
    page.on("request", counted);
    const frames = await wheelFrames(page, view);
    page.off("request", counted);
    const cpu = (await threadTime()) - cpuStart;
    const trace = TRACE ? await browser.stopTracing() : null;
    if (trace && TRACE_DIR) writeFileSync(`${TRACE_DIR}/${view.name}.json`, trace);
    const shares = trace ? mainThreadShares(trace) : [];
    const steps = trace ? frameSteps(trace, frames.length) : null;
    const scrolled = await page.evaluate((sel) => {
      const el = document.querySelector(sel);
      const ancestors = [];
      for (let at = el; at; at = at.parentElement) ancestors.push(at);
      const boxes = [...ancestors, ...(el ? el.querySelectorAll("*") : [])].filter((x) => x && x.scrollTop > 0);
      return Math.max(document.scrollingElement?.scrollTop ?? 0, ...boxes.map((b) => /** @type {Element} */ (b).scrollTop));
    }, view.scroller);
    const over50 = frames.filter((f) => f > 50).length;
    console.log(
      `  ${view.label.padEnd(22)} first rows ${opened.toFixed(0).padStart(5)} ms · ${String(elements).padStart(6)} elements · heap ${heap.toFixed(1).padStart(5)} MB · ` +
        `frames median ${quantile(frames, 0.5).toFixed(1)} ms, p95 ${quantile(frames, 0.95).toFixed(1)} ms, max ${Math.max(...frames).toFixed(1)} ms (${over50} over 50 ms; scrolled ${scrolled.toFixed(0)} px); ` +
        `main thread ${(cpu / frames.length).toFixed(1)} ms a frame, ${fetched} requests during the scroll`,
    );
    if (shares.length) console.log(`    a frame's main thread, by trace event: ${shares.slice(0, 10).map((r) => `${r.name} ${(r.ms / frames.length).toFixed(2)} ms`).join(", ")}`);
    if (shares.length) {
      const cpu = shares.reduce((sum, r) => sum + r.cpuMs, 0) / frames.length;
      const script = (shares.find((r) => r.name === "FunctionCall")?.cpuMs ?? 0) / frames.length;
      console.log(`    as the thread ran: ${cpu.toFixed(2)} ms a frame, of it script (FunctionCall) ${script.toFixed(2)} ms`);
    }
    if (steps) {
      const each = steps.steps.map((s) => `${s.name} ${s.count.toFixed(2)}× ${s.cpuMs.toFixed(2)} ms`).join(", ");
      console.log(`    a frame's rendering steps (times as the thread ran): ${each}; layouts forced by script ${steps.forcedLayouts.toFixed(2)}`);
    }
  }
  console.log("  goals: first rows within 1,000 ms, at most 5,000 elements, heap at most 50 MB, frames p95 within 20 ms and none over 50 ms");
  console.log(machineLoad());
  if (errors.length) console.log(`  page errors: ${errors.join(" | ")}`);
});
