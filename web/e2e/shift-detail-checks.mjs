// Browser checks of a shift's detail and the statistics against the service
// double: editing a shift's status sends that field alone and tells the
// other windows, saving with nothing changed sends nothing but still tells
// them, deleting asks once inline; the statistics of a month and of a
// quarter, which adds up the tracked hours of its three months; the leave
// statistics of an employee without a year record, made once and not again
// on reopening, and not at all when the service has one the page's list
// lacks. Screenshots land in build/e2e/shift-detail-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { headerAction } from "./header-actions.mjs";
import { withShiftChanges } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const MANAGER = "georgi@larkspur.example";
// The manager's long days of this week: Monday (completed, with notes) to Saturday.
const MONDAY = "7b008".padStart(24, "0");
const WEDNESDAY = "7b010".padStart(24, "0");
const THURSDAY = "7b011".padStart(24, "0");

// Counts `shifts-changed` on the window channel from another sender's side,
// as the timer window hears it.
/** @param {import("playwright-core").Page} page */
const spyOnShiftsChanged = (page) =>
  page.evaluate(() => {
    const w = /** @type {any} */ (window);
    w.__shiftsChanged = 0;
    const channel = new BroadcastChannel("corvane-bridge");
    channel.onmessage = (e) => {
      if (e.data?.event === "shifts-changed") w.__shiftsChanged += 1;
    };
  });
