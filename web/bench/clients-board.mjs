// Figures of the clients board's drag in Debian's Chromium against the
// service double, with 600 clients over the demo's statuses: a card is
// picked up and carried across every column and back, one pointer move per
// animation frame, for several seconds. Prints the frames per second the
// page kept while dragging, the frame intervals and the main thread's time
// per pointer move; the goal is 60 frames a second. Not a check: run it by
// hand with `node bench/clients-board.mjs` (it builds the check pages itself).
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { frameSteps, mainThreadClock, mainThreadShares, machineLoad, runPageBench, summary } from "./bench-kit.mjs";

const CLIENTS = Number(process.env.CLIENTS_BENCH_COUNT ?? 600);
const FRAMES = 360;
const PAGE = "e2e/dashboard-check/index.html";

await runPageBench({ dir: "clients-board-perf", input: PAGE }, async ({ double, browser, pageUrl }) => {
  const statuses = ["cs-active", "cs-onboarding", "cs-archived"];
  const clients = Array.from({ length: CLIENTS }, (_, i) => ({
    _id: `client-bench-${i}`,
    name: `Bench Client ${i}`,
    industry: ["Retail", "Healthcare", "Publishing"][i % 3],
    website: i % 4 === 0 ? `client${i}.example` : "",
    status_id: statuses[i % statuses.length],
    tier_id: ["tier-gold", "tier-silver", null][i % 3],
    account_manager_id: i % 2 ? "emp-manager" : null,
    contract_currency: i % 5 ? "EUR" : "USD",
    created_at: "2025-06-01T10:00:00.000Z",
    updated_at: "2026-02-01T10:00:00.000Z",
  }));
  await fetch(`${double.url}/__test/collections/clients`, { method: "PUT", headers: { "content-type": "application/json" }, body: JSON.stringify(clients) });

  const { context, page } = await openSignedIn(browser, { pageUrl, email: "elena@larkspur.example", path: "/clients", viewport: { width: 1280, height: 800 }, timeout: 60000 });
  try {
    await page.getByRole("radio", { name: "Board" }).click();
    await page.locator("[data-client-card='client-bench-0']").waitFor();
    const cards = await page.locator("[data-client-card]").count();

    // The same number of frames with nothing happening: what the machine's
    // load alone leaves of 60 frames a second.
    const idle = await page.evaluate(async (frames) => {
      const stamps = [];
      for (let i = 0; i < frames; i += 1) stamps.push(await new Promise((r) => requestAnimationFrame(r)));
      return frames / ((stamps[stamps.length - 1] - stamps[0]) / 1000);
    }, FRAMES);
    const { threadTime } = await mainThreadClock(page);
    const threadBefore = await threadTime();
    await browser.startTracing(page, { categories: ["devtools.timeline", "v8.execute", "blink.user_timing"] });
    const figures = await page.evaluate(async (frames) => {
      const next = () => new Promise((r) => requestAnimationFrame(r));
      const handle = /** @type {HTMLElement} */ (document.querySelector("[data-client-card='client-bench-0'] > div"));
      const columns = [...document.querySelectorAll("[data-col-status]")].map((c) => c.getBoundingClientRect());
      const box = handle.getBoundingClientRect();
      const home = { x: box.left + 30, y: box.top + 12 };
      const left = columns[0].left + 20;
      const right = columns[columns.length - 1].right - 20;
      const y = columns[0].top + 120;
      const pointer = (/** @type {string} */ type, /** @type {EventTarget} */ at, /** @type {number} */ x, /** @type {number} */ py) =>
        at.dispatchEvent(new PointerEvent(type, { bubbles: true, cancelable: true, button: 0, buttons: 1, pointerId: 1, isPrimary: true, clientX: x, clientY: py }));
      pointer("pointerdown", handle, home.x, home.y);
      await next();
      await next();
      /** @type {number[]} */
      const stamps = [];
      /** @type {number[]} */
      const moveMs = [];
      /** @type {boolean[]} */
      const changed = [];
      let lastColumn = -1;
      for (let i = 0; i < frames; i += 1) {
        stamps.push(await next());
        // Across all columns and back, twice.
        const phase = (i / frames) * 4;
        const t = phase % 2 < 1 ? phase % 1 : 1 - (phase % 1);
        const x = left + (right - left) * t;
        const column = columns.findIndex((c) => x >= c.left && x <= c.right);
        changed.push(column !== lastColumn);
        lastColumn = column;
        const start = performance.now();
        pointer("pointermove", window, x, y);
        moveMs.push(performance.now() - start);
      }
      pointer("pointermove", window, home.x, home.y);
      await next();
      pointer("pointerup", window, home.x, home.y);
      const intervals = stamps.slice(1).map((s, i) => s - stamps[i]);
      // The interval after frame i holds the work of the move sent in frame i.
      const steady = intervals.filter((_, i) => !changed[i]);
      const onChange = intervals.filter((_, i) => changed[i]);
      return { intervals, steady, onChange, moveMs, seconds: (stamps[stamps.length - 1] - stamps[0]) / 1000 };
    }, FRAMES);

    const threadMs = (await threadTime()) - threadBefore;
    const trace = await browser.stopTracing();
    const steps = frameSteps(trace, FRAMES);
    const fps = figures.intervals.length / figures.seconds;
    const long = figures.intervals.filter((ms) => ms > 1000 / 60 + 4).length;
    console.log(`clients board with ${CLIENTS} clients (${cards} cards drawn) in Chromium`);
    console.log(`  drag across every column: ${fps.toFixed(1)} frames a second over ${figures.seconds.toFixed(1)} s (goal 60); ${long} of ${figures.intervals.length} frames longer than 20.7 ms`);
    console.log(`  the same frames with no drag: ${idle.toFixed(1)} frames a second (what the machine's load leaves)`);
    console.log(`  frame interval: ${summary(figures.intervals)}`);
    console.log(`  frames whose move kept the column: ${summary(figures.steady)}; frames whose move changed it (${figures.onChange.length}): ${summary(figures.onChange)}`);
    console.log(`  main thread busy ${(threadMs / FRAMES).toFixed(2)} ms a frame on average while dragging (budget 16.7 ms)`);
    console.log(`  main thread per pointer move (handler only; the ghost's paint and column changes land in the frame): ${summary(figures.moveMs)}`);
    if (steps) console.log(`  rendering steps a frame: ${steps.steps.map((st) => `${st.name} ${st.count.toFixed(2)}× ${st.cpuMs.toFixed(2)} ms`).join(", ")}; forced layouts ${steps.forcedLayouts.toFixed(2)}`);
    console.log(`  main thread by event: ${mainThreadShares(trace).slice(0, 8).map((r) => `${r.name} ${r.cpuMs.toFixed(0)} ms`).join(", ")}`);
    console.log(machineLoad());
  } finally {
    await context.close();
  }
});
