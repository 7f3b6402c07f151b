// The goals timeline drawn in Debian's Chromium against the service double,
// with 1,000 dated goals of the signed-in owner spread over a year and every
// pace: from the click on the view switch's "Timeline" to every bar drawn
// and painted. Goal: under 200 ms. Not a check: run it by hand with
// `npm run bench:goals` (it builds its page itself).
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { demoCompany } from "../e2e/service-double/demo-company.mjs";
import { machineLoad, mainThreadClock, runPageBench, summary } from "./bench-kit.mjs";

const GOALS = 1000;
const ROUNDS = 10;
const DAY_MS = 86_400_000;

const isoDay = (/** @type {number} */ ms) => new Date(ms).toISOString().slice(0, 10);

/** @param {Date} now */
function manyGoals(now) {
  const company = demoCompany(now);
  const c = company.collections;
  const statuses = ["in_progress", "in_progress", "in_progress", "at_risk", "completed", "not_started", "failed", "cancelled"];
  const goals = [];
  for (let i = 0; i < GOALS; i += 1) {
    const start = now.getTime() - ((i * 7) % 200) * DAY_MS;
    const due = start + (20 + ((i * 13) % 160)) * DAY_MS;
    goals.push({
      _id: `goal-bench-${i}`,
      title: `Bench goal ${i + 1}`,
      user_id: "emp-owner",
      type: "individual",
      status: statuses[i % statuses.length],
      measurement_type: "number",
      target_value: 100,
      current_value: (i * 37) % 100,
      unit: "tasks",
      start_date: isoDay(start),
      due_date: isoDay(due),
      tracking_type: "manual",
      milestones: [{ _id: `ms-${i}`, title: "Half-way", target_date: isoDay((start + due) / 2), is_completed: i % 2 === 0 }],
    });
  }
  c.goals = goals;
  return company;
}

/** Every bench goal has its bar. Runs in the page. @param {number} count */
function allDrawn(count) {
  return document.querySelectorAll("[data-goal-bar='true'][data-goal-id^='goal-bench-']").length === count;
}

await runPageBench({ dir: "goals-timeline-bench", company: manyGoals }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "elena@larkspur.example", path: "/goals", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.locator("[data-goal-card]").first().waitFor({ timeout: 120000 });
  const { threadTime } = await mainThreadClock(page);

  /** @param {string} optionName */
  const option = (optionName) => page.getByRole("radio", { name: optionName, exact: true });
  const clickUntilDrawn = () =>
    page.evaluate(
      ([source, n]) =>
        new Promise((done) => {
          const isDone = /** @type {(n: number) => boolean} */ (new Function(`return (${source})`)());
          const button = [...document.querySelectorAll("[role='radio']")].find((b) => b.textContent?.trim() === "Timeline");
          if (!(button instanceof HTMLElement)) throw new Error("no Timeline switch");
          const afterPaint = new MessageChannel();
          const start = performance.now();
          afterPaint.port1.onmessage = () => done(performance.now() - start);
          button.click();
          const step = () => (isDone(Number(n)) ? requestAnimationFrame(() => afterPaint.port2.postMessage(null)) : requestAnimationFrame(step));
          step();
        }),
      /** @type {[string, number]} */ ([allDrawn.toString(), GOALS]),
    );

  const drawnTimes = [];
  const drawnCpu = [];
  for (let i = 0; i < ROUNDS; i += 1) {
    await option("List").click();
    await page.locator("[data-goal-bar]").first().waitFor({ state: "detached" });
    const before = await threadTime();
    drawnTimes.push(/** @type {number} */ (await clickUntilDrawn()));
    drawnCpu.push((await threadTime()) - before);
  }

  console.log(`goals timeline: ${GOALS} dated goals (1440 × 900, Chromium)`);
  console.log(`  from "Timeline" to every bar drawn: ${summary(drawnTimes)} (goal under 200 ms); main thread ${summary(drawnCpu)}`);
  console.log(machineLoad());
});
