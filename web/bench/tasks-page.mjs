// Figures of the tasks page with 2,000 tasks and 1,000 subtasks in Debian's
// Chromium against the service double: the time from opening the page to its
// first rows, and the time of one change of the search text until the next
// frame, several times over. Prints the figures; the goal for a filter
// change is under 100 ms. Not a check: run it by hand with
// `node bench/tasks-page.mjs` (it builds the check pages itself).
import { DEMO_PASSWORD, DEMO_TENANT_ID } from "../e2e/service-double/areas/accounts.mjs";
import { TOURS_SEEN_SCRIPT } from "../e2e/dashboard-session.mjs";
import { runPageBench, summary } from "./bench-kit.mjs";

const TASKS = 2000;
const SUBTASKS = 1000;
const FILTER_CHANGES = 12;

/** @param {number} n */
const day = (n) => new Date(Date.UTC(2026, 0, 1 + n)).toISOString().slice(0, 10);

await runPageBench({ dir: "tasks-perf", input: "e2e/pages-check/index.html" }, async ({ double, browser, pageUrl }) => {
  const api = `${double.url}/api/v1`;
  const login = await (await fetch(`${api}/auth/login`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ email: "elena@larkspur.example", password: DEMO_PASSWORD }) })).json();
  const headers = { "content-type": "application/json", authorization: `Bearer ${login.data.accessToken}`, "x-tenant-id": DEMO_TENANT_ID };
  const post = (/** @type {string} */ path, /** @type {unknown} */ body) => fetch(`${api}${path}`, { method: "POST", headers, body: JSON.stringify(body) });
  const statuses = ["Not Started", "In Progress", "Review", "Completed"];
  const ids = ["ts-open", "ts-doing", "ts-review", "ts-done"];
  for (let i = 0; i < TASKS; i += 1) {
    await post("/tasks", {
      title: `Task ${i} of the plan`,
      description: i % 3 === 0 ? "A longer description that goes on for a while, so that it is cut in the list and on the cards." : "",
      project_id: i % 2 ? "proj-site" : "proj-brand",
      status_id: ids[i % 4],
      status_name: statuses[i % 4],
      priority: ["critical", "high", "medium", "low"][i % 4],
      assignee_id: i % 7 === 0 ? null : "emp-member",
      assignee_name: i % 7 === 0 ? "" : "Ana Petrova",
      start_date: day(i % 120),
      due_date: day((i % 120) + 10),
      estimated_hours: (i % 9) + 1,
    });
  }
  const created = await (await fetch(`${api}/tasks?limit=100`, { headers })).json();
  const firstIds = created.data.data.map((/** @type {{ _id: string }} */ t) => t._id);
  for (let i = 0; i < SUBTASKS; i += 1) {
    await post("/subtasks", { task_id: firstIds[i % firstIds.length], title: `Step ${i}`, status_name: i % 2 ? "Completed" : "In Progress", estimated_hours: i % 4 });
  }

  const context = await browser.newContext({ viewport: { width: 1440, height: 960 } });
  await context.addInitScript(() => {
    Object.assign(window, { __corvaneBrowserCheck: {} });
    localStorage.setItem("corvane_onboarding_wizard_completed", "true");
  });
  await context.addInitScript({ content: TOURS_SEEN_SCRIPT });
  const page = await context.newPage();
  page.setDefaultTimeout(60000);
  await page.goto(pageUrl, { timeout: 60000 });
  await page.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null);
  await page.evaluate(([email, password]) => /** @type {any} */ (window).__dashboardCheck.signIn(email, password), ["elena@larkspur.example", DEMO_PASSWORD]);
  await page.getByRole("navigation", { name: "Main navigation" }).waitFor();
  const opened = await page.evaluate(async () => {
    const start = performance.now();
    history.pushState({}, "", "/tasks");
    dispatchEvent(new PopStateEvent("popstate"));
    while (!document.querySelector("[data-task-row]")) await new Promise((r) => requestAnimationFrame(r));
    return performance.now() - start;
  });
  const rowCount = await page.evaluate(() => document.querySelectorAll("[data-task-row]").length);

  // One change of the search text, timed from the input event to the frame
  // after React has drawn it.
  const change = (/** @type {string} */ text) =>
    page.evaluate(async (value) => {
      const input = /** @type {HTMLInputElement} */ (document.querySelector("input[type=search]"));
      const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
      const start = performance.now();
      setter?.call(input, value);
      input.dispatchEvent(new Event("input", { bubbles: true }));
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      return performance.now() - start;
    }, text);
  /** @type {number[]} */
  const times = [];
  for (let i = 0; i < FILTER_CHANGES; i += 1) times.push(await change(i % 2 ? "" : `task ${i}`));
  /** @type {number[]} */
  const boardTimes = [];
  await page.getByRole("radio", { name: "Board" }).click();
  await page.locator("[data-task-card]").first().waitFor();
  for (let i = 0; i < FILTER_CHANGES; i += 1) boardTimes.push(await change(i % 2 ? "" : `task ${i}`));

  console.log(`tasks page with ${TASKS} tasks and ${SUBTASKS} subtasks in Chromium`);
  console.log(`  open to first rows (data read from the double included): ${opened.toFixed(0)} ms, ${rowCount} task rows drawn`);
  console.log(`  list: one change of the search text: ${summary(times)}`);
  console.log(`  board: one change of the search text: ${summary(boardTimes)}`);
  await context.close();
});
