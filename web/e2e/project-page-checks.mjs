// Browser checks of a project's own page against the service double, in
// Debian's Chromium: the owner's header with its menus and every tab, the
// tabs and controls a manager and a team member get on the studio's web
// shop, an internal project without a budget tab, and the page in
// Bulgarian. Screenshots land in build/e2e/project-page-*.png.
import { join, resolve } from "node:path";

import { openSignedIn, startPagesCheck } from "./dashboard-session.mjs";

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";

/** @param {import("playwright-core").Page} page */
const tabNames = async (page) => (await page.getByRole("tab").allTextContents()).map((text) => text.trim());

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectPageChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "project-page-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    await check("project page: the owner sees the header, the status menu and every tab", async () => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-portal" });
      try {
        await page.getByRole("heading", { level: 1, name: "Northwind customer portal" }).waitFor();
        await page.getByText("Client: Northwind Logistics · Lead: Elena Marinova").waitFor();
        await page.getByRole("tab", { name: /Tasks & Milestones\s*3/ }).waitFor();
        expectEqual(
          await tabNames(page),
          ["Overview", "Tasks & Milestones3", "Budget & Billing", "Team2", "Activity", "Notes", "Files", "Whiteboard"],
          "tabs",
        );
        expectEqual(await page.getByRole("progressbar", { name: "Completion" }).getAttribute("aria-valuenow"), "33", "completion");
        await page.getByRole("button", { name: "Change status" }).click();
        const menu = page.getByRole("menu", { name: "Change status" });
        await menu.waitFor();
        const entries = await menu.getByRole("menuitem").allTextContents();
        expectEqual(entries.includes("In Progress") && !entries.includes("Under Review"), true, `production statuses only (${entries.join(", ")})`);
        await page.screenshot({ path: join(shotDir, "project-page-status-menu-en.png") });
        await page.keyboard.press("Escape");
        await page.getByRole("tab", { name: /Tasks & Milestones/ }).click();
        await page.getByText("Shipment API").waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-tasks-en.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("project page: the web shop's manager deletes directly but may not change its status", async () => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: MANAGER, path: "/projects/proj-site" });
      try {
        await page.getByRole("heading", { level: 1, name: "Harbor web shop" }).waitFor();
        await page.getByRole("tab", { name: /Budget & Billing/ }).waitFor();
        expectEqual(await page.getByRole("button", { name: "Change status" }).count(), 0, "no status menu");
        await page.getByRole("button", { name: "Delete Project" }).click();
        const confirm = page.getByRole("alertdialog", { name: "Delete Project" });
        await confirm.getByText(/Are you sure you want to delete "Harbor web shop"\?/).waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-delete-en.png") });
        await confirm.getByRole("button", { name: "Cancel" }).click();
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("project page: a team member gets no budget tab and no delete; an internal project has no budget tab", async () => {
      const member = await openSignedIn(browser, { pageUrl, email: MEMBER, path: "/projects/proj-site" });
      try {
        await member.page.getByRole("heading", { level: 1, name: "Harbor web shop" }).waitFor();
        await member.page.getByRole("tab", { name: /Team/ }).waitFor();
        expectEqual((await tabNames(member.page)).some((name) => name.startsWith("Budget")), false, "member's budget tab");
        expectEqual(await member.page.getByRole("button", { name: /Delete Project|Request Project Deletion/ }).count(), 0, "member's delete");
        expectEqual(member.errors, [], "page errors");
      } finally {
        await member.context.close();
      }
      const owner = await openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-intranet" });
      try {
        await owner.page.getByRole("heading", { level: 1, name: "Studio intranet" }).waitFor();
        await owner.page.getByRole("tab", { name: /Team/ }).waitFor();
        expectEqual((await tabNames(owner.page)).some((name) => name.startsWith("Budget")), false, "internal project's budget tab");
      } finally {
        await owner.context.close();
      }
    });

    await check("project page: Bulgarian texts", async () => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/projects/proj-portal" });
      try {
        await page.getByRole("heading", { level: 1, name: "Northwind customer portal" }).waitFor();
        await page.getByRole("tab", { name: /Задачи и етапи/ }).waitFor();
        await page.getByRole("button", { name: "Обратно към проектите" }).waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-bg.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("project page: an unknown project offers the way back", async () => {
      const { context, page } = await openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-none" });
      try {
        await page.getByText("Project not found").waitFor();
        await page.getByRole("button", { name: "Back to Projects" }).click();
        await page.getByRole("heading", { level: 1, name: "Projects" }).waitFor();
      } finally {
        await context.close();
      }
    });
  } finally {
    await close();
  }
}
