// The department page's performance view with 40 teams of 10 people each in
// Debian's Chromium against the service double: the time from opening the
// page to the view drawn (every team card and chart in place, replies
// included), and the time from choosing the view again, its replies cached,
// to the view drawn, several times over. Prints the figures; the goal is
// under 300 ms for the cached view. Not a check: run it by hand with
// `node bench/department-performance.mjs` (it builds the check page itself).
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { demoCompany } from "../e2e/service-double/demo-company.mjs";
import { isoDateAfter } from "../e2e/service-double/records.mjs";
import { machineLoad, mainThreadClock, runPageBench, summary } from "./bench-kit.mjs";

const TEAMS = 40;
const PEOPLE_PER_TEAM = 10;
const REDRAWS = 10;

/** The demo company with the studio grown to 40 teams of 10, each person with a week of tracked days. @param {Date} now */
function bigStudio(now) {
  const company = demoCompany(now);
  const { collections } = company;
  for (let t = 0; t < TEAMS; t += 1) {
    const teamId = `team-big-${t}`;
    collections.teams.push({ _id: teamId, name: `Studio team number ${t + 1}`, department_id: "dept-studio", manager_id: `emp-big-${t}-0` });
    for (let p = 0; p < PEOPLE_PER_TEAM; p += 1) {
      const id = `emp-big-${t}-${p}`;
      collections.employees.push({ _id: id, name: `Person ${t}-${p}`, email: `p${t}-${p}@larkspur.example`, kind: "human", access_level: 5, team_id: teamId, department_id: "dept-studio", status: { is_active: true } });
      for (let d = 1; d <= 6; d += 1) {
        const hours = { 9: { productive: { duration: 3000 + ((t * 7 + p * 13 + d) % 600), source: "auto" }, idle: { duration: 300, source: "auto" } }, 10: { break: { duration: 900, source: "auto" }, overtime: { duration: (p % 3) * 600, source: "auto" } } };
        collections["time-entries"].push({ _id: `te-${id}-${d}`, user_id: id, team_id: teamId, date: isoDateAfter(now, -d), hours });
      }
    }
  }
  return company;
}

await runPageBench({ dir: "department-bench", company: bigStudio }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "georgi@larkspur.example", path: "/team", viewport: { width: 1440, height: 960 }, timeout: 60000 });
  await page.getByRole("heading", { level: 1 }).waitFor();
  const drawn = (/** @type {number} */ cards) =>
    page.waitForFunction(
      (n) =>
        document.querySelectorAll("[data-tour='dept-team-perf'] li").length === n &&
        [...document.querySelectorAll(".recharts-responsive-container")].every((c) => c.querySelector("svg")),
      cards,
      { timeout: 60000, polling: "raf" },
    );
  const teams = TEAMS + 1;

  const opened = await page.evaluate(() => performance.now());
  await page.evaluate(() => {
    history.pushState({}, "", "/department?tab=performance");
    dispatchEvent(new PopStateEvent("popstate"));
  });
  await drawn(teams);
  const first = (await page.evaluate(() => performance.now())) - opened;
  await page.getByRole("radio", { name: "Week" }).click();
  await page.getByText("Daily Breakdown").waitFor({ timeout: 60000 });
  await drawn(teams);

  // The main thread's own time as well: on a machine busy with other work
  // the wall time of a drawing grows with the wait for a core.
  const { threadTime } = await mainThreadClock(page);
  const times = [];
  const cpu = [];
  for (let i = 0; i < REDRAWS; i += 1) {
    await page.getByRole("tab", { name: /^Teams/ }).click();
    await page.waitForFunction(() => !document.querySelector("[data-tour='dept-team-perf']"));
    const cpuStart = await threadTime();
    const start = await page.evaluate(() => performance.now());
    await page.getByRole("tab", { name: /^Performance/ }).click();
    await drawn(teams);
    times.push((await page.evaluate(() => performance.now())) - start);
    cpu.push((await threadTime()) - cpuStart);
  }
  console.log(`department of ${teams} teams and ${TEAMS * PEOPLE_PER_TEAM + 6} people`);
  console.log(`  first drawing of the day, replies included: ${first.toFixed(1)} ms`);
  console.log(`  the week's performance view drawn again from the cache: ${summary(times)} (goal under 300 ms)`);
  console.log(`  of which the page's main thread ran: ${summary(cpu)}`);
  console.log(machineLoad());
});
