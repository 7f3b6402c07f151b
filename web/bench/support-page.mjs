// The support page's incidents tab with 2,000 incidents in Debian's Chromium
// against the service double: its first drawing with the replies (20 pages
// of 100), the tab drawn again from the cache, and one re-sort by a column
// header, several times over. Prints the figures; the goal is under 200 ms
// for the tab drawn and for a re-sort. Not a check: run it by hand with
// `node bench/support-page.mjs` (it builds its page itself). The jsdom
// figures of the same tab are in support-incidents.bench.tsx.
import { writeFile } from "node:fs/promises";

import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { withSupportDesk } from "../e2e/service-double/demo-variants.mjs";
import { machineLoad, mainThreadClock, runPageBench, summary } from "./bench-kit.mjs";

const INCIDENTS = 2000;
const ROUNDS = 5;
const SORTS = ["Response", "Resolution", "Title", "Created", "Status", "Prio"];

/** The support desk company with its incidents grown to 2,000, every status, priority and SLA state among them. @param {Date} now */
function busyDesk(now) {
  const company = withSupportDesk(now);
  const base = company.collections.incidents;
  company.collections.incidents = Array.from({ length: INCIDENTS }, (_, i) => {
    const row = base[i % base.length];
    const shift = Math.floor(i / base.length) * 131 * 60000;
    const moved = (/** @type {unknown} */ at) => (typeof at === "string" ? new Date(new Date(at).getTime() - shift).toISOString() : at);
    return {
      ...row,
      _id: `inc-bench-${i}`,
      incident_number: `INC-${20000 + i}`,
      title: `${row.title} (${i})`,
      created_at: moved(row.created_at),
      sla_response_due: moved(row.sla_response_due),
      sla_resolution_due: moved(row.sla_resolution_due),
    };
  });
  return company;
}

await runPageBench({ dir: "support-bench", company: busyDesk }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "elena@larkspur.example", path: "/team", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.getByRole("heading", { level: 1 }).waitFor();
  const rowSelector = "[data-tour='support-incident-table'] [data-incident]";
  // Drawn: the rows near the window are in the page, and a frame has passed.
  const drawn = () => page.waitForFunction((sel) => document.querySelectorAll(sel).length > 0, rowSelector, { timeout: 120000, polling: "raf" });

  const opened = await page.evaluate(() => performance.now());
  await page.evaluate(() => {
    history.pushState({}, "", "/support");
    dispatchEvent(new PopStateEvent("popstate"));
  });
  await drawn();
  const first = (await page.evaluate(() => performance.now())) - opened;
  const count = await page.locator("[data-tour='support-tabs'] [role='tab']").first().innerText();
  const inPage = await page.locator(rowSelector).count();

  const { cdp, threadTime } = await mainThreadClock(page);

  // With CORVANE_BENCH_PROFILE=<file> the redraws from the cache are recorded
  // as a Chromium CPU profile, to be opened in the browser's developer tools.
  const profileTo = process.env.CORVANE_BENCH_PROFILE;
  if (profileTo) {
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  }

  // The tab again from the cache: from the click on its tab to its rows drawn.
  const shown = [];
  const shownCpu = [];
  for (let i = 0; i < ROUNDS; i += 1) {
    await page.locator("[data-tour='support-tabs'] [role='tab']").nth(1).click();
    await page.waitForFunction((sel) => document.querySelectorAll(sel).length === 0, rowSelector);
    if (profileTo) await cdp.send("Profiler.start");
    const cpuStart = await threadTime();
    shown.push(
      await page.evaluate(
        (sel) =>
          new Promise((done) => {
            const start = performance.now();
            /** @type {HTMLElement} */ (document.querySelector("[data-tour='support-tabs'] [role='tab']")).click();
            const step = () => (document.querySelectorAll(sel).length > 0 ? requestAnimationFrame(() => done(performance.now() - start)) : requestAnimationFrame(step));
            step();
          }),
        rowSelector,
      ),
    );
    shownCpu.push((await threadTime()) - cpuStart);
    if (profileTo) {
      const { profile } = await cdp.send("Profiler.stop");
      await writeFile(profileTo.replace(/(\.cpuprofile)?$/, `-${i}.cpuprofile`), JSON.stringify(profile));
    }
  }

  // A re-sort: from the click on a column header to the first rows changed
  // and the next frame drawn.
  const sorts = [];
  const sortCpu = [];
  for (let i = 0; i < ROUNDS; i += 1) {
    for (const name of SORTS) {
      const cpuStart = await threadTime();
      sorts.push(
        await page.evaluate(
          ([sel, label]) =>
            new Promise((done) => {
              const order = () => [...document.querySelectorAll(sel)].slice(0, 20).map((r) => r.getAttribute("data-incident")).join(",");
              const before = order();
              const header = [...document.querySelectorAll("[data-tour='support-incident-table'] [role='row'] button")].find((b) => b.textContent?.trim().startsWith(label));
              if (!header) throw new Error(`no header ${label}`);
              const start = performance.now();
              /** @type {HTMLElement} */ (header).click();
              // An order that does not change within 5 s counts as not measured.
              const step = () => (order() !== before ? requestAnimationFrame(() => done(performance.now() - start)) : performance.now() - start > 5000 ? done(Number.NaN) : requestAnimationFrame(step));
              step();
            }),
          [rowSelector, name],
        ),
      );
      sortCpu.push((await threadTime()) - cpuStart);
    }
  }

  console.log(`support page, incidents tab with ${INCIDENTS} incidents (1440 × 900, Chromium); tab "${count.replace(/\s+/g, " ")}", ${inPage} rows in the page`);
  console.log(`  first drawing, 20 replies of 100 included: ${first.toFixed(1)} ms`);
  console.log(`  the tab drawn again from the cache: ${summary(shown)} (goal under 200 ms); main thread ${summary(shownCpu)}`);
  const measured = sorts.filter((v) => Number.isFinite(v));
  console.log(`  one re-sort by ${SORTS.join(", ")}: ${summary(measured)} (goal under 200 ms, ${sorts.length - measured.length} unchanged orders left out); main thread ${summary(sortCpu)}`);
  console.log(machineLoad());
});
