// What the page benchmarks share: the service double, the page built against
// it and a headless Debian Chromium to measure in, closed together however
// the run ends; the main thread's time; the people a bench grows a team with;
// and one way to state a series of timings and the machine's load beside
// them. A free port comes from the browser checks' own set-up.
import { cpus, loadavg } from "node:os";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { serveCheckPage } from "../e2e/check-page.mjs";
import { startServiceDouble } from "../e2e/service-double/server.mjs";
import { chromiumPath, freePort } from "../e2e/setup.mjs";

export { freePort } from "../e2e/setup.mjs";

export const webDir = resolve(dirname(fileURLToPath(import.meta.url)), "..");

// The page most benches build: the dashboard with its pages bundled in.
export const BENCH_PAGE = "bench/department-page/index.html";

/** @param {import("playwright-core").LaunchOptions} [options] */
export function launchBenchBrowser(options = {}) {
  return chromium.launch({ executablePath: chromiumPath, args: ["--headless", "--no-sandbox", "--disable-gpu"], headless: true, ...options });
}

/**
 * Starts the service double (with `company` in place of the demo company when
 * given), serves `input` against it and opens a browser, runs `measure` with
 * them and closes all three after it, whether it finished or threw.
 * @template T
 * @param {{ dir: string; input?: string; company?: (now: Date) => any }} setup
 * @param {(bench: { double: Awaited<ReturnType<typeof startServiceDouble>>; browser: import("playwright-core").Browser; pageUrl: string }) => Promise<T>} measure
 */
export async function runPageBench({ dir, input = BENCH_PAGE, company }, measure) {
  const double = await startServiceDouble({ quiet: true, company });
  const served = await serveCheckPage({ webDir, freePort, dir, input, apiUrl: double.url });
  const browser = await launchBenchBrowser();
  try {
    return await measure({ double, browser, pageUrl: `${served.base}/${input}` });
  } finally {
    await browser.close();
    await served.close();
    await double.close();
  }
}

/**
 * The page's main thread time so far in ms (Chromium's own count), to set
 * beside a wall time: on a busy machine the wall time grows with the wait
 * for a core. The session is returned for the benches that profile too.
 * @param {import("playwright-core").Page} page
 */
export async function mainThreadClock(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const threadTime = async () => ((await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "ThreadTime")?.value ?? 0) * 1000;
  return { cdp, threadTime };
}

export { numberedPeople as benchPeople } from "../e2e/service-double/demo-variants.mjs";

export function machineLoad() {
  return `  machine load (1 min): ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`;
}

/** @param {number[]} values */
export function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (/** @type {number} */ q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(1)} ms, p90 ${at(0.9).toFixed(1)} ms, max ${sorted[sorted.length - 1].toFixed(1)} ms`;
}

/**
 * The main thread's time in a trace by event name, each event's own time
 * without the events inside it, largest first: `ms` as the clock ran and
 * `cpuMs` as the thread ran, which a loaded machine stretches far less.
 * @param {Buffer} trace
 */
export function mainThreadShares(trace) {
  /** @type {{ name: string; ph: string; ts: number; dur?: number; tdur?: number; pid: number; tid: number; args?: { name?: string } }[]} */
  const events = JSON.parse(trace.toString("utf8")).traceEvents ?? [];
  const main = events.find((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain");
  if (!main) return [];
  const spans = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === "X" && (e.dur ?? 0) > 0).sort((a, b) => a.ts - b.ts || (b.dur ?? 0) - (a.dur ?? 0));
  /** @type {Map<string, number>} */
  const own = new Map();
  /** @type {Map<string, number>} */
  const ownCpu = new Map();
  /** @type {{ name: string; end: number }[]} */
  const open = [];
  for (const e of spans) {
    while (open.length && open[open.length - 1].end <= e.ts) open.pop();
    const parent = open[open.length - 1];
    if (parent) own.set(parent.name, (own.get(parent.name) ?? 0) - (e.dur ?? 0));
    if (parent) ownCpu.set(parent.name, (ownCpu.get(parent.name) ?? 0) - (e.tdur ?? 0));
    own.set(e.name, (own.get(e.name) ?? 0) + (e.dur ?? 0));
    ownCpu.set(e.name, (ownCpu.get(e.name) ?? 0) + (e.tdur ?? 0));
    open.push({ name: e.name, end: e.ts + (e.dur ?? 0) });
  }
  return [...own]
    .map(([name, us]) => ({ name, ms: us / 1000, cpuMs: (ownCpu.get(name) ?? 0) / 1000 }))
    .filter((r) => r.ms > 0)
    .sort((a, b) => b.ms - a.ms);
}

// The rendering steps whose count in a frame says what a scroll makes the
// browser do again; a layout inside script was forced by a read of the
// page's geometry.
const FRAME_STEPS = ["Layout", "Paint", "PrePaint", "Layerize", "UpdateLayoutTree"];
const SCRIPT_EVENTS = new Set(["FunctionCall", "EventDispatch", "TimerFire", "RunMicrotasks", "FireAnimationFrame"]);

/**
 * How often the main thread ran each rendering step in a trace and its own
 * time as the thread ran, each divided by `frames`; outer events only, so a
 * paint of a layer inside the document's paint is not counted twice.
 * @param {Buffer} trace @param {number} frames
 */
export function frameSteps(trace, frames) {
  /** @type {{ name: string; ph: string; ts: number; dur?: number; tdur?: number; pid: number; tid: number; args?: { name?: string } }[]} */
  const events = JSON.parse(trace.toString("utf8")).traceEvents ?? [];
  const main = events.find((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain");
  if (!main || frames <= 0) return null;
  const spans = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === "X" && (e.dur ?? 0) > 0).sort((a, b) => a.ts - b.ts || (b.dur ?? 0) - (a.dur ?? 0));
  const count = new Map(FRAME_STEPS.map((name) => [name, 0]));
  const own = new Map(FRAME_STEPS.map((name) => [name, 0]));
  let forced = 0;
  /** @type {{ name: string; end: number }[]} */
  const open = [];
  for (const e of spans) {
    while (open.length && open[open.length - 1].end <= e.ts) open.pop();
    const parent = open[open.length - 1];
    if (parent && own.has(parent.name)) own.set(parent.name, (own.get(parent.name) ?? 0) - (e.tdur ?? 0));
    if (own.has(e.name)) {
      own.set(e.name, (own.get(e.name) ?? 0) + (e.tdur ?? 0));
      if (!open.some((o) => o.name === e.name)) count.set(e.name, (count.get(e.name) ?? 0) + 1);
      if (e.name === "Layout" && open.some((o) => SCRIPT_EVENTS.has(o.name))) forced += 1;
    }
    open.push({ name: e.name, end: e.ts + (e.dur ?? 0) });
  }
  return {
    steps: FRAME_STEPS.map((name) => ({ name, count: (count.get(name) ?? 0) / frames, cpuMs: (own.get(name) ?? 0) / 1000 / frames })),
    forcedLayouts: forced / frames,
  };
}
