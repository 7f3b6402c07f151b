// End-to-end checks of the dashboard page against the service double: signed
// in as the owner, a manager and a team member, the page greets the user and
// shows the cards of that access level with the double's figures. Called by
// the dashboard group with the check page it built; screenshots land in
// build/e2e/dashboard-<role>.png.
import { join } from "node:path";

import { closing, pageContext, signInOnCheckPage } from "./check-browser.mjs";
import { DEMO_PASSWORD, DEMO_TENANT_ID } from "./service-double/areas/accounts.mjs";
import { TOURS_SEEN_SCRIPT, WIZARD_DONE_SCRIPT } from "./dashboard-session.mjs";
import { FIRST_SCREEN_MS } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const TRACKED_DAY_SECONDS = 3300 + 3600 + 2700 + 3000;
const TODAY_SECONDS = 5400;

/** @param {number} seconds */
const hoursText = (seconds) => `${Math.floor(seconds / 3600)}h ${String(Math.floor((seconds % 3600) / 60)).padStart(2, "0")}m`;

/** @param {Date} now */
const localDate = (now) =>
  `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate()).padStart(2, "0")}`;

/**
 * The team member's day so far, as the timer and a colleague would have
 * left it: today's tracked hour and a task due today.
 * @param {string} url
 */
async function addTodaysWork(url) {
  const api = `${url}/api/v1`;
  const login = await fetch(`${api}/auth/login`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ email: "ana@larkspur.example", password: DEMO_PASSWORD }),
  });
  const { data } = /** @type {{ data: { accessToken: string } }} */ (await login.json());
  const today = localDate(new Date());
  /** @param {string} path @param {unknown} body */
  const create = async (path, body) => {
    const reply = await fetch(`${api}${path}`, {
      method: "POST",
      headers: { "content-type": "application/json", authorization: `Bearer ${data.accessToken}`, "x-tenant-id": DEMO_TENANT_ID },
      body: JSON.stringify(body),
    });
    if (!reply.ok) throw new Error(`${path} refused: ${reply.status}`);
  };
  await create("/time-entries", {
    user_id: "emp-member",
    team_id: "team-product",
    date: today,
    hours: { 13: { productive: { duration: 3000, source: "auto" }, idle: { duration: 600, source: "auto" } }, 15: { overtime: { duration: 2400, source: "auto" } } },
  });
  await create("/tasks", {
    title: "Hand-off notes for the basket page",
    project_id: "proj-site",
    status_name: "In Progress",
    priority: "critical",
    assignee_id: "emp-member",
    due_date: today,
  });
}

/** The value line of the stat card titled `title`. @param {Page} page @param {string} title */
const statValue = (page, title) =>
  page.locator("p", { hasText: new RegExp(`^${title}$`) }).locator("xpath=following-sibling::p[1]").innerText();

const ROLES = [
  {
    who: "owner",
    email: "elena@larkspur.example",
    first: "Elena",
    role: "Chief Executive Officer",
    /** @param {Page} page @param {ExpectEqual} expectEqual */
    async expect(page, expectEqual) {
      await page.getByRole("region", { name: "Company setup" }).getByText("2 prerequisites remaining").waitFor();
      await page.getByRole("region", { name: "Complete Your Setup" }).getByText(/of \d+ complete/).waitFor();
      await page.getByText("1 member awaiting placement").waitFor();
      await page.getByText("Revenue Trend").waitFor();
      // This month's row of the double's trend, not the six months' sum.
      expectEqual(await statValue(page, "Monthly Revenue"), "€12,300.00", "monthly revenue");
      expectEqual(await statValue(page, "Net Profit"), "€2,900.00", "net profit");
      // Five people and the two AI employees the employee list holds.
      expectEqual(await statValue(page, "Total Employees"), "7", "employees");
      await page.getByText("23.6% margin").waitFor();
      await page.getByText("Department Overview").waitFor();
      // The card's own way into the placement dialog.
      await page.getByRole("region", { name: "awaiting placement" }).getByRole("button", { name: "Place now" }).click();
      const dialog = page.getByRole("dialog", { name: "Place team member" });
      await dialog.getByText("Ivo Stoyanov — ivo@larkspur.example").waitFor();
      await dialog.getByRole("button", { name: "Cancel" }).click();
      await dialog.waitFor({ state: "detached" });
    },
  },
  {
    who: "manager",
    email: "georgi@larkspur.example",
    first: "Georgi",
    role: "Manager",
    /** @param {Page} page @param {ExpectEqual} expectEqual */
    async expect(page, expectEqual) {
      await page.getByText("Projects & Resources").waitFor();
      await page.getByText("62%").waitFor();
      expectEqual(await statValue(page, "Teams Managed"), "2", "teams");
      expectEqual(await page.getByRole("region", { name: "Company setup" }).count(), 0, "company setup card");
    },
  },
  {
    who: "employee",
    email: "ana@larkspur.example",
    first: "Ana",
    role: "Team Member",
    /** @param {Page} page @param {ExpectEqual} expectEqual */
    async expect(page, expectEqual) {
      await page.getByText("Design the checkout flow").waitFor();
      const daysBefore = (new Date().getDay() + 6) % 7;
      await page.waitForFunction((want) => document.body.innerText.includes(want), hoursText(TODAY_SECONDS));
      expectEqual(await statValue(page, "Today's Hours"), hoursText(TODAY_SECONDS), "today's hours");
      expectEqual(await statValue(page, "This Week"), hoursText(TODAY_SECONDS + daysBefore * TRACKED_DAY_SECONDS), "this week");
      expectEqual(await statValue(page, "Tasks Assigned"), "3", "tasks");
      await page.getByText("1 due today").waitFor();
      expectEqual(await statValue(page, "Goals Progress"), "50%", "goals");
      await page.getByText("Tomorrow").waitFor();
      await page.getByText("Time TBD").waitFor();
      expectEqual(await page.getByText("Revenue Trend").count(), 0, "owner cards");
    },
  },
];

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; pageUrl: string; doubleUrl: string; shotDir: string }} run
 */
export async function runDashboardPageChecks({ browser, check, expectEqual, pageUrl, doubleUrl, shotDir }) {
  await addTodaysWork(doubleUrl);
  for (const account of ROLES) {
    await check(`dashboard page: the ${account.who}'s cards`, async () => {
      // The wizard ran on this computer, so the getting-started card is due.
      const initScripts = [WIZARD_DONE_SCRIPT, TOURS_SEEN_SCRIPT];
      await closing(pageContext(browser, { viewport: { width: 1280, height: 1000 }, initScripts }), async ({ page, errors }) => {
        // The bundle alone takes seconds to start on a busy machine.
        await signInOnCheckPage(page, pageUrl, "__dashboardCheck", account.email, { navigation: { timeout: 30000 } });
        await page.getByRole("heading", { level: 1, name: new RegExp(`^Good (morning|afternoon|evening), ${account.first}$`) }).waitFor({ timeout: FIRST_SCREEN_MS });
        await page.getByText(account.role, { exact: true }).first().waitFor();
        await account.expect(page, expectEqual);
        // Charts draw once their code has come and their container has been measured.
        await page.waitForFunction(() =>
          !document.querySelector("[data-card] [aria-busy=true]") &&
          [...document.querySelectorAll(".recharts-responsive-container")].every((c) => c.querySelector("svg")),
        );
        await page.screenshot({ path: join(shotDir, `dashboard-${account.who}.png`) });
        expectEqual(errors, [], "page errors");
      });
    });
  }
}
