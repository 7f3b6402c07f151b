// The team page's members table in Debian's Chromium against the service
// double, with the manager's team grown to 500 people: from the click on
// the "Members" tab to the table drawn on screen (the frame after the click
// laid out and painted), several times over, with the main thread's time of
// each. The table draws only the rows near the window: drawn means it
// counts all 500 and its drawn rows fill the window; at the end the page is
// scrolled to the bottom to see the last member reached. The goal is under 200 ms. Not a check: run it by hand with
// `node bench/team-members-page.mjs` (it builds its page itself); with
// `--trace` it also records a Chromium performance trace of the rounds and
// prints where the main thread spent them.
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { withLargeTeam } from "../e2e/service-double/demo-variants.mjs";
import { machineLoad, mainThreadClock, mainThreadShares, runPageBench, summary } from "./bench-kit.mjs";

const PEOPLE = 500;
const ROUNDS = 15;
const TRACE = process.argv.includes("--trace");

/**
 * The table is in the page, counts every member (the header is row 1), and
 * its drawn rows reach the window's bottom edge or are all the members.
 * Runs in the page.
 * @param {number} count
 */
function drawn(count) {
  const table = document.querySelector("[data-tour='team-table']");
  if (!table || Number(table.getAttribute("aria-rowcount")) !== count + 1) return false;
  const rows = table.querySelectorAll("[data-member-id]");
  const last = rows[rows.length - 1];
  return rows.length === count || (last !== undefined && last.getBoundingClientRect().bottom >= window.innerHeight);
}

await runPageBench({ dir: "team-members-bench", company: withLargeTeam(PEOPLE) }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "georgi@larkspur.example", path: "/team", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.getByRole("tab", { name: /^Members/ }).waitFor({ timeout: 120000 });
  await page.getByRole("tab", { name: /^Members/ }).click();
  await page.waitForFunction(drawn, PEOPLE, { timeout: 120000 });

  const { threadTime } = await mainThreadClock(page);
  // Drawn: the frame after the click, with the table in it, has been laid
  // out and painted.
  const openMembers = () =>
    page.evaluate(
      ([count, drawnSource]) =>
        new Promise((done) => {
          const isDrawn = /** @type {(n: number) => boolean} */ (new Function(`return (${drawnSource})`)());
          const tab = [...document.querySelectorAll("[role='tab']")].find((b) => b.textContent?.trim().startsWith("Members"));
          if (!(tab instanceof HTMLElement)) throw new Error("no Members tab");
          const afterPaint = new MessageChannel();
          const start = performance.now();
          afterPaint.port1.onmessage = () => done(performance.now() - start);
          tab.click();
          const step = () => (isDrawn(count) ? requestAnimationFrame(() => afterPaint.port2.postMessage(null)) : requestAnimationFrame(step));
          step();
        }),
      /** @type {[number, string]} */ ([PEOPLE, drawn.toString()]),
    );
  const back = async () => {
    await page.getByRole("tab", { name: /^Performance/ }).click();
    await page.locator("[data-member-id]").first().waitFor({ state: "detached" });
  };

  const times = [];
  const cpu = [];
  if (TRACE) await browser.startTracing(page, { categories: ["devtools.timeline", "v8.execute", "blink.user_timing"] });
  for (let i = 0; i < ROUNDS; i += 1) {
    await back();
    const cpuStart = await threadTime();
    times.push(/** @type {number} */ (await openMembers()));
    cpu.push((await threadTime()) - cpuStart);
  }
  // The last member is drawn once the page is scrolled to the table's end.
  await page.waitForFunction(
    (count) => {
      const table = document.querySelector("[data-tour='team-table']");
      table?.querySelector("[role='rowgroup']:last-child")?.lastElementChild?.scrollIntoView({ block: "end" });
      return table?.querySelector(`[role='row'][aria-rowindex='${count + 1}'][data-member-id]`) != null;
    },
    PEOPLE,
    { timeout: 60000, polling: "raf" },
  );
  const drawnRows = await page.locator("[data-member-id]").count();
  const shares = TRACE ? mainThreadShares(await browser.stopTracing()) : [];
  console.log(`team page members table: ${PEOPLE} people (1440 × 900, Chromium)`);
  console.log(`  from "Members" to the table drawn: ${summary(times)} (goal under 200 ms); main thread ${summary(cpu)}`);
  console.log(`  scrolled to the end: the last member drawn, ${drawnRows} rows in the page`);
  if (shares.length) console.log(`  a round's main thread, by trace event: ${shares.slice(0, 12).map((r) => `${r.name} ${(r.ms / ROUNDS).toFixed(1)} ms`).join(", ")}`);
  console.log(machineLoad());
});
