// Runs the whiteboard's paint and hit-test benchmark (whiteboard-paint/) in
// Debian's Chromium and prints the figures. The goal is a full repaint of
// 5,000 elements within one 60 Hz frame (16 ms). Figures, not a test: the
// script fails only when the page cannot be built or run.
import { chromium } from "playwright-core";

import { serveCheckPage } from "../e2e/check-page.mjs";
import { freePort, webDir } from "./bench-kit.mjs";

const served = await serveCheckPage({ webDir, freePort, dir: "whiteboard-bench", input: "bench/whiteboard-paint/index.html" });
const browser = await chromium.launch({
  executablePath: process.env.CORVANE_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--headless", "--no-sandbox", "--no-first-run", ...(process.env.CORVANE_BENCH_ARGS ?? "").split(" ").filter(Boolean)],
});
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(`${served.base}/bench/whiteboard-paint/index.html`);
  await page.waitForFunction(() => /** @type {any} */ (window).__paintBench != null);
  const figures = /** @type {Record<string, { medianMs: number; worstMs: number }>} */ (
    await page.evaluate(() => /** @type {any} */ (window).__paintBench.run())
  );
  console.log("whiteboard, 5,000 mixed elements, 1280 × 800 at pixel ratio 2 (Chromium):");
  for (const [name, f] of Object.entries(figures)) {
    console.log(`  ${name.padEnd(18)} median ${f.medianMs.toFixed(2)} ms, worst ${f.worstMs.toFixed(2)} ms`);
  }
} finally {
  await browser.close();
  await served.close();
}
