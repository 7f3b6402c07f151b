// End-to-end checks of the projects page against the service double, in
// Debian's Chromium: what the owner, the manager and the team member see
// (groups, counts, actions, the budget column, a read-only board), a project
// dragged to another status column on the board, a proposal refused on a
// step the pipeline does not allow and confirmed on a client's decision, the
// timeline zoomed by wheel without the page scrolling, and the export saved
// as CSV. Screenshots of the list, board and timeline in English and
// Bulgarian land in build/e2e/projects-*.png.
import { join, resolve } from "node:path";

import { openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { catchSaves, savedText } from "./saved-files.mjs";
import { reachSideways } from "./sideways-reach.mjs";
import { timelineReadability } from "./timeline-look.mjs";
import { settled } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";

/** @param {string} url @param {string} method @param {string} path */
async function bodiesOf(url, method, path) {
  return (await requestsTo(url)).filter((r) => r.method === method && r.path === path).map((r) => r.body);
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "projects-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {

    // The dashboard check page, for its toasts and the bridge the export's save dialog is stubbed on.
    /** @param {string} email @param {"en" | "bg"} [language] @param {string} [path] */
    const open = async (email, language = "en", path = "/projects") => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email, language, path });
      await page.locator("[data-tour='project-stats']").waitFor();
      return { context, page, errors };
    };

    /** @param {Page} page */
    const statTitles = (page) => page.locator("[data-tour='project-stats'] > *").allInnerTexts();
    /** @param {Page} page */
    const groupOptions = async (page) =>
      (await page.locator("[data-tour='project-filters'] [role='radiogroup'], [data-tour='project-filters'] [role='tablist']").first().innerText())
        .split("\n")
        .map((s) => s.trim())
        .filter(Boolean);
    /** @param {Page} page @param {string} name */
    const hasAction = async (page, name) => (await page.getByRole("button", { name, exact: true }).count()) + (await page.getByRole("menuitem", { name, exact: true }).count()) > 0;
    /** @param {Page} page @param {string} label */
    const chooseView = (page, label) => page.locator("[data-tour='project-view-toggle']").getByText(label, { exact: true }).click();
    /** @param {Page} page @param {string} label */
    const chooseGroup = (page, label) => page.locator("[data-tour='project-filters']").getByText(label, { exact: true }).first().click();

    await check("projects: the owner sees every group, the proposals count and all actions", async () => {
      const { context, page, errors } = await open(OWNER);
      try {
        await page.getByText("Northwind customer portal").waitFor();
        const stats = await statTitles(page);
        expectEqual(stats.length, 4, "stat cards");
        expectEqual(
          stats.map((s) => s.split("\n").filter(Boolean).slice(0, 2).join(" ")),
          ["Client Projects 6", "Internal 2", "Proposals 5", "Overdue 2"],
          "counts",
        );
        expectEqual(await groupOptions(page), ["Client Projects", "6", "Internal", "2", "Proposals", "5"], "groups");
        for (const action of ["New Project", "Manage presets", "Manage statuses"]) {
          if (!(await hasAction(page, action))) throw new Error(`no ${action}`);
        }
        await page.getByRole("columnheader", { name: "Budget" }).first().waitFor();
        // The figures are the page's own: two of the portal's three tasks are done or staffed.
        const portal = page.locator("[data-project-row='proj-portal']");
        await portal.getByText("1/3").waitFor();
        await portal.locator("[data-team-tone='amber']").waitFor();
        await page.screenshot({ path: join(shotDir, "projects-list-en.png") });
        await portal.locator("[role='cell']").filter({ hasText: "1/3" }).hover();
        const tip = page.getByRole("tooltip");
        await tip.getByText("2 in progress").waitFor();
        await tip.getByText("2 assigned").waitFor();
        await page.screenshot({ path: join(shotDir, "projects-tip-en.png") });
        await chooseGroup(page, "Proposals");
        await page.getByText("Fleet dashboard").waitFor();
        await page.screenshot({ path: join(shotDir, "projects-proposals-en.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("projects: a link with a client and a view opens that client's projects", async () => {
      const owner = await open(OWNER, "en", "/projects?client=client-birchwood&view=internal");
      try {
        // Birchwood has a client project, so internal falls back to client, and internal is not offered.
        await owner.page.getByText("Birchwood booking app").waitFor();
        expectEqual(await groupOptions(owner.page), ["Client Projects", "1", "Proposals", "1"], "groups for a client");
        await owner.page.getByRole("button", { name: "All Clients" }).or(owner.page.locator("[data-filter-trigger]")).first().waitFor();
        expectEqual(await owner.page.locator("[data-filter-trigger]").filter({ hasText: "Birchwood Hotels" }).count(), 1, "client picked");
        await owner.page.locator("[data-filter-trigger]").filter({ hasText: "Birchwood Hotels" }).click();
        const list = owner.page.getByRole("listbox");
        await list.getByRole("group", { name: "Active" }).waitFor();
        expectEqual(await list.getByText("Old Oak Pub").count(), 0, "archived client without projects");
        await owner.page.screenshot({ path: join(shotDir, "projects-client-picker-en.png") });
        expectEqual(owner.errors, [], "page errors");
      } finally {
        await owner.context.close();
      }
      const member = await open(MEMBER, "en", "/projects?view=proposals");
      try {
        await member.page.getByText("Harbor web shop").waitFor();
        expectEqual(await groupOptions(member.page), ["Client Projects", "1", "Internal", "1"], "member groups");
      } finally {
        await member.context.close();
      }
    });

    await check("projects: the manager moves projects; the team member sees only their own, read-only", async () => {
      const manager = await open(MANAGER);
      try {
        await manager.page.getByText("Northwind customer portal").waitFor();
        expectEqual((await statTitles(manager.page)).length, 4, "manager stat cards");
        if (!(await hasAction(manager.page, "New Project"))) throw new Error("the manager has no New Project");
        await chooseView(manager.page, "Board");
        expectEqual(await manager.page.locator("[data-project-board]").getAttribute("data-board-readonly"), "false", "manager board");
      } finally {
        await manager.context.close();
      }
      const member = await open(MEMBER);
      try {
        await member.page.getByText("Harbor web shop").waitFor();
        expectEqual(
          (await statTitles(member.page)).map((s) => s.split("\n").filter(Boolean).slice(0, 2).join(" ")),
          ["Client Projects 1", "Internal 1", "Overdue 1"],
          "member counts",
        );
        expectEqual(await groupOptions(member.page), ["Client Projects", "1", "Internal", "1"], "member groups");
        for (const action of ["New Project", "Manage presets", "Manage statuses"]) {
          if (await hasAction(member.page, action)) throw new Error(`the team member sees ${action}`);
        }
        expectEqual(await member.page.getByRole("columnheader", { name: "Budget" }).count(), 0, "no budget column");
        await member.page.screenshot({ path: join(shotDir, "projects-member-en.png") });
        await chooseView(member.page, "Board");
        expectEqual(await member.page.locator("[data-project-board]").getAttribute("data-board-readonly"), "true", "member board");
        expectEqual(member.errors, [], "page errors");
      } finally {
        await member.context.close();
      }
    });

    /** @param {Page} page @param {string} cardName @param {string} column */
    const drag = async (page, cardName, column) => {
      const card = page.getByRole("article", { name: cardName });
      await card.scrollIntoViewIfNeeded();
      const box = await card.boundingBox();
      const target = await page.locator(`[data-board-column="${column}"]`).boundingBox();
      if (!box || !target) throw new Error("no card or column");
      // Away from the board's edges, where the board would scroll on under the pointer.
      const board = await page.locator("[data-project-board]").boundingBox();
      if (!board) throw new Error("no board");
      const x = Math.min(Math.max(target.x + target.width / 2, board.x + 100), board.x + board.width - 100);
      if (x < target.x || x > target.x + target.width) throw new Error(`the ${column} column is off screen`);
      await page.mouse.move(box.x + 40, box.y + 14);
      await page.mouse.down();
      await page.mouse.move(box.x + 60, box.y + 30, { steps: 4 });
      await page.mouse.move(x, target.y + 60, { steps: 12 });
      await page.mouse.up();
    };

    await check("projects: a card dragged to another column changes the project's status", async () => {
      const { context, page, errors } = await open(OWNER);
      try {
        await chooseView(page, "Board");
        await page.getByRole("article", { name: "Seasonal menu print" }).waitFor();
        await drag(page, "Seasonal menu print", "In Progress");
        await page.locator('[data-board-column="In Progress"]').getByRole("article", { name: "Seasonal menu print" }).waitFor();
        expectEqual(await bodiesOf(double.url, "PATCH", "/projects/proj-menu"), [{ status_id: "ps-doing" }], "move body");
        await page.screenshot({ path: join(shotDir, "projects-board-en.png") });

        await chooseGroup(page, "Proposals");
        await page.getByRole("article", { name: "Fleet dashboard" }).waitFor();
        await drag(page, "Fleet dashboard", "Structure Approved");
        await page.getByText('Cannot move from "Budget Proposed" to "Structure Approved"').waitFor();
        await drag(page, "Fleet dashboard", "Client Approved");
        const confirm = page.getByRole("alertdialog").or(page.getByRole("dialog")).filter({ hasText: "Record the client" });
        await confirm.waitFor();
        await page.screenshot({ path: join(shotDir, "projects-decision-en.png") });
        await confirm.getByRole("button", { name: "Record it" }).click();
        await page.locator('[data-board-column="Client Approved"]').getByRole("article", { name: "Fleet dashboard" }).waitFor();
        expectEqual(await bodiesOf(double.url, "PATCH", "/projects/prop-fleet"), [{ status_id: "pp-5" }], "proposal body");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("projects: the timeline zooms by wheel around the pointer without scrolling the page", async () => {
      const { context, page, errors } = await open(OWNER);
      try {
        await chooseView(page, "Timeline");
        const pane = page.locator("[data-timeline-pane]");
        await pane.waitFor();
        await page.locator("[data-today-line]").waitFor();
        expectEqual(await page.locator("[data-zoom-percent]").innerText(), "100%", "initial scale");
        const scrolled = () => page.evaluate(() => [...document.querySelectorAll("*")].filter((el) => el.scrollTop > 0 && !el.closest("[data-timeline-pane]")).length + window.scrollY);
        const before = await scrolled();
        const box = await pane.boundingBox();
        if (!box) throw new Error("no pane");
        await page.mouse.move(box.x + box.width / 2, box.y + 100);
        await page.mouse.wheel(0, -100);
        await page.waitForFunction(() => document.querySelector("[data-zoom-percent]")?.textContent === "108%");
        await page.mouse.wheel(0, 100);
        await page.waitForFunction(() => document.querySelector("[data-zoom-percent]")?.textContent === "100%");
        expectEqual(await scrolled(), before, "page scroll");
        await page.getByRole("button", { name: "Zoom in" }).click();
        expectEqual(await page.locator("[data-zoom-percent]").innerText(), "108%", "button zoom");
        await page.screenshot({ path: join(shotDir, "projects-timeline-en.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("projects: the shown projects export as projects-export.csv", async () => {
      const { context, page, errors } = await open(OWNER);
      try {
        await page.getByText("Northwind customer portal").waitFor();
        await catchSaves(page);
        const action = page.getByRole("button", { name: "Export", exact: true });
        if ((await action.count()) > 0) await action.click();
        else {
          await page.getByRole("button", { name: /more|actions/i }).first().click();
          await page.getByRole("menuitem", { name: "Export" }).click();
        }
        const dialog = page.getByRole("dialog").filter({ hasText: "Export Projects" });
        await dialog.getByText("Export 6 projects.").waitFor();
        await dialog.getByRole("button", { name: "Export CSV" }).click();
        const { name, text } = await savedText(page);
        expectEqual(name, "projects-export.csv", "file name");
        const [header, ...lines] = text.trim().split(/\r?\n/);
        expectEqual(header, "Project Name,Code,Status,Priority,Budget Type,Progress %,Start Date,End Date,Client", "header");
        expectEqual(lines.length, 6, "rows");
        if (!lines.some((l) => l.startsWith("Northwind customer portal,NCP,In Progress,critical,resource,33%"))) throw new Error(`no portal row in ${text}`);
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("projects: Bulgarian texts on the list, board and timeline", async () => {
      const { context, page, errors } = await open(OWNER, "bg");
      try {
        await page.getByRole("heading", { name: "Проекти" }).waitFor();
        await page.getByText("Клиентски проекти").first().waitFor();
        await page.screenshot({ path: join(shotDir, "projects-list-bg.png") });
        await chooseView(page, "Табло");
        await page.locator("[data-project-board]").waitFor();
        await page.screenshot({ path: join(shotDir, "projects-board-bg.png") });
        await chooseGroup(page, "Оферти");
        await page.getByRole("article", { name: "Fleet dashboard" }).waitFor();
        await page.screenshot({ path: join(shotDir, "projects-proposals-bg.png") });
        await chooseView(page, "Времева линия");
        await page.locator("[data-timeline-pane]").waitFor();
        await page.screenshot({ path: join(shotDir, "projects-timeline-bg.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("projects timeline: names and budget chips are whole and day numbers stand apart", async () => {
      for (const [language, width, height] of /** @type {const} */ ([["en", 1100, 680], ["bg", 1280, 800]])) {
        const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/projects", viewport: { width, height }, timeout: 30000 });
        try {
          await page.locator("[data-tour='project-stats']").waitFor();
          await chooseView(page, language === "en" ? "Timeline" : "Времева линия");
          await page.locator("[data-timeline-label]").first().waitFor();
          await settled(page);
          await page.screenshot({ path: join(shotDir, `projects-timeline-labels-${language}-${width}.png`) });
          expectEqual(await timelineReadability(page), { cut: [], touching: [] }, `${language} ${width}`);
          expectEqual(errors, [], "page errors");
        } finally {
          await context.close();
        }
      }
    });

    await check("projects: the reorder hint waits for the wizard to close, takes the focus and lets a press outside through", async () => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, path: "/legal", viewport: { width: 1100, height: 680 }, reorderHint: true, timeout: 30000 });
      try {
        const hint = page.getByRole("dialog", { name: "These can be rearranged" });
        const wizard = page.locator("[data-dialog-backdrop]");
        // A dialog stands open while the projects page comes up (a stand-in
        // until the wizard is open), so the hint has nothing to wait out but dialogs.
        await page.evaluate(() => {
          const standIn = document.createElement("div");
          standIn.setAttribute("data-dialog-backdrop", "");
          standIn.id = "stand-in-dialog";
          document.body.append(standIn);
          history.pushState({}, "", "/projects");
          dispatchEvent(new PopStateEvent("popstate"));
        });
        await page.locator("[data-tour='project-stats']").waitFor();
        await page.getByRole("button", { name: "New Project" }).click();
        await page.locator("[data-dialog-backdrop]:not(#stand-in-dialog)").waitFor();
        await page.evaluate(() => document.getElementById("stand-in-dialog")?.remove());
        await page.waitForTimeout(2500);
        expectEqual(await hint.count(), 0, "hint over the open wizard");
        await page.screenshot({ path: join(shotDir, "projects-reorder-hint-wizard-en.png") });
        await page.keyboard.press("Escape");
        await wizard.waitFor({ state: "detached" });
        await hint.waitFor({ timeout: 8000 });
        expectEqual(await page.evaluate(() => document.activeElement?.textContent), "Got it", "focus");
        await page.screenshot({ path: join(shotDir, "projects-reorder-hint-en.png") });
        // A press on the page dismisses the hint and does what it was meant to.
        await page.getByRole("button", { name: "New Project" }).click();
        await wizard.waitFor();
        expectEqual(await hint.count(), 0, "hint after a press outside");
        expectEqual(await page.evaluate(() => localStorage.getItem("corvane_toggle_reorder_coachmark")), "true", "seen");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("projects: the reorder hint is dismissed by Escape, in Bulgarian", async () => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/projects", viewport: { width: 1280, height: 800 }, reorderHint: true, timeout: 30000 });
      try {
        const hint = page.getByRole("dialog", { name: "Тези могат да се пренареждат" });
        // The hint comes a moment after the page is up, which on a busy
        // machine is some time after the frame.
        await page.locator("[data-tour='project-stats']").waitFor();
        await hint.waitFor({ timeout: 8000 });
        await page.screenshot({ path: join(shotDir, "projects-reorder-hint-bg.png") });
        await page.keyboard.press("Escape");
        await hint.waitFor({ state: "detached" });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    for (const [language, width, height] of /** @type {const} */ ([["en", 1280, 800], ["en", 1100, 680], ["bg", 1100, 680]])) {
      await check(`projects: every column of the list is in reach at ${width}x${height} in ${language === "en" ? "English" : "Bulgarian"}`, async () => {
        const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/projects", viewport: { width, height }, timeout: 30000 });
        try {
          const table = page.getByRole("table").first();
          await table.waitFor();
          const width0 = await table.evaluate((el) => el.getBoundingClientRect().width);
          const main = await page.getByRole("main").evaluate((el) => el.getBoundingClientRect().width);
          // The table takes the page's width, not a reading column's.
          if (width0 < main - 100) throw new Error(`the table is ${width0} px wide in a page of ${main} px`);
          const last = table.getByRole("columnheader").last();
          expectEqual(await last.innerText(), language === "en" ? "DATES" : "ДАТИ", "last column");
          await page.screenshot({ path: join(shotDir, `projects-list-${language}-${width}.png`) });
          if ((await reachSideways(page, table, last)) === 0) throw new Error("the table was expected to be cut at this width");
          await page.screenshot({ path: join(shotDir, `projects-list-${language}-${width}-end.png`) });
          expectEqual(errors, [], "page errors");
        } finally {
          await context.close();
        }
      });
    }
  } finally {
    await close();
  }
}
