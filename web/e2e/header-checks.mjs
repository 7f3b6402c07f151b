// End-to-end checks of the dashboard header against the service double,
// signed in as the owner: the bell shows the unread notifications and opening
// one marks it read and goes to its record; the permission matrix shows the
// owner's full rights; the waiting newcomer is placed and the placements
// button goes away. Called by the dashboard group with the check page it
// built; it resets the double afterwards, since it places the newcomer.
// Screenshots land in build/e2e/header-*.png.
import { join } from "node:path";

import { pageContext, signInOnCheckPage } from "./check-browser.mjs";
import { doubleControls, requestsTo } from "./dashboard-session.mjs";
import { FIRST_SCREEN_MS } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; pageUrl: string; doubleUrl: string; shotDir: string }} run
 */
export async function runHeaderChecks({ browser, check, expectEqual, pageUrl, doubleUrl, shotDir }) {
  await check("dashboard header: the owner's notifications, permissions and a placement", async () => {
    const { context, page, errors } = await pageContext(browser, { viewport: { width: 1280, height: 800 } });
    try {
      await signInOnCheckPage(page, pageUrl, "__dashboardCheck", "elena@larkspur.example");

      // The bell: three unread of four, the newest first.
      const bell = page.getByRole("button", { name: "3 unread" });
      try {
        await bell.waitFor({ timeout: FIRST_SCREEN_MS });
      } catch (error) {
        const shown = await page.locator('[data-tour="header-notifications"]').getAttribute("aria-label").catch(() => null);
        const log = await requestsTo(doubleUrl);
        const counts = log.filter((r) => r.path.includes("unread-count")).map((r) => `${r.method} ${r.path}`);
        throw new Error(`bell shows ${JSON.stringify(shown)}; count requests ${JSON.stringify(counts)}; page errors ${JSON.stringify(errors)}`, { cause: error });
      }
      await bell.click();
      const panel = page.getByRole("dialog", { name: "Notifications" });
      await panel.getByText("Ivo Stoyanov joined").waitFor();
      expectEqual(await panel.getByRole("listitem").count(), 4, "notifications listed");
      const bellBox = await bell.boundingBox();
      const panelBox = await panel.boundingBox();
      expectEqual(Math.round(panelBox?.width ?? 0), 380, "panel width");
      expectEqual(Math.round((panelBox?.x ?? 0) + (panelBox?.width ?? 0)), Math.round((bellBox?.x ?? 0) + (bellBox?.width ?? 0)), "panel's right edge at the bell's");
      await page.screenshot({ path: join(shotDir, "header-notifications.png") });
      await panel.getByRole("button", { name: /Task overdue/ }).click();
      // A task notification has no page of its own: marked read, panel stays.
      await page.getByRole("button", { name: "2 unread" }).waitFor();
      await panel.getByRole("button", { name: /Project created/ }).click();
      await page.waitForFunction(() => location.pathname === "/projects/proj-brand");
      expectEqual(await panel.count(), 0, "panel closed after going to the project");

      // The owner's permission matrix.
      await page.getByRole("button", { name: "Your permissions" }).click();
      const matrix = page.getByRole("dialog", { name: "Elena Marinova" });
      await matrix.getByText("As the owner you have full access to everything").waitFor();
      await matrix.getByText("Full access (owner)").waitFor();
      expectEqual(await matrix.locator('[data-level="none"]').count(), 0, "no item without access");
      await page.screenshot({ path: join(shotDir, "header-permissions.png") });
      await page.keyboard.press("Escape");
      await matrix.waitFor({ state: "detached" });

      // The waiting newcomer.
      await page.getByRole("button", { name: "Pending placements 1" }).click();
      const dialog = page.getByRole("dialog", { name: "Place team member" });
      await dialog.getByRole("button", { name: "Member to place" }).getByText("Ivo Stoyanov — ivo@larkspur.example").waitFor();
      await dialog.getByRole("button", { name: "Team" }).click();
      await page.getByRole("option", { name: "Product" }).click();
      expectEqual((await dialog.getByRole("button", { name: "Department" }).innerText()).trim(), "Studio", "the team's department");
      await dialog.getByRole("button", { name: "Role" }).click();
      await page.getByRole("option", { name: "Team Member" }).click();
      await page.screenshot({ path: join(shotDir, "header-placement.png") });
      await dialog.getByRole("button", { name: "Place member" }).click();
      await dialog.waitFor({ state: "detached" });
      await page.getByRole("button", { name: /Pending placements/ }).waitFor({ state: "detached" });
      const employees = /** @type {Record<string, unknown>[]} */ (await doubleControls(doubleUrl).collection("employees"));
      const placed = employees.find((e) => e._id === "emp-newcomer");
      expectEqual(
        [placed?.placement_pending, placed?.team_id, placed?.department_id, placed?.role_id, placed?.access_level],
        [false, "team-product", "dept-studio", "role-member", 5],
        "the newcomer as placed",
      );
      expectEqual(errors, [], "page errors");
    } finally {
      await context.close();
      await doubleControls(doubleUrl).reset();
    }
  });
}
