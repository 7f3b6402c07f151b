// The organization chart drawn in Debian's Chromium against the service
// double, with a company of 500 people in 10 departments of 5 teams each,
// every person reporting to their team's manager and every manager to their
// department's head: from the click on the "Org Chart" tab to the chart as
// the user sees it painted (laid out, the view fitted to the chart, every
// card on the screen and the arrows drawn), from the text typed in the
// chart's search to its results painted, and from choosing a person there
// to their card selected and painted. Each round starts once the page's
// main thread has gone quiet. Goals: drawn under 200 ms, search and focus
// under 50 ms. Not a check: run it by hand with
// `node bench/organization-chart-page.mjs` (it builds its page itself); with
// `--trace` it draws once more under the tracer and the sampling profiler
// and prints where the main thread's time went and the busiest functions.
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { withOrganization } from "../e2e/service-double/demo-variants.mjs";
import { machineLoad, mainThreadClock, mainThreadShares, runPageBench, summary } from "./bench-kit.mjs";

const DEPARTMENTS = 10;
const TEAMS = 5;
const PER_TEAM = 10;
const PEOPLE = DEPARTMENTS * TEAMS * PER_TEAM;
const ROUNDS = 10;
const TRACE = process.argv.includes("--trace");

/** Own sampled time by function, largest first. @param {any} profile */
function busiestFunctions(profile, top = 20) {
  /** @type {Map<number, any>} */
  const byId = new Map(profile.nodes.map((/** @type {any} */ n) => [n.id, n]));
  /** @type {Map<string, number>} */
  const own = new Map();
  const stepUs = (profile.endTime - profile.startTime) / Math.max(1, profile.samples.length);
  for (const id of profile.samples) {
    const frame = byId.get(id).callFrame;
    const file = frame.url.split("/").pop()?.split("?")[0] ?? "";
    const key = `${frame.functionName || "(anonymous)"} ${file}:${frame.lineNumber + 1}`;
    own.set(key, (own.get(key) ?? 0) + stepUs);
  }
  return [...own].sort((a, b) => b[1] - a[1]).slice(0, top).map(([name, us]) => `    ${(us / 1000).toFixed(1).padStart(8)} ms  ${name}`);
}

/** @param {Date} now */
function largeOrganization(now) {
  const company = withOrganization(now);
  const c = company.collections;
  const template = c.employees.find((/** @type {any} */ e) => e._id === "emp-member") ?? c.employees[0];
  const departments = [];
  const teams = [];
  const employees = [];
  for (let d = 0; d < DEPARTMENTS; d += 1) {
    const deptId = `dept-bench-${d}`;
    departments.push({ _id: deptId, name: `Division ${d + 1}`, head_id: `emp-bench-${d}-0-0`, created_at: "2024-01-01T08:00:00.000Z" });
    for (let t = 0; t < TEAMS; t += 1) {
      const teamId = `team-bench-${d}-${t}`;
      teams.push({ _id: teamId, name: `Unit ${d + 1}.${t + 1}`, department_id: deptId, manager_id: `emp-bench-${d}-${t}-0`, is_executive_team: t === 0, created_at: "2024-01-01T08:00:00.000Z" });
      for (let p = 0; p < PER_TEAM; p += 1) {
        const id = `emp-bench-${d}-${t}-${p}`;
        const reportsTo = p > 0 ? `emp-bench-${d}-${t}-0` : t > 0 ? `emp-bench-${d}-0-0` : "emp-owner";
        employees.push({
          ...template,
          _id: id,
          platform_user_id: `user-${id}`,
          name: `Person ${d + 1}.${t + 1}.${p + 1}`,
          email: `${id}@larkspur.example`,
          access_level: p === 0 ? 4 : 5,
          department_id: deptId,
          team_id: teamId,
          reports_to: reportsTo,
          activity_status: ["productive", "idle", "offline"][p % 3],
        });
      }
    }
  }
  c.departments = [...c.departments, ...departments];
  c.teams = [...c.teams, ...teams];
  c.employees = [...c.employees, ...employees];
  return company;
}

