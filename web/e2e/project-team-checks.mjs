// Browser checks of a project's team tab against the service double, in
// Debian's Chromium: the owner adds a member with a budget role to the
// customer portal and one scoped to a phase of the booking app, links a
// second repository to the portal (the list sent back keeps the first
// one's fields), and turns AI work off on the studio intranet, taking its
// AI employee off too. Screenshots in English and Bulgarian land in
// build/e2e/project-team-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { withTeamProjects } from "./service-double/demo-variants.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";

/** @param {string} doubleUrl @param {string} name @param {(rows: any[]) => any[]} change */
async function changeCollection(doubleUrl, name, change) {
  const { collection, replace } = doubleControls(doubleUrl);
  await replace(name, change(await collection(name)));
}

/** @param {string} doubleUrl @param {string} method @param {string} path */
const sent = async (doubleUrl, method, path) => (await requestsTo(doubleUrl)).filter((r) => r.method === method && r.path.endsWith(path));

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectTeamChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "project-team-check", doubleOptions: { company: withTeamProjects } });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {import("playwright-core").Page} page */
  const openTeamTab = async (page) => {
    await page.getByRole("tab", { name: /^Team/ }).click();
  };
  try {
    await check("project team: the owner adds a member with a budget role to the portal", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-portal" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Northwind customer portal" }).waitFor();
        await openTeamTab(page);
        await page.getByText("Roles & capacity").waitFor();
        await page.getByText("northwind/portal-web").waitFor();
        await page.screenshot({ path: join(shotDir, "project-team-portal-en.png"), fullPage: true });
        await page.getByRole("button", { name: "Add member to project" }).click();
        const dialog = page.getByRole("dialog", { name: "Add member" });
        await dialog.waitFor();
        await dialog.getByRole("button", { name: "Member", exact: true }).click();
        await page.getByRole("option", { name: /Ana Petrova/ }).click();
        await dialog.getByRole("button", { name: "Role on project" }).click();
        await page.getByRole("option", { name: /QA/ }).click();
        await page.screenshot({ path: join(shotDir, "project-team-member-dialog-en.png") });
        await dialog.getByRole("button", { name: "Add Member" }).click();
        await page.getByText("Team member added").waitFor();
        const [post] = await sent(double.url, "POST", "/project-assignments");
        expectEqual(post?.body, { project_id: "proj-portal", employee_id: "emp-member", employee_name: "Ana Petrova", role_name: "QA" }, "created assignment");
        await page.getByRole("region", { name: "Members" }).getByText("Ana Petrova").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project team: a member scoped to a phase of the booking app", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-booking" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Birchwood booking app" }).waitFor();
        await openTeamTab(page);
        await page.getByText("Phases & team").waitFor();
        await page.locator("[data-phase='Design']").getByRole("button", { name: "Add" }).click();
        const dialog = page.getByRole("dialog", { name: "Add member" });
        await dialog.waitFor();
        await dialog.getByRole("button", { name: "Member", exact: true }).click();
        await page.getByRole("option", { name: /Ana Petrova/ }).click();
        await dialog.getByRole("button", { name: "Role on project" }).click();
        await page.getByRole("option", { name: /Designer/ }).click();
        await dialog.getByRole("button", { name: "Add Member" }).click();
        await page.getByText("Team member added").waitFor();
        const posts = await sent(double.url, "POST", "/project-assignments");
        expectEqual(
          posts[posts.length - 1]?.body,
          { project_id: "proj-booking", employee_id: "emp-member", employee_name: "Ana Petrova", role_name: "Designer", metadata: { phase_id: "ph-bba-design", phase_name: "Design" } },
          "assignment in a phase",
        );
        await page.locator("[data-phase='Design']").getByRole("button", { name: /Ana Petrova/ }).waitFor();
        await page.screenshot({ path: join(shotDir, "project-team-phases-en.png"), fullPage: true });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project team: linking a repository sends the whole list with every field", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-portal" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Northwind customer portal" }).waitFor();
        await openTeamTab(page);
        await page.getByRole("button", { name: "Add repository" }).click();
        const dialog = page.getByRole("dialog", { name: "Link a repository" });
        await dialog.waitFor();
        await dialog.getByText("northwind/portal-API").waitFor();
        expectEqual(await dialog.getByText("old-account/legacy").count(), 0, "uninstalled account's repositories");
        await dialog.getByRole("textbox", { name: "Search repositories…" }).fill("api");
        expectEqual(await dialog.getByText("northwind/portal-web").count(), 0, "search keeps matches only");
        await page.screenshot({ path: join(shotDir, "project-team-link-dialog-en.png") });
        await dialog.getByRole("button", { name: "Link" }).click();
        await page.getByText("Repositories saved").waitFor();
        const patches = (await sent(double.url, "PATCH", "/projects/proj-portal")).filter((r) => Array.isArray(r.body?.repositories));
        const list = patches[patches.length - 1]?.body.repositories ?? [];
        expectEqual(list.map((/** @type {any} */ r) => r.repository_id), [9001, 9002], "linked ids");
        expectEqual(list[0]?.always_ask_by, "emp-owner", "first entry keeps its always-ask mark");
        await page.getByText("northwind/portal-API").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project team: turning AI work off asks first and takes the AI employee off", async () => {
      await changeCollection(double.url, "employees", (rows) => [
        ...rows,
        { _id: "emp-ai-vega", name: "Vega", kind: "ai", access_level: 5, team_id: "team-product", status: { is_active: true } },
      ]);
      await changeCollection(double.url, "project-assignments", (rows) => [
        ...rows,
        { _id: "pa-sin-vega", project_id: "proj-intranet", employee_id: "emp-ai-vega", employee_name: "Vega" },
      ]);
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-intranet" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Studio intranet" }).waitFor();
        await openTeamTab(page);
        // The switch asks first only once the roster shows the AI employee.
        await page.getByRole("region", { name: "Members" }).getByText("Vega").waitFor();
        const toggle = page.getByRole("switch", { name: "AI employees may work on this project" });
        await toggle.waitFor();
        expectEqual(await toggle.getAttribute("aria-checked"), "true", "internal project on by default");
        await toggle.click();
        const confirm = page.getByRole("group", { name: "Turn off AI work on this project?" });
        await confirm.waitFor();
        await confirm.getByRole("checkbox", { name: /Also remove the AI employees on this project \(1\)/ }).check();
        await page.screenshot({ path: join(shotDir, "project-team-ai-off-en.png") });
        await confirm.getByRole("button", { name: "Turn off" }).click();
        await page.getByText("Saved.").waitFor();
        const patches = (await sent(double.url, "PATCH", "/projects/proj-intranet")).filter((r) => "ai_allowed" in (r.body ?? {}));
        expectEqual(patches.map((r) => r.body), [{ ai_allowed: false }], "saved flag");
        expectEqual((await sent(double.url, "DELETE", "/project-assignments/pa-sin-vega")).length, 1, "AI assignment deleted");
        // The switch follows the project as read again after the save, which may land after the toast.
        await untilEqual(() => toggle.getAttribute("aria-checked"), "false", "switch off");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project team: the tab in Bulgarian", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/projects/proj-portal" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Northwind customer portal" }).waitFor();
        await page.getByRole("tab").nth(3).click();
        await page.getByText("Роли и капацитет").waitFor();
        await page.getByText("Хранилища и адреси на живо").waitFor();
        await page.screenshot({ path: join(shotDir, "project-team-portal-bg.png"), fullPage: true });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
