// The shifts page's team shift table in Debian's Chromium against the
// service double, with 200 people and a month of shifts each (about 4,600):
// from the click on "Month" to the month drawn on screen (the frame after the
// click laid out and painted), several times over, with the main thread's
// time of each. The goal is under 300 ms. By default it measures the company
// table (the "All Departments" tab: ten teams of twenty); with
// `SHIFTS_BENCH_TABLE=team` the manager's own "My Team" tab with all 200
// people in that one team. Not a check: run it by hand with
// `node bench/shifts-page.mjs` (it builds its page itself); with
// `SHIFTS_BENCH_PROFILE=file.cpuprofile` it also writes a CPU profile of one
// switch, to open in Chromium's performance panel.
import { writeFileSync } from "node:fs";

import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { withShiftsFloor } from "../e2e/service-double/demo-variants.mjs";
import { benchPeople, machineLoad, mainThreadClock, runPageBench, summary } from "./bench-kit.mjs";

const PEOPLE = 200;
const TEAMS = 10;
const ROUNDS = 15;
const OWN_TEAM = process.env.SHIFTS_BENCH_TABLE === "team";
// The manager the bench signs in as, and the team of theirs the "My Team" tab shows.
const MANAGER_TEAM = "team-product";

const isoDay = (/** @type {Date} */ d) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;

/** The shifts company grown to 200 people in ten teams (or all in the manager's team), each with a shift on every working day of this month, some of them nights. @param {Date} now */
function busyFloor(now) {
  const company = withShiftsFloor(now);
  const c = company.collections;
  const base = c.employees;
  const departments = ["dept-office", "dept-studio"];
  const teams = Array.from({ length: TEAMS }, (_, i) => ({ _id: `team-bench-${i}`, name: `Crew ${i + 1}`, department_id: departments[i % 2], member_count: 0 }));
  c.teams = [...c.teams, ...teams];
  const template = base.find((e) => e._id === "emp-member") ?? base[0];
  const extra = benchPeople(template, PEOPLE - base.length, (i) => ({
    team_id: OWN_TEAM ? MANAGER_TEAM : teams[i % TEAMS]._id,
    department_id: OWN_TEAM ? "dept-studio" : teams[i % TEAMS].department_id,
  }));
  c.employees = [...base, ...extra];
  const days = [];
  for (let d = new Date(now.getFullYear(), now.getMonth(), 1); d.getMonth() === now.getMonth(); d.setDate(d.getDate() + 1)) {
    if (d.getDay() !== 0 && d.getDay() !== 6) days.push(isoDay(d));
  }
  const templates = ["7a01", "7a02", "7a03", "7a04"].map((hex) => ({ $oid: hex.padStart(24, "0") }));
  const shifts = c.employees.flatMap((e, i) =>
    days.map((date, d) => ({ _id: `shift-bench-${i}-${d}`, employeeId: e._id, templateId: templates[(i + d) % 9 === 0 ? 2 : (i + d) % 3 === 0 ? 1 : 0], date, status: "scheduled" })),
  );
  c["assigned-shifts"] = shifts;
  return company;
}

await runPageBench({ dir: "shifts-bench", company: busyFloor }, async ({ double, browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "georgi@larkspur.example", path: "/shifts", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.getByTestId("shift-week").waitFor({ timeout: 120000 });
  const scope = OWN_TEAM ? "my-team" : "all-departments";
  await page.getByRole("tab", { name: OWN_TEAM ? "My Team" : /All Departments|All Teams/ }).click();
  const table = page.getByTestId(`scope-table-${scope}`);
  await table.locator("[data-employee]").first().waitFor({ timeout: 120000 });
  const shiftCount = (await (await fetch(`${double.url}/__test/collections/assigned-shifts`)).json()).length;

  const { cdp, threadTime } = await mainThreadClock(page);
  const zoomButton = (/** @type {string} */ name) => table.getByRole("button", { name, exact: true });
  // Drawn: the month's first cells are in the page and the frame after the
  // click has been laid out and painted (a message posted from that frame's
  // animation callback runs only after its rendering). The weeks further
  // down are drawn as they near the screen.
  const switchToMonth = () =>
    page.evaluate(
      (tableId) =>
        new Promise((done) => {
          const root = document.querySelector(`[data-testid='${tableId}']`);
          const month = [...(root?.querySelectorAll("button") ?? [])].find((b) => b.textContent?.trim() === "Month");
          if (!month) throw new Error("no Month button");
          const afterPaint = new MessageChannel();
          const start = performance.now();
          afterPaint.port1.onmessage = () => done(performance.now() - start);
          month.click();
          const step = () => (root?.querySelector("[data-testid='scope-month'] [data-cell]") ? requestAnimationFrame(() => afterPaint.port2.postMessage(null)) : requestAnimationFrame(step));
          step();
        }),
      `scope-table-${scope}`,
    );
  const backToWeek = async () => {
    await zoomButton("Week").click();
    await page.waitForFunction((tableId) => document.querySelector(`[data-testid='${tableId}'] button[aria-pressed='true']`)?.textContent?.trim() === "Week", `scope-table-${scope}`);
  };

  const times = [];
  const cpu = [];
  for (let i = 0; i < ROUNDS; i += 1) {
    await backToWeek();
    const cpuStart = await threadTime();
    times.push(/** @type {number} */ (await switchToMonth()));
    cpu.push((await threadTime()) - cpuStart);
  }
  const cells = await table.locator("[data-cell]").count();
  const drawnShifts = await table.locator("[data-shift]").count();

  const profileFile = process.env.SHIFTS_BENCH_PROFILE;
  if (profileFile) {
    await backToWeek();
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
    await cdp.send("Profiler.start");
    await switchToMonth();
    const { profile } = await cdp.send("Profiler.stop");
    writeFileSync(profileFile, JSON.stringify(profile));
  }

  console.log(`shifts page, ${OWN_TEAM ? "own team's table (My Team)" : "company table (All Departments)"} by month: ${PEOPLE} people, ${shiftCount} shifts in the double (1440 × 900, Chromium); ${cells} day cells and ${drawnShifts} shift entries drawn`);
  console.log(`  from "Month" to the month drawn: ${summary(times)} (goal under 300 ms); main thread ${summary(cpu)}`);
  console.log(machineLoad());
});