/**
 * The chart as the user sees it: the view fitted (the canvas starts at its
 * origin and the fit moves it off), every card whose box lies on the canvas
 * drawn, and the arrows drawn. Runs in the page.
 * @param {number} arrows
 */
function chartShown(arrows) {
  const canvas = document.querySelector(".react-flow");
  const viewport = canvas?.querySelector(".react-flow__viewport");
  if (!canvas || !(viewport instanceof HTMLElement) || /translate\(0px, 0px\)/.test(viewport.style.transform)) return false;
  if (document.querySelectorAll("path.org-chart-edge").length < arrows) return false;
  const view = canvas.getBoundingClientRect();
  let cards = 0;
  for (const box of canvas.querySelectorAll(".react-flow__node-employeeCard")) {
    const r = box.getBoundingClientRect();
    if (r.right <= view.left || r.left >= view.right || r.bottom <= view.top || r.top >= view.bottom) continue;
    if (!box.querySelector("[data-testid='org-employee-card']")) return false;
    cards += 1;
  }
  return cards > 0;
}

/**
 * Hands `done` the time since `start` once the frame now being drawn has
 * been painted: seen in a frame's animation callback, a change is in that
 * frame's paint. A message comes right after the paint, unless the page
 * keeps drawing frames (the view gliding to a person), when tasks wait
 * behind them: then the next frame's animation callback, which comes after
 * the paint too, is taken instead. Runs in the page.
 * @param {number} start @param {(ms: number) => void} done
 */
function paintedAfter(start, done) {
  let told = false;
  const tell = () => {
    if (told) return;
    told = true;
    done(performance.now() - start);
  };
  const afterPaint = new MessageChannel();
  afterPaint.port1.onmessage = tell;
  afterPaint.port2.postMessage(null);
  requestAnimationFrame(tell);
}

