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