/** @param {import("playwright-core").Page} page */
const shiftsChangedCount = (page) => page.evaluate(() => /** @type {any} */ (window).__shiftsChanged);

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runShiftDetailChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "shift-detail-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withShiftChanges } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);
  /** @param {string} method @param {string} path */
  const sent = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && r.path.endsWith(path));

  /** @param {{ language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options] */
  const openShifts = async ({ language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email: MANAGER, language, viewport, path: "/shifts" });
    await opened.page.getByTestId("shift-week").locator(`[data-shift='${MONDAY}']`).waitFor();
    await settled(opened.page);
    return opened;
  };
  /** @param {import("playwright-core").Page} page @param {string} id */
  const openShift = async (page, id) => {
    await page.getByTestId("shift-week").locator(`[data-shift='${id}']`).click();
    const dialog = page.getByRole("dialog").filter({ has: page.getByTestId(/shift-detail-(view|form)/) });
    await dialog.waitFor();
    return dialog;
  };

  try {
    await check("shift-detail: an edited status is sent alone; a save without changes sends nothing and still tells the other windows", async () => {
      await reset();
      await closing(openShifts(), async ({ page, errors }) => {
        await spyOnShiftsChanged(page);
        const dialog = await openShift(page, WEDNESDAY);
        await dialog.getByRole("button", { name: "Edit shift" }).click();
        await dialog.getByLabel("Status").click();
        await page.getByRole("option", { name: "No Show" }).click();
        await dialog.getByRole("button", { name: "Save", exact: true }).click();
        await untilEqual(async () => (await sent("PATCH", `/assigned-shifts/${WEDNESDAY}`)).length, 1, "PATCH requests");
        expectEqual((await sent("PATCH", `/assigned-shifts/${WEDNESDAY}`))[0].body, { status: "no-show" }, "update body");
        // The dialog stays open and shows the shift as stored.
        await dialog.getByTestId("shift-detail-view").getByText("No Show").waitFor();
        const stored = (await collection("assigned-shifts")).find((s) => s._id?.$oid === WEDNESDAY);
        expectEqual(stored?.status, "no-show", "stored status");

        await untilEqual(() => shiftsChangedCount(page).then((n) => n >= 1), true, "shifts-changed after the update");
        const heard = await shiftsChangedCount(page);
        await dialog.getByRole("button", { name: "Edit shift" }).click();
        await dialog.getByRole("button", { name: "Save", exact: true }).click();
        await untilEqual(() => shiftsChangedCount(page), heard + 1, "shifts-changed after a save without changes");
        expectEqual((await sent("PATCH", `/assigned-shifts/${WEDNESDAY}`)).length, 1, "no second PATCH");
        await dialog.getByTestId("shift-detail-view").waitFor();
        await page.keyboard.press("Escape");
        await dialog.waitFor({ state: "detached" });

        const monday = await openShift(page, MONDAY);
        await monday.getByText("Keys handed to Ana.").waitFor();
        await page.screenshot({ path: join(shotDir, "shift-detail-view-en.png") });
        await monday.getByRole("button", { name: "Edit shift" }).click();
        await monday.getByRole("button", { name: "Add Break" }).click();
        await monday.getByTestId("edited-net-hours").filter({ hasText: "9h 45m" }).waitFor();
        await page.screenshot({ path: join(shotDir, "shift-detail-edit-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift-detail: deleting asks once inline and closes before the request ends", async () => {
      await reset();
      await closing(openShifts(), async ({ page, errors }) => {
        const before = (await collection("assigned-shifts")).length;
        const dialog = await openShift(page, THURSDAY);
        await dialog.getByRole("button", { name: "Delete", exact: true }).click();
        const confirm = dialog.getByRole("group", { name: "Confirm delete?" });
        await confirm.getByRole("button", { name: "Delete", exact: true }).click();
        await dialog.waitFor({ state: "detached" });
        await untilEqual(async () => (await collection("assigned-shifts")).length, before - 1, "shifts after the deletion");
        expectEqual((await sent("DELETE", `/assigned-shifts/${THURSDAY}`)).length, 1, "one DELETE");
        await untilEqual(() => page.getByTestId("shift-week").locator(`[data-shift='${THURSDAY}']`).count(), 0, "the block gone");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift-detail: statistics of a month and of a quarter, whose tracked hours add up its three months", async () => {
      await reset();
      await closing(openShifts(), async ({ page, errors }) => {
        await headerAction(page, "Statistics");
        const stats = page.getByTestId("shift-statistics");
        await stats.waitFor();
        await stats.getByRole("radio", { name: "Month" }).click();
        // Two, three and four hours in the quarter's months: this month holds one of them.
        const month = new Date().getMonth() % 3;
        const tracked = stats.getByTestId("stat-tracked").locator("[data-value]");
        await untilEqual(() => tracked.innerText(), `${[2, 3, 4][month]}h`, "this month's tracked hours");
        const monthly = (await sent("GET", "/time-entries/performance-summary")).filter((r) => r.query.period === "month");
        expectEqual(monthly.length >= 1 && monthly.every((r) => r.query.user_id === "emp-manager"), true, "the month asked for the manager");

        await stats.getByRole("radio", { name: "Quarter" }).click();
        await untilEqual(() => tracked.innerText(), "9h", "the quarter's tracked hours");
        const quarter = Math.floor(new Date().getMonth() / 3);
        expectEqual(await stats.getByTestId("statistics-period-label").innerText(), `Q${quarter + 1} ${new Date().getFullYear()}`, "quarter label");
        const firsts = [0, 1, 2].map((i) => `${new Date().getFullYear()}-${String(quarter * 3 + i + 1).padStart(2, "0")}-01`);
        const asked = (await sent("GET", "/time-entries/performance-summary")).map((r) => r.query.date);
        expectEqual(firsts.every((d) => asked.includes(d)), true, "each month of the quarter asked for");
        await page.screenshot({ path: join(shotDir, "shift-detail-statistics-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift-detail: leave statistics make a missing year record once, and none when the service already has it", async () => {
      await reset();
      const year = new Date().getFullYear();
      await replace("leave-balances", (await collection("leave-balances")).filter((b) => b.employee_id !== "emp-manager"));
      const { context, page, errors } = await openShifts();
      try {
        const openLeave = async () => {
          await headerAction(page, "Leave Balances");
          const dialog = page.getByTestId("leave-statistics");
          await dialog.getByTestId("leave-card").first().waitFor();
          return dialog;
        };
        let dialog = await openLeave();
        const cards = dialog.getByTestId("leave-card");
        expectEqual(await cards.evaluateAll((all) => all.map((c) => c.getAttribute("data-code"))), ["ANNUAL", "STUDY"], "cards in order");
        const posts = await sent("POST", "/leave-balances");
        expectEqual(posts.length, 1, "one POST");
        expectEqual(posts[0].body.balances.map((/** @type {any} */ b) => [b.leave_type_code, b.total_days]), [["ANNUAL", 20], ["STUDY", 5]], "new record");
        const lookups = (await sent("GET", "/leave-balances")).filter((r) => r.query.employee_id === "emp-manager" && String(r.query.year) === String(year));
        expectEqual(lookups.length >= 1, true, "the record looked up first");
        // The manager's sick Saturday counts 1 of 0 days, an approved chip.
        await dialog.getByTestId("approved-leave-days").getByText(/Sick leave/).waitFor();
        await page.screenshot({ path: join(shotDir, "shift-detail-leave-en.png") });
        await page.getByRole("dialog").getByRole("button", { name: "Close" }).first().click();
        await dialog.waitFor({ state: "detached" });
        dialog = await openLeave();
        await settled(page);
        expectEqual((await sent("POST", "/leave-balances")).length, 1, "no POST on reopening");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }

      // The service holds the record while the page's list, read before, does not.
      await reset();
      const held = (await collection("leave-balances")).filter((b) => b.employee_id === "emp-manager");
      await replace("leave-balances", (await collection("leave-balances")).filter((b) => b.employee_id !== "emp-manager"));
      await closing(openShifts(), async (again) => {
        await replace("leave-balances", [...(await collection("leave-balances")), ...held]);
        await headerAction(again.page, "Leave Balances");
        await again.page.getByTestId("leave-statistics").getByTestId("leave-card").first().waitFor();
        expectEqual((await sent("POST", "/leave-balances")).length, 0, "no POST when the service has the record");
        expectEqual(again.errors, [], "page errors");
      });
    });

    await check("shift-detail: the detail and the statistics in both languages at both window sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const [size, viewport] of /** @type {const} */ ([["1280", { width: 1280, height: 800 }], ["1100", { width: 1100, height: 680 }]])) {
          await closing(openShifts({ language, viewport }), async ({ page, errors }) => {
            await openShift(page, MONDAY);
            await page.screenshot({ path: join(shotDir, `shift-detail-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await headerAction(page, language === "bg" ? "Статистика" : "Statistics");
            await page.getByTestId("shift-statistics").getByTestId("team-overview").waitFor();
            await page.screenshot({ path: join(shotDir, `shift-detail-statistics-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await headerAction(page, language === "bg" ? "Салда на отпуските" : "Leave Balances");
            await page.getByTestId("leave-statistics").getByTestId("leave-card").first().waitFor();
            await page.screenshot({ path: join(shotDir, `shift-detail-leave-${language}-${size}.png`) });
            expectEqual(errors, [], `page errors ${language} ${size}`);
          });
        }
      }
    });
  } finally {
    await close();
  }
}