await runPageBench({ dir: "organization-chart-bench", company: largeOrganization }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "elena@larkspur.example", path: "/organization?tab=performance", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.getByRole("tab", { name: "Org Chart" }).click({ timeout: 120000 });
  await page.waitForFunction(chartShown, PEOPLE, { timeout: 120000 });
  const { cdp, threadTime } = await mainThreadClock(page);
  // The page's main thread quiet: under 5 ms of its time in each of three
  // tenths of a second in a row (the performance tab's charts animate for
  // a while after they come).
  const settled = async () => {
    let quiet = 0;
    let before = await threadTime();
    while (quiet < 3) {
      await new Promise((done) => setTimeout(done, 100));
      const now = await threadTime();
      quiet = now - before < 5 ? quiet + 1 : 0;
      before = now;
    }
  };
  const chartLeft = async () => {
    await page.getByRole("tab", { name: "Performance" }).click();
    await page.locator("[data-testid='org-employee-card']").first().waitFor({ state: "detached" });
    await settled();
  };

  const clickUntil = (/** @type {string} */ tabName, /** @type {string} */ doneSource, /** @type {number} */ count) =>
    page.evaluate(
      ([name, source, n, paintedSource]) =>
        new Promise((done) => {
          const isDone = /** @type {(n: number) => boolean} */ (new Function(`return (${source})`)());
          const painted = /** @type {typeof paintedAfter} */ (new Function(`return (${paintedSource})`)());
          const tab = [...document.querySelectorAll("[role='tab']")].find((b) => b.textContent?.trim() === name);
          if (!(tab instanceof HTMLElement)) throw new Error(`no ${name} tab`);
          const start = performance.now();
          tab.click();
          const step = () => (isDone(n) ? painted(start, done) : requestAnimationFrame(step));
          requestAnimationFrame(step);
        }),
      /** @type {[string, string, number, string]} */ ([tabName, doneSource, count, paintedAfter.toString()]),
    );

  const drawnTimes = [];
  const drawnCpu = [];
  for (let i = 0; i < ROUNDS; i += 1) {
    await chartLeft();
    const before = await threadTime();
    drawnTimes.push(/** @type {number} */ (await clickUntil("Org Chart", chartShown.toString(), PEOPLE)));
    drawnCpu.push((await threadTime()) - before);
  }

  /** @type {string[]} */
  const traced = [];
  if (TRACE) {
    await chartLeft();
    await browser.startTracing(page, { categories: ["devtools.timeline", "v8.execute", "blink.user_timing"] });
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
    await cdp.send("Profiler.start");
    await clickUntil("Org Chart", chartShown.toString(), PEOPLE);
    const { profile } = await cdp.send("Profiler.stop");
    const shares = mainThreadShares(await browser.stopTracing()).slice(0, 14);
    traced.push("  main thread by event (own time):", ...shares.map((r) => `    ${r.cpuMs.toFixed(1).padStart(8)} ms  ${r.name}`));
    traced.push("  busiest functions (own time):", ...busiestFunctions(profile));
  }

  // Search: from the typed text to its results painted; focus: from the
  // click on a result to the person's card selected and painted. Each is
  // timed in the page from the event itself.
  /** @param {string} kind @param {string} source */
  const armTimer = (kind, source) =>
    page.evaluate(
      ([eventName, doneSource, paintedSource]) => {
        const isDone = /** @type {() => boolean} */ (new Function(`return (${doneSource})`)());
        const painted = /** @type {typeof paintedAfter} */ (new Function(`return (${paintedSource})`)());
        /** @type {any} */ (window).__timed = new Promise((done) => {
          document.addEventListener(
            eventName,
            () => {
              const start = performance.now();
              const step = () => (isDone() ? painted(start, done) : requestAnimationFrame(step));
              requestAnimationFrame(step);
            },
            { capture: true, once: true },
          );
        });
      },
      /** @type {[string, string, string]} */ ([kind, source, paintedAfter.toString()]),
    );
  const timed = () => page.evaluate(() => /** @type {any} */ (window).__timed);
  const searchTimes = [];
  const focusTimes = [];
  const search = page.getByRole("combobox", { name: "Search employees…" });
  await page.waitForFunction(chartShown, PEOPLE);
  for (let i = 0; i < ROUNDS; i += 1) {
    await settled();
    const d = i % DEPARTMENTS;
    const p = (i * 3) % PER_TEAM;
    const name = `Person ${d + 1}.3.${p + 1}`;
    await armTimer("input", `() => [...document.querySelectorAll("[role='option']")].some((o) => o.textContent?.startsWith(${JSON.stringify(name)}))`);
    await search.fill(name);
    searchTimes.push(/** @type {number} */ (await timed()));
    await settled();
    await armTimer("click", `() => document.querySelector("[data-testid='org-employee-card'][data-emp-id='emp-bench-${d}-2-${p}']")?.className.includes("border-2") === true`);
    await page.getByRole("option").filter({ hasText: name }).first().getByRole("button").click();
    focusTimes.push(/** @type {number} */ (await timed()));
  }

  const elements = await page.evaluate(() => document.querySelectorAll(".react-flow__nodes *").length);
  console.log(`organization chart: ${PEOPLE} people in ${DEPARTMENTS} departments of ${TEAMS} teams (1440 × 900, Chromium)`);
  console.log(`  from "Org Chart" to the chart shown: ${summary(drawnTimes)} (goal under 200 ms); main thread ${summary(drawnCpu)}`);
  console.log(`  elements in the cards and boxes: ${elements} (${(elements / PEOPLE).toFixed(1)} a person)`);
  console.log(`  search, typed to results painted: ${summary(searchTimes)} (goal under 50 ms)`);
  console.log(`  focus, click to the card selected and painted: ${summary(focusTimes)} (goal under 50 ms)`);
  for (const line of traced) console.log(line);
  console.log(machineLoad());
});
