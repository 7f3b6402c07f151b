// The shifts page's company table in Debian's Chromium against the service
// double, with 200 people and a month of shifts each (about 4,600): from the
// click on "Month" to the month drawn, several times over, with the main
// thread's time of each. The goal is under 300 ms. Not a check: run it by
// hand with `node bench/shifts-page.mjs` (it builds its page itself); with
// `SHIFTS_BENCH_PROFILE=file.cpuprofile` it also writes a CPU profile of one
// switch, to open in Chromium's performance panel.
import { writeFileSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { serveCheckPage } from "../e2e/check-page.mjs";
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { withShiftsFloor } from "../e2e/service-double/demo-variants.mjs";
import { startServiceDouble } from "../e2e/service-double/server.mjs";
import { freePort, launchBenchBrowser, summary } from "./bench-kit.mjs";

const webDir = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const PEOPLE = 200;
const TEAMS = 10;
const ROUNDS = 7;

const isoDay = (/** @type {Date} */ d) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;

/** The shifts company grown to 200 people in ten teams, each with a shift on every working day of this month, some of them nights. @param {Date} now */
function busyFloor(now) {
  const company = withShiftsFloor(now);
  const c = company.collections;
  const base = c.employees;
  const departments = ["dept-office", "dept-studio"];
  const teams = Array.from({ length: TEAMS }, (_, i) => ({ _id: `team-bench-${i}`, name: `Crew ${i + 1}`, department_id: departments[i % 2], member_count: 0 }));
  c.teams = [...c.teams, ...teams];
  const template = base.find((e) => e._id === "emp-member") ?? base[0];
  const extra = Array.from({ length: PEOPLE - base.length }, (_, i) => ({
    ...template,
    _id: `emp-bench-${i}`,
    platform_user_id: `user-emp-bench-${i}`,
    name: `Person ${String(i + 1).padStart(3, "0")}`,
    first_name: "Person",
    last_name: String(i + 1),
    email: `person${i}@larkspur.example`,
    employee_number: `LS-B${i}`,
    team_id: teams[i % TEAMS]._id,
    department_id: teams[i % TEAMS].department_id,
    access_level: 5,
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

const double = await startServiceDouble({ quiet: true, company: busyFloor });
const served = await serveCheckPage({ webDir, freePort, dir: "shifts-bench", input: "bench/department-page/index.html", apiUrl: double.url });
const browser = await launchBenchBrowser();
try {
  const pageUrl = `${served.base}/bench/department-page/index.html`;
  const { page } = await openSignedIn(browser, { pageUrl, email: "georgi@larkspur.example", path: "/shifts", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.getByTestId("shift-week").waitFor({ timeout: 120000 });
  await page.getByRole("tab", { name: /All Departments|All Teams/ }).click();
  const table = page.getByTestId("scope-table-all-departments");
  await table.locator("[data-employee]").first().waitFor({ timeout: 120000 });
  const shiftCount = (await (await fetch(`${double.url}/__test/collections/assigned-shifts`)).json()).length;

  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const threadTime = async () => ((await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "ThreadTime")?.value ?? 0) * 1000;
  const zoomButton = (/** @type {string} */ name) => table.getByRole("button", { name, exact: true });
  // Drawn: the month's first cells are in the page and a frame has passed
  // (the weeks further down are drawn as they near the screen).
  const switchToMonth = () =>
    page.evaluate(
      () =>
        new Promise((done) => {
          const root = document.querySelector("[data-testid='scope-table-all-departments']");
          const month = [...(root?.querySelectorAll("button") ?? [])].find((b) => b.textContent?.trim() === "Month");
          if (!month) throw new Error("no Month button");
          const start = performance.now();
          month.click();
          const step = () => (root?.querySelector("[data-testid='scope-month'] [data-cell]") ? requestAnimationFrame(() => done(performance.now() - start)) : requestAnimationFrame(step));
          step();
        }),
    );
  const backToWeek = async () => {
    await zoomButton("Week").click();
    await page.waitForFunction(() => document.querySelector("[data-testid='scope-table-all-departments'] button[aria-pressed='true']")?.textContent?.trim() === "Week");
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

  console.log(`shifts page, company table by month: ${PEOPLE} people, ${shiftCount} shifts in the double (1440 × 900, Chromium); ${cells} day cells and ${drawnShifts} shift entries drawn`);
  console.log(`  from "Month" to the month drawn: ${summary(times)} (goal under 300 ms); main thread ${summary(cpu)}`);
  console.log(`  machine load (1 min): ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`);
} finally {
  await browser.close();
  await served.close();
  await double.close();
}
