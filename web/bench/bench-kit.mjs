// What the page benchmarks share: a headless Debian Chromium to measure in
// and one way to state a series of timings. A free port comes from the
// browser checks' own set-up.
import { chromium } from "playwright-core";

import { chromiumPath } from "../e2e/setup.mjs";

export { freePort } from "../e2e/setup.mjs";

/** @param {import("playwright-core").LaunchOptions} [options] */
export function launchBenchBrowser(options = {}) {
  return chromium.launch({ executablePath: chromiumPath, args: ["--headless", "--no-sandbox", "--disable-gpu"], headless: true, ...options });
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
