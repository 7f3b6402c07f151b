// The awards page drawn in Debian's Chromium against the service double,
// with 5,000 awards over 250 people in ten teams of five departments, 200 of
// them the signed-in owner's: (1) from "Back to awards" in one member's
// awards to the organization tab drawn again (every department with its
// members, built from all 5,000 awards, and the leaderboard summed over
// them), and (2) from choosing a tier to the own list filtered and drawn
// again. Goal: each under 200 ms. Not a check: run it by hand with
// `npm run bench:awards` (it builds its page itself).
import { demoCompany } from "../e2e/service-double/demo-company.mjs";
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { benchPeople, machineLoad, mainThreadClock, mainThreadShares, runPageBench, summary } from "./bench-kit.mjs";

// `--trace` adds where the main thread's time went in the "Back to awards" rounds.
const TRACE = process.argv.includes("--trace");

const AWARDS = 5000;
const PEOPLE = 250;
const OWN = 200;
const ROUNDS = 10;
const TYPES = ["recognition", "achievement", "milestone", "peer_nomination", "performance"];
const ICONS = ["trophy", "star", "dollar", "clock", "medal", "award", "flame", "gift"];
const POINTS = [10, 25, 60, 120, 250, 720];

/** @param {Date} now */
function manyAwards(now) {
  const company = demoCompany(now);
  const c = company.collections;
  const departments = Array.from({ length: 5 }, (_, d) => ({ _id: `dept-bench-${d}`, name: `Bench department ${d + 1}` }));
  const teams = Array.from({ length: 10 }, (_, t) => ({ _id: `team-bench-${t}`, name: `Bench team ${t + 1}`, department_id: `dept-bench-${t % 5}` }));
  const template = c.employees.find((/** @type {any} */ e) => e._id === "emp-member") ?? c.employees[0];
  const people = benchPeople(template, PEOPLE, (i) => ({ team_id: `team-bench-${i % 10}`, department_id: `dept-bench-${i % 5}` }));
  c.departments = [...c.departments, ...departments];
  c.teams = [...c.teams, ...teams];
  c.employees = [...c.employees, ...people];
  c.awards = Array.from({ length: AWARDS }, (_, i) => ({
    _id: `award-bench-${String(i).padStart(4, "0")}`,
    type: TYPES[i % TYPES.length],
    title: `Bench award ${i + 1}`,
    description: "Earned by finishing a goal on time.",
    user_id: i < OWN ? "emp-owner" : `emp-bench-${i % PEOPLE}`,
    reward_points: POINTS[(i * 7) % POINTS.length],
    is_featured: i % 97 === 0,
    icon: ICONS[i % ICONS.length],
    issued_at: new Date(now.getTime() - (i % 400) * 86_400_000).toISOString(),
  }));
  return company;
}

await runPageBench({ dir: "awards-page-bench", company: manyAwards }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "elena@larkspur.example", path: "/awards", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.locator("[data-award-card]").first().waitFor({ timeout: 120000 });
  const { threadTime } = await mainThreadClock(page);

  /**
   * Clicks the button or option whose text begins with `label` and waits
   * until `done` holds and the frame after it is painted. Runs in the page.
   * @param {string} selector @param {string} label @param {string} done
   */
  const clickUntil = (selector, label, done) =>
    page.evaluate(
      ([sel, text, source]) =>
        new Promise((resolve) => {
          const isDone = /** @type {() => boolean} */ (new Function(`return (${source})`));
          const target = [...document.querySelectorAll(sel)].find((b) => b.textContent?.trim().startsWith(text));
          if (!(target instanceof HTMLElement)) throw new Error(`no ${text}`);
          const afterPaint = new MessageChannel();
          const start = performance.now();
          afterPaint.port1.onmessage = () => resolve(performance.now() - start);
          target.click();
          const step = () => (isDone() ? requestAnimationFrame(() => afterPaint.port2.postMessage(null)) : requestAnimationFrame(step));
          step();
        }),
      /** @type {[string, string, string]} */ ([selector, label, done]),
    );

  const orgDrawn = `document.querySelectorAll("[data-award-member]").length >= ${PEOPLE / 10} && document.querySelectorAll("[data-leaderboard-row]").length === 5`;
  await page.getByRole("tab", { name: "Organization" }).click();
  await page.locator("[data-award-member]").first().waitFor();
  const backTimes = [];
  const backCpu = [];
  if (TRACE) await browser.startTracing(page, { categories: ["devtools.timeline", "v8.execute", "blink.user_timing"] });
  for (let i = 0; i < ROUNDS; i += 1) {
    await page.locator("[data-award-member]").first().click();
    await page.locator("[data-employee-awards]").waitFor();
    const before = await threadTime();
    backTimes.push(/** @type {number} */ (await clickUntil("button", "Back to awards", orgDrawn)));
    backCpu.push((await threadTime()) - before);
  }
  const shares = TRACE ? mainThreadShares(await browser.stopTracing()) : [];

  await page.getByRole("tab", { name: /My Awards/ }).click();
  await page.locator("[data-award-card]").first().waitFor();
  const tierTimes = [];
  const tierCpu = [];
  for (let i = 0; i < ROUNDS; i += 1) {
    const tier = i % 2 === 0 ? "Rare" : "All tiers";
    const shown = i % 2 === 0 ? `[...document.querySelectorAll("[data-award-card]")].every((c) => c.getAttribute("data-tier") === "rare")` : `document.querySelectorAll("[data-award-card]").length === ${OWN}`;
    await page.locator("[data-filter-trigger][aria-label^='Tier']").click();
    await page.getByRole("listbox", { name: "Tier" }).waitFor();
    const before = await threadTime();
    tierTimes.push(/** @type {number} */ (await clickUntil("[role='option']", tier, shown)));
    tierCpu.push((await threadTime()) - before);
  }

  console.log(`awards page: ${AWARDS} awards of ${PEOPLE} people, ${OWN} of them the owner's (1440 × 900, Chromium)`);
  console.log(`  from "Back to awards" to the departments and the leaderboard drawn: ${summary(backTimes)} (goal under 200 ms); main thread ${summary(backCpu)}`);
  console.log(`  from a tier to the own list filtered and drawn: ${summary(tierTimes)} (goal under 200 ms); main thread ${summary(tierCpu)}`);
  for (const share of shares.slice(0, 12)) console.log(`    ${share.name}: ${share.ms.toFixed(1)} ms (${share.cpuMs.toFixed(1)} ms on the thread)`);
  console.log(machineLoad());
});
