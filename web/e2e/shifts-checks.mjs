// Browser checks of the shifts page against the service double: the
// manager's own week and month, the team and company tables by week, month
// and day with the annual-leave badge from beyond the first page of
// balances; the day dialog removing a shift; a team member who sees only
// their own plan and no planning controls; the readiness banner while the
// working hours are missing; the export of the team tab; the page in both
// languages at the two window sizes. Screenshots land in build/e2e/shifts-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { headerAction } from "./header-actions.mjs";
import { catchSaves, savedText } from "./saved-files.mjs";
import { withShiftsFloor } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runShiftsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "shifts-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withShiftsFloor } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);

  /** @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options] */
  const openShifts = async ({ email = MANAGER, language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: "/shifts" });
    await opened.page.getByTestId("shift-week").waitFor();
    await settled(opened.page);
    return opened;
  };
  /** @param {import("playwright-core").Page} page @param {RegExp} name */
  const openTab = async (page, name) => {
    await page.getByRole("tab", { name }).click();
    await settled(page);
  };

  try {
    await check("shifts: the manager's own week and month, with the checks of six long days", async () => {
      await reset();
      await closing(openShifts(), async ({ page, errors }) => {
        const tabs = await page.getByRole("tab").allInnerTexts();
        expectEqual(tabs.map((x) => x.trim()), ["My Shifts", "My Team", "All Departments", "Shift Templates"], "tabs");
        const blocks = page.getByTestId("shift-week").locator("[data-shift]").filter({ hasText: "Long day" });
        await untilEqual(() => blocks.count(), 6, "long days this week");
        // Ten hours without a break, six days running at 60 hours: every block warns.
        expectEqual(await blocks.locator("[aria-label='!']").count(), 6, "warned blocks");
        await blocks.first().hover();
        const card = page.getByTestId("shift-hover-card");
        await card.waitFor();
        if (!/Long day/.test(await card.innerText()) || !/violations/.test(await card.innerText())) throw new Error(await card.innerText());
        await page.mouse.move(0, 0);
        // The sick day of Saturday clashes with that day's shift.
        expectEqual(await page.getByTestId("shift-week").getByTestId("leave-conflict").count(), 1, "conflicts");
        await page.getByRole("button", { name: "Month", exact: true }).click();
        await page.getByTestId("shift-month").waitFor();
        await page.screenshot({ path: join(shotDir, "shifts-month-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shifts: the team and company tables by week, month and day, the scope picker and a balance past the first page", async () => {
      await reset();
      await closing(openShifts(), async ({ page, errors }) => {
        await openTab(page, /My Team/);
        const table = page.getByTestId("scope-table-my-team");
        await table.locator("[data-employee='emp-member']").first().waitFor();
        // Georgi's annual balance stands past the first hundred records: 20 days, 23 used.
        const badge = table.locator("[data-employee='emp-manager']").getByTestId("annual-leave");
        expectEqual((await badge.innerText()).trim(), "0d", "annual badge");
        // Ana's night shift runs on as a continuation into Thursday.
        if ((await table.locator("[data-shift$='_cont']").count()) < 1) throw new Error("no continuation bar");
        await table.getByRole("button", { name: "Month", exact: true }).click();
        await table.locator("[data-employee='emp-member']").first().waitFor();
        await table.getByRole("button", { name: "Day", exact: true }).click();
        await table.getByText("Employee", { exact: true }).waitFor();

        await openTab(page, /All Departments|All Teams/);
        const all = page.getByTestId("scope-table-all-departments");
        await all.locator("[data-employee='emp-owner']").first().waitFor();
        await all.getByTestId("scope-picker").click();
        const panel = page.getByTestId("scope-panel");
        await panel.getByRole("textbox").fill("prod");
        await panel.getByRole("option", { name: "Product" }).click();
        await untilEqual(() => all.locator("[data-employee='emp-owner']").count(), 0, "owner's row once Product is chosen");
        await all.locator("[data-employee='emp-member']").first().waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shifts: the day dialog removes a shift after asking", async () => {
      await reset();
      await closing(openShifts(), async ({ page, errors }) => {
        await openTab(page, /My Team/);
        const table = page.getByTestId("scope-table-my-team");
        const before = (await collection("assigned-shifts")).length;
        const cell = table.locator("[data-cell^='emp-secure|']").filter({ has: page.locator("[data-shift]") }).first();
        await cell.click();
        const dialog = page.getByRole("dialog").filter({ hasText: "Late" });
        await dialog.waitFor();
        const block = dialog.locator("[data-shift]").first();
        await block.hover();
        await block.getByRole("button", { name: "Remove shift" }).click();
        await page.getByRole("button", { name: "Delete", exact: true }).last().click();
        await untilEqual(async () => (await collection("assigned-shifts")).length, before - 1, "shifts after the removal");
        const deletes = (await requestsTo(double.url)).filter((r) => r.method === "DELETE" && r.path.includes("/assigned-shifts/"));
        expectEqual(deletes.length, 1, "one DELETE");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shifts: a team member sees only the own plan and no planning controls", async () => {
      await reset();
      await closing(openShifts({ email: MEMBER }), async ({ page, errors }) => {
        const tabs = await page.getByRole("tab").allInnerTexts();
        expectEqual(tabs.map((x) => x.trim()), ["My Shifts", "My Team"], "tabs");
        await untilEqual(() => page.getByTestId("shift-week").locator("[data-shift]:not([data-shift$='_cont'])").count().then((n) => n >= 5), true, "own mornings");
        expectEqual(await page.getByRole("button", { name: "Assign Shifts" }).count(), 0, "assign button");
        await openTab(page, /My Team/);
        const table = page.getByTestId("scope-table-my-team");
        await table.locator("[data-employee='emp-secure']").first().waitFor();
        expectEqual(await table.locator("[data-cell^='emp-secure|'] [data-shift], [data-cell^='emp-manager|'] [data-shift]").count(), 0, "colleagues' shifts");
        const seen = (await requestsTo(double.url)).filter((r) => r.method === "GET" && r.path.endsWith("/leave-balances"));
        expectEqual(seen.every((r) => r.query.employee_id === "emp-member"), true, "balances asked for the member only");
        await page.screenshot({ path: join(shotDir, "shifts-member-team-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shifts: the readiness banner leads to the general settings and blocks assigning", async () => {
      await reset();
      const [settings] = await collection("company-settings");
      await replace("company-settings", [{ ...settings, standard_hours_per_week: 0 }]);
      await closing(openShifts(), async ({ page, errors }) => {
        const banner = page.getByRole("status").filter({ hasText: "Finish shifts setup" });
        await banner.waitFor();
        const header = page.locator("header").filter({ has: page.getByRole("heading", { level: 1 }) });
        const assign = header.getByRole("button", { name: "Assign Shifts", exact: true });
        if (await assign.isVisible()) expectEqual(await assign.isDisabled(), true, "assign disabled");
        await page.screenshot({ path: join(shotDir, "shifts-not-ready-en.png") });
        await banner.getByRole("button", { name: "Open General settings" }).click();
        await untilEqual(() => page.evaluate(() => location.pathname === "/organization" && new URLSearchParams(location.search).get("sub") === "general" && new URLSearchParams(location.search).get("tab") === "settings"), true, "address");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shifts: the team tab exports its shifts of the week", async () => {
      await reset();
      await closing(openShifts(), async ({ page, errors }) => {
        await openTab(page, /My Team/);
        await page.getByTestId("scope-table-my-team").locator("[data-employee='emp-member']").first().waitFor();
        await catchSaves(page);
        await headerAction(page, "Export");
        const dialog = page.getByRole("dialog", { name: "Export team shifts" });
        await dialog.getByRole("button", { name: "Export CSV" }).click();
        const file = await savedText(page);
        expectEqual(file.name, "team-shifts.csv", "file name");
        const [head, ...rows] = file.text.replace(/^\uFEFF/, "").trim().split(/\r?\n/);
        expectEqual(head, "Name,Shift template,Date,Start time,End time,Status,Hours", "header");
        if (!rows.some((r) => r.startsWith("Ana Petrova,Night,"))) throw new Error(`rows: ${rows.join(" | ")}`);
        if (rows.some((r) => r.includes("(cont.)"))) throw new Error("a continuation was exported");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shifts: both languages at both window sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const [size, viewport] of /** @type {const} */ ([["1280", { width: 1280, height: 800 }], ["1100", { width: 1100, height: 680 }]])) {
          await closing(openShifts({ language, viewport }), async ({ page, errors }) => {
            await page.screenshot({ path: join(shotDir, `shifts-week-${language}-${size}.png`) });
            await openTab(page, language === "bg" ? /Моят екип/ : /My Team/);
            await page.getByTestId("scope-table-my-team").locator("[data-employee='emp-member']").first().waitFor();
            await page.screenshot({ path: join(shotDir, `shifts-team-${language}-${size}.png`) });
            await openTab(page, language === "bg" ? /Шаблони/ : /Shift Templates/);
            await page.getByTestId("shift-templates").waitFor();
            await page.screenshot({ path: join(shotDir, `shifts-templates-${language}-${size}.png`) });
            expectEqual(errors, [], `page errors ${language} ${size}`);
          });
        }
      }
    });
  } finally {
    await close();
  }
}
