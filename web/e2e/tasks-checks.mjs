// End-to-end checks of the tasks page against the service double, in
// Debian's Chromium, signed in as the team member: a task created by a
// colleague shows in the list, only her projects' tasks are listed, a card
// moved on the board changes its status,
// a task of an archived client refuses to move back with the service's own
// message, the work-item dialog saves a title, caps an estimate at its dates
// and adds a note, a task is deleted from the dialog, and the timeline zooms
// and marks today. With hundreds of tasks the timeline draws only the rows
// near its view, keyboard focus walks on past their edge with the names
// level with their bars, and a drag pans down the long list. Screenshots of
// the list, board, dialog and timeline in English and Bulgarian land in
// build/e2e/tasks-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { apiAs, lastBody, localDateIn, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { LONG_TASKS, longPlanCompany } from "./long-plan.mjs";
import { reachSideways } from "./sideways-reach.mjs";
import { timelineReadability } from "./timeline-look.mjs";
import { rowPlace, tabThroughRows } from "./timeline-walk.mjs";
import { settled, untilEqual } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const MEMBER = "ana@larkspur.example";
const OWNER = "elena@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runTasksChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "tasks-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    const owner = await apiAs(double.url, OWNER);
    // A client that was archived, with a finished task of its project.
    const client = await owner("POST", "/clients", { name: "Old Mill Bakery", is_archived: true });
    const project = await owner("POST", "/projects", { name: "Old Mill menu", client_id: client._id, project_type: "client", status_name: "Completed" });
    await owner("POST", "/tasks", { title: "Scan the old menus", project_id: project._id, status_id: "ts-done", status_name: "Completed", priority: "low", assignee_id: "emp-member", assignee_name: "Ana Petrova" });

    /** @param {"en" | "bg"} language */
    const open = (language) => openSignedIn(browser, { pageUrl, email: MEMBER, language, path: "/tasks" });
    /** @param {Page} page @param {string} name */
    const pickView = (page, name) => page.getByRole("radio", { name, exact: true }).first().click();

    await check("tasks page: a task a colleague created shows in the list, board and timeline", async () => {
      await owner("POST", "/tasks", {
        title: "Write the launch checklist",
        project_id: "proj-site",
        status_id: "ts-open",
        status_name: "Not Started",
        priority: "critical",
        assignee_id: "emp-member",
        assignee_name: "Ana Petrova",
        start_date: localDateIn(-3),
        due_date: localDateIn(0),
        estimated_hours: 6,
      });
      await closing(open("en"), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Tasks" }).waitFor();
        const row = page.locator("[data-task-row]", { hasText: "Write the launch checklist" });
        await row.waitFor();
        // Due today: overdue from the start of the day.
        expectEqual(await row.locator(".text-destructive").count() > 0, true, "due today reads overdue");
        await page.screenshot({ path: join(shotDir, "tasks-list-en.png") });
        await pickView(page, "Board");
        await page.locator("[data-board-column='Not Started'] [data-task-card]", { hasText: "Write the launch checklist" }).waitFor();
        await page.screenshot({ path: join(shotDir, "tasks-board-en.png") });
        await pickView(page, "Timeline");
        await page.locator("[data-today-line]").waitFor();
        expectEqual(await page.getByLabel("Zoom", { exact: true }).innerText(), "100%", "zoom before");
        await page.getByRole("button", { name: "Zoom in" }).click();
        expectEqual(await page.getByLabel("Zoom", { exact: true }).innerText(), "108%", "zoom after");
        await page.screenshot({ path: join(shotDir, "tasks-timeline-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("tasks page: a team member sees only the tasks of her projects", async () => {
      const member = await apiAs(double.url, MEMBER);
      const listed = /** @type {{ data: { project_id?: string }[] }} */ (await member("GET", "/tasks?limit=100"));
      const projects = /** @type {{ data: { _id: string }[] }} */ (await member("GET", "/projects?limit=100"));
      const hers = new Set(projects.data.map((p) => p._id));
      expectEqual(listed.data.filter((t) => !hers.has(String(t.project_id))), [], "tasks of projects she is not on");
      await closing(open("en"), async ({ page, errors }) => {
        await page.locator("[data-task-row]", { hasText: "Basket page review" }).waitFor();
        // The customer portal is not hers: its wireframes stay out of her list.
        expectEqual(await page.locator("[data-task-row]", { hasText: "Wireframes" }).count(), 0, "a task of another project");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("tasks board: a card dragged to another column sends its new status", async () => {
      await closing(open("en"), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Tasks" }).waitFor();
        await pickView(page, "Board");
        const card = page.locator("[data-board-column='Not Started'] [data-task-card='task-basket']");
        await card.waitFor();
        const target = page.locator("[data-board-column='In Progress']");
        const from = await card.boundingBox();
        const to = await target.boundingBox();
        if (!from || !to) throw new Error("board not laid out");
        await page.mouse.move(from.x + 40, from.y + 20);
        await page.mouse.down();
        await page.mouse.move(from.x + 60, from.y + 40, { steps: 4 });
        await page.mouse.move(to.x + to.width / 2, to.y + 120, { steps: 8 });
        await page.mouse.up();
        await page.locator("[data-board-column='In Progress'] [data-task-card='task-basket']").waitFor();
        // The page shows a change before the service has it, so its request is
        // waited for.
        await untilEqual(() => lastBody(double.url, "PATCH", "/tasks/task-basket"), { status_id: "ts-doing", status_name: "In Progress" }, "move body");

        // The archived client's task refuses to leave its closed status.
        const locked = page.locator("[data-board-column='Completed'] [data-task-card]", { hasText: "Scan the old menus" });
        const lockedBox = await locked.boundingBox();
        if (!lockedBox) throw new Error("locked card missing");
        await page.mouse.move(lockedBox.x + 40, lockedBox.y + 20);
        await page.mouse.down();
        await page.mouse.move(lockedBox.x + 60, lockedBox.y + 40, { steps: 4 });
        await page.mouse.move(to.x + to.width / 2, to.y + 120, { steps: 8 });
        await page.mouse.up();
        await page.getByText("This project's client is archived — reactivate the client before moving its work back to an active status.").waitFor();
        await page.locator("[data-board-column='Completed'] [data-task-card]", { hasText: "Scan the old menus" }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("tasks page in Bulgarian: list, board, dialog and timeline", async () => {
      await closing(open("bg"), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Задачи" }).waitFor();
        await page.locator("[data-task-row]").first().waitFor();
        await page.screenshot({ path: join(shotDir, "tasks-list-bg.png") });
        await pickView(page, "Табло");
        await page.locator("[data-task-card]").first().waitFor();
        await page.screenshot({ path: join(shotDir, "tasks-board-bg.png") });
        await pickView(page, "Времева линия");
        await page.locator("[data-today-line]").waitFor();
        await page.screenshot({ path: join(shotDir, "tasks-timeline-bg.png") });
        await pickView(page, "Списък");
        await page.locator("[data-task-row='task-basket']").click();
        await page.getByRole("dialog").getByText("Бележки").first().waitFor();
        await page.screenshot({ path: join(shotDir, "tasks-dialog-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });
    await check("work-item dialog: a title and a note, an estimate under its ceiling, then deletion", async () => {
      await closing(open("en"), async ({ page, errors }) => {
        await page.locator("[data-task-row='task-checkout']").click();
        const dialog = page.getByRole("dialog");
        await dialog.getByRole("button", { name: "Edit Title" }).click();
        await dialog.getByRole("textbox", { name: "Title" }).fill("Design the checkout flow v2");
        await dialog.getByRole("textbox", { name: "Title" }).press("Enter");
        await page.getByText("Updated successfully").first().waitFor();
        await untilEqual(() => lastBody(double.url, "PATCH", "/tasks/task-checkout"), { title: "Design the checkout flow v2" }, "title body");

        await dialog.getByRole("textbox", { name: "Add a note for the team…" }).fill("Payment icons come from the brand kit.");
        await dialog.getByRole("button", { name: "Add note" }).click();
        await dialog.getByText("Payment icons come from the brand kit.").waitFor();
        await untilEqual(() => lastBody(double.url, "POST", "/tasks/task-checkout/notes"), { content: "Payment icons come from the brand kit." }, "note body");
        await page.screenshot({ path: join(shotDir, "tasks-dialog-en.png") });

        await dialog.getByRole("button", { name: "Close" }).first().click();
        await dialog.waitFor({ state: "detached" });

        // Started three days ago and due today: at most 4 × 24 h.
        await page.locator("[data-task-row]", { hasText: "Write the launch checklist" }).click();
        await dialog.getByRole("button", { name: "Edit Estimated Hours" }).click();
        await dialog.getByRole("spinbutton", { name: "Estimated Hours" }).fill("1000");
        await dialog.getByRole("spinbutton", { name: "Estimated Hours" }).press("Enter");
        await dialog.getByText("(max 96h)").waitFor();
        const launch = (await requestsTo(double.url)).filter((r) => r.method === "PATCH" && r.path.startsWith("/tasks/") && "estimated_hours" in (r.body ?? {}));
        expectEqual(launch.map((r) => r.body), [{ estimated_hours: 96 }], "estimate body");

        await dialog.getByRole("button", { name: "Delete task" }).click();
        await dialog.getByRole("button", { name: "Delete", exact: true }).click();
        await page.getByText("Task deleted").first().waitFor();
        await dialog.waitFor({ state: "detached" });
        const deletes = (await requestsTo(double.url)).filter((r) => r.method === "DELETE" && r.path.startsWith("/tasks/"));
        expectEqual(deletes.length, 1, "one delete");
        await page.locator("[data-task-row]", { hasText: "Write the launch checklist" }).waitFor({ state: "detached" });
        expectEqual(errors, [], "page errors");
      });
    });


    await check("tasks timeline: names, status and priority chips are whole and day numbers stand apart", async () => {
      for (const [language, width, height] of /** @type {const} */ ([["en", 1100, 680], ["bg", 1280, 800]])) {
        await closing(openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/tasks", viewport: { width, height }, timeout: 30000 }), async ({ page, errors }) => {
          await pickView(page, language === "en" ? "Timeline" : "Времева линия");
          await page.locator("[data-timeline-label]").first().waitFor();
          await settled(page);
          await page.screenshot({ path: join(shotDir, `tasks-timeline-labels-${language}-${width}.png`) });
          expectEqual(await timelineReadability(page), { cut: [], touching: [] }, `${language} ${width}`);
          expectEqual(errors, [], "page errors");
        });
      }
    });

    await check("tasks page: every column is in view at 1280x800 and in reach at 1100x680", async () => {
      for (const [language, width, height, cut] of /** @type {const} */ ([["en", 1280, 800, false], ["bg", 1280, 800, false], ["en", 1100, 680, true], ["bg", 1100, 680, true]])) {
        await closing(openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/tasks", viewport: { width, height }, timeout: 30000 }), async ({ page, errors }) => {
          const list = page.locator("[data-task-list]");
          const last = list.getByRole("row").first().locator("> *").last();
          await last.waitFor();
          expectEqual(await last.innerText(), language === "en" ? "SUBTASKS" : "ПОДЗАДАЧИ", "last column");
          await page.screenshot({ path: join(shotDir, `tasks-list-${language}-${width}.png`) });
          const clicks = await reachSideways(page, list, last);
          expectEqual(clicks > 0, cut, `${language} ${width}: cut off at first`);
          expectEqual(errors, [], "page errors");
        });
      }
    });

    await runLongTimelineChecks({ browser, check, expectEqual, webDir, freePort });
  } finally {
    await close();
  }
}

const TIMELINE_PANE = "[data-task-timeline] [data-timeline-pane]";
/** The label column's row at an index. @param {number} i */
const labelAt = (i) => `[data-task-timeline] [data-timeline-row][data-row-index='${i}']`;

/**
 * The timeline of hundreds of tasks, on a double of its own.
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
async function runLongTimelineChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "tasks-long-check", doubleOptions: { company: longPlanCompany } });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {"en" | "bg"} language @param {{ width: number; height: number }} [viewport] */
  const openLong = async (language, viewport) => {
    const opened = await openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/tasks", viewport, timeout: 30000 });
    await opened.page.getByRole("radio", { name: language === "en" ? "Timeline" : "Времева линия", exact: true }).first().click();
    // The long run alone, so that every row has the same two controls.
    await opened.page.getByLabel(language === "en" ? "Search tasks..." : "Търсене на задачи...", { exact: true }).fill("Long task");
    await opened.page.locator(labelAt(0)).waitFor();
    return opened;
  };
  /** The label and bar of the row at an index, by the label's key. @param {Page} page @param {number} i */
  const rowAt = async (page, i) => {
    const key = await page.locator(labelAt(i)).getAttribute("data-row-key");
    return /** @type {const} */ ([labelAt(i), `[data-task-timeline] [data-timeline-bar='${key}']`]);
  };
  try {
    for (const [language, width, height] of /** @type {const} */ ([["en", 1280, 800], ["bg", 1100, 680]])) {
      await check(`tasks timeline (${language}, ${width}x${height}): ${LONG_TASKS} tasks draw the rows near the view, and keyboard focus walks past their edge`, async () => {
        await closing(openLong(language, { width, height }), async ({ page, errors }) => {
          const drawn = await page.locator("[data-task-timeline] [data-timeline-label]").count();
          expectEqual(drawn < 60, true, `only the rows near the view drawn (${drawn})`);
          // Each row has its expand button and its title: two presses a row.
          await page.locator(`${labelAt(0)} button`).last().focus();
          await tabThroughRows(page, 0, 80, (i) => labelAt(Math.ceil(i / 2)));
          expectEqual(await rowPlace(page, ...(await rowAt(page, 40)), TIMELINE_PANE), { drawn: true, level: true, inView: true }, "the 41st row in view, level with its bar");
          await page.screenshot({ path: join(shotDir, `tasks-timeline-long-focus-${language}-${width}.png`) });
          expectEqual(errors, [], "page errors");
        });
      });
    }

    await check("tasks timeline (en): a drag pans down the long list, drawing the rows it reaches", async () => {
      await closing(openLong("en"), async ({ page, errors }) => {
        const pane = page.locator(TIMELINE_PANE);
        await pane.scrollIntoViewIfNeeded();
        const box = await pane.evaluate((el) => {
          const p = el.getBoundingClientRect();
          return { x: p.right - 40, y: Math.min(p.top + el.clientHeight, innerHeight) - 30, top: el.scrollTop };
        });
        for (let drag = 0; drag < 4; drag += 1) {
          await page.mouse.move(box.x, box.y);
          await page.mouse.down();
          await page.mouse.move(box.x, box.y - 360, { steps: 12 });
          await page.mouse.up();
        }
        expectEqual(Math.round((await pane.evaluate((el) => el.scrollTop)) - box.top), 4 * 360, "panned by the drags");
        const middle = await pane.evaluate((el) => {
          const p = el.getBoundingClientRect();
          const at = document.elementsFromPoint(p.left - 120, p.top + el.clientHeight / 2).find((x) => x.closest("[data-timeline-row]"));
          return Number(at?.closest("[data-timeline-row]")?.getAttribute("data-row-index") ?? -1);
        });
        expectEqual(middle > 30, true, `a row far down the list in the middle (${middle})`);
        expectEqual(await rowPlace(page, ...(await rowAt(page, middle)), TIMELINE_PANE), { drawn: true, level: true, inView: true }, "its name level with its bar");
        await page.screenshot({ path: join(shotDir, "tasks-timeline-long-dragged-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
