// The clients page's list in Debian's Chromium against the service double,
// with the company grown to 2,000 clients over its statuses and tiers, each
// with a project and some with incidents: from a search typed in the filter
// bar to the filtered list, grouped by status, drawn on screen (the frame
// after the input laid out and painted), alternating between a search that
// keeps every client and one that keeps a tenth of them, several times
// over, with the main thread's time of each. The goal is under 200 ms. Not
// a check: run it by hand with `npm run bench:clients` (it builds its page
// itself); with `--trace` it also prints where the main thread spent them.
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { demoCompany } from "../e2e/service-double/demo-company.mjs";
import { machineLoad, mainThreadClock, mainThreadShares, runPageBench, summary } from "./bench-kit.mjs";

const CLIENTS = 2000;
const ROUNDS = 16;
const TRACE = process.argv.includes("--trace");
const CURRENCIES = ["EUR", "GBP", "USD", "BGN"];

/** @param {Date} now */
const withManyClients = (now) => {
  const company = demoCompany(now);
  const c = company.collections;
  const statuses = c["client-statuses"].map((/** @type {any} */ s) => s._id);
  const tiers = c["client-tiers"].map((/** @type {any} */ t) => t._id);
  const clients = Array.from({ length: CLIENTS }, (_, i) => ({
    _id: `bench-client-${i}`,
    name: `Bench client ${String(i).padStart(4, "0")}`,
    industry: i % 10 === 0 ? "Tenth industry" : "Retail",
    website: `client${i}.example`,
    status_id: statuses[i % statuses.length],
    tier_id: i % 5 === 0 ? null : tiers[i % tiers.length],
    account_manager_id: ["emp-owner", "emp-manager", null][i % 3],
    tags: ["bench"],
    updated_at: "2026-02-10T10:00:00.000Z",
  }));
  c.clients = [...c.clients, ...clients];
  c.projects = [
    ...c.projects,
    ...clients.map((client, i) => ({
      _id: `bench-project-${i}`, name: `Project ${i}`, client_id: client._id, project_type: "client", status_id: "ps-open",
      budget: { overall: { estimated_cost: 1000 + i, currency: CURRENCIES[i % 4] } },
    })),
  ];
  c.incidents = [...(c.incidents ?? []), ...clients.filter((_, i) => i % 4 === 0).map((client, i) => ({ _id: `bench-inc-${i}`, client_id: client._id, status: "open", created_at: now.toISOString() }))];
  return company;
};

await runPageBench({ dir: "clients-page-bench", company: withManyClients }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "elena@larkspur.example", path: "/clients", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.getByText(/^2\d{3} clients$/).waitFor({ timeout: 120000 });
  const total = Number((await page.getByText(/^2\d{3} clients$/).textContent())?.split(" ")[0]);
  console.log(`  the page holds ${total} clients`);

  const { threadTime } = await mainThreadClock(page);
  // Drawn: the frame after the input, with the count line showing the
  // expected size and that many rows in the page, has been laid out and painted.
  /** @param {string} text @param {number} expected */
  const search = (text, expected) =>
    page.evaluate(
      ([value, count]) =>
        new Promise((done, fail) => {
          const box = document.querySelector("[data-tour='clients-filters'] input[type='search']");
          if (!(box instanceof HTMLInputElement)) throw new Error("no search box");
          const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
          const isDrawn = () => {
            const line = document.querySelector("[data-tour='clients-table'] > p");
            return line?.textContent?.startsWith(`${count} `) === true;
          };
          const afterPaint = new MessageChannel();
          const start = performance.now();
          afterPaint.port1.onmessage = () => done(performance.now() - start);
          setValue?.call(box, value);
          box.dispatchEvent(new Event("input", { bubbles: true }));
          const step = () => {
            if (isDrawn()) requestAnimationFrame(() => afterPaint.port2.postMessage(null));
            else if (performance.now() - start > 60000) fail(new Error(`not drawn: ${document.querySelector("[data-tour='clients-table'] > p")?.textContent}`));
            else requestAnimationFrame(step);
          };
          step();
        }),
      /** @type {[string, number]} */ ([text, expected]),
    );

  const tenth = Math.ceil(CLIENTS / 10);
  const times = { all: /** @type {number[]} */ ([]), tenth: /** @type {number[]} */ ([]) };
  const cpu = [];
  if (TRACE) await browser.startTracing(page, { categories: ["devtools.timeline", "v8.execute", "blink.user_timing"] });
  for (let i = 0; i < ROUNDS; i += 1) {
    const cpuStart = await threadTime();
    times.tenth.push(/** @type {number} */ (await search("tenth", tenth)));
    times.all.push(/** @type {number} */ (await search("bench", CLIENTS)));
    cpu.push(((await threadTime()) - cpuStart) / 2);
  }
  const rows = await page.locator("[data-tour='clients-table'] [role='button'][aria-label]").count();
  const shares = TRACE ? mainThreadShares(await browser.stopTracing()) : [];
  console.log(`clients page list: ${total} clients, 1440 × 900, Chromium`);
  console.log(`  search keeping all ${CLIENTS} bench clients, filtered, grouped and drawn: ${summary(times.all)} (goal under 200 ms)`);
  console.log(`  search keeping ${tenth}: ${summary(times.tenth)}; main thread per search ${summary(cpu)}`);
  console.log(`  rows in the page at the end: ${rows}`);
  if (shares.length) console.log(`  a round's main thread, by trace event: ${shares.slice(0, 12).map((r) => `${r.name} ${(r.ms / ROUNDS / 2).toFixed(1)} ms`).join(", ")}`);
  console.log(machineLoad());
});
