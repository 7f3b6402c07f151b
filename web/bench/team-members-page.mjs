// The team page's members table in Debian's Chromium against the service
// double, with the manager's team grown to 500 people: from the click on
// the "Members" tab to the table drawn on screen (the frame after the click
// laid out and painted), several times over, with the main thread's time of
// each. The goal is under 200 ms. Not a check: run it by hand with
// `node bench/team-members-page.mjs` (it builds its page itself).
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { withTeamFloor } from "../e2e/service-double/demo-variants.mjs";
import { benchPeople, machineLoad, mainThreadClock, runPageBench, summary } from "./bench-kit.mjs";

const PEOPLE = 500;
const ROUNDS = 15;
const TEAM = "team-product";

/** The team floor with the manager's team grown to 500 people. @param {Date} now */
function bigTeam(now) {
  const company = withTeamFloor(now);
  const c = company.collections;
  const template = c.employees.find((/** @type {any} */ e) => e._id === "emp-member") ?? c.employees[0];
  const inTeam = c.employees.filter((/** @type {any} */ e) => e.team_id === TEAM).length;
  const extra = benchPeople(template, PEOPLE - inTeam, (i) => ({ seniority_level: ["junior", "mid", "senior"][i % 3], team_id: TEAM }));
  c.employees = [...c.employees, ...extra];
  return company;
}

await runPageBench({ dir: "team-members-bench", company: bigTeam }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "georgi@larkspur.example", path: "/team", viewport: { width: 1440, height: 900 }, timeout: 120000 });
  await page.getByRole("tab", { name: /^Members/ }).waitFor({ timeout: 120000 });
  await page.getByRole("tab", { name: /^Members/ }).click();
  await page.locator("[data-member-id]").nth(PEOPLE - 1).waitFor({ timeout: 120000 });

  const { threadTime } = await mainThreadClock(page);
  // Drawn: every row is in the page and the frame after the click has been
  // laid out and painted.
  const openMembers = () =>
    page.evaluate(
      (count) =>
        new Promise((done) => {
          const tab = [...document.querySelectorAll("[role='tab']")].find((b) => b.textContent?.trim().startsWith("Members"));
          if (!(tab instanceof HTMLElement)) throw new Error("no Members tab");
          const afterPaint = new MessageChannel();
          const start = performance.now();
          afterPaint.port1.onmessage = () => done(performance.now() - start);
          tab.click();
          const step = () => (document.querySelectorAll("[data-member-id]").length >= count ? requestAnimationFrame(() => afterPaint.port2.postMessage(null)) : requestAnimationFrame(step));
          step();
        }),
      PEOPLE,
    );
  const back = async () => {
    await page.getByRole("tab", { name: /^Performance/ }).click();
    await page.locator("[data-member-id]").first().waitFor({ state: "detached" });
  };

  const times = [];
  const cpu = [];
  for (let i = 0; i < ROUNDS; i += 1) {
    await back();
    const cpuStart = await threadTime();
    times.push(/** @type {number} */ (await openMembers()));
    cpu.push((await threadTime()) - cpuStart);
  }
  console.log(`team page members table: ${PEOPLE} people (1440 × 900, Chromium)`);
  console.log(`  from "Members" to the table drawn: ${summary(times)} (goal under 200 ms); main thread ${summary(cpu)}`);
  console.log(machineLoad());
});
