// Browser checks of assigning shifts and of time off on the shifts page,
// against the service double: a bulk assignment of two people on three days
// that trims their approved leave only after the shifts are made; a refused
// assignment that keeps the leave and the dialog's choices; approved time
// off recorded by a manager, which takes the covered shifts off the plan;
// a pending request approved from the panel, which does the same; a team
// member's own request, which stays pending and removes nothing. Each change
// is heard as `shifts-changed` in the page. Screenshots land in
// build/e2e/shift-assign-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, localDateIn, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { headerAction } from "./header-actions.mjs";
import { withShiftsFloor } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";

/** @typedef {import("playwright-core").Page} Page @typedef {import("playwright-core").Locator} Locator */

// Counts the window event in the page, through the bridge the check page hands over.
/** @param {Page} page */
async function spyOnShiftsChanged(page) {
  await page.evaluate(async () => {
    const w = /** @type {any} */ (window);
    w.__shiftsChanged = 0;
    await w.__corvaneBrowserCheck.bridge.listen("shifts-changed", () => {
      w.__shiftsChanged += 1;
    });
  });
  return () => page.evaluate(() => /** @type {any} */ (window).__shiftsChanged);
}

/** @param {Locator} dialog @param {string} day */
async function pickDay(dialog, day) {
  for (let step = 0; step < 3; step += 1) {
    const cell = dialog.locator(`[data-day='${day}']`);
    if ((await cell.count()) > 0) return cell.click();
    await dialog.getByRole("button", { name: /Next|Следващ/ }).first().click();
  }
  throw new Error(`day ${day} not reached`);
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runShiftAssignChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "shift-assign-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withShiftsFloor } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace, clearRequests } = doubleControls(double.url);
  /** @param {string} name @param {unknown[]} rows */
  const add = async (name, rows) => replace(name, [...(await collection(name)), ...rows]);
  const changes = async () => (await requestsTo(double.url)).filter((r) => r.method !== "GET" && /\/(assigned-shifts|time-off-requests)/.test(r.path));

  const [d13, d14, d15, d16, d17] = [13, 14, 15, 16, 17].map(localDateIn);
  // Ana's approved leave of four days, two of them chosen; Nikola's one day, chosen.
  const leaveScenario = async () => {
    await add("time-off-requests", [
      { _id: "leave-ana-four", employee_id: "emp-member", leave_type_code: "ANNUAL", leave_type_name: "Annual leave", request_type: "vacation", requested_dates: [d13, d14, d15, d17], status: "approved" },
      { _id: "leave-nikola-one", employee_id: "emp-secure", leave_type_code: "ANNUAL", leave_type_name: "Annual leave", request_type: "vacation", requested_dates: [d16], status: "approved" },
    ]);
  };

  /** @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options] */
  const openShifts = async ({ email = MANAGER, language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: "/shifts" });
    await opened.page.getByTestId("shift-week").waitFor();
    await settled(opened.page);
    return { ...opened, heard: await spyOnShiftsChanged(opened.page) };
  };
  /** @param {Page} page */
  const chooseTwoByThree = async (page) => {
    await headerAction(page, "Assign Shifts");
    const dialog = page.getByRole("dialog", { name: "Assign Shifts" });
    await dialog.getByTestId("assign-shifts-dialog").waitFor();
    await dialog.locator("label").filter({ hasText: "Ana Petrova" }).getByRole("checkbox").check();
    await dialog.locator("label").filter({ hasText: "Nikola Dimitrov" }).getByRole("checkbox").check();
    for (const day of [d14, d15, d16]) await pickDay(dialog, day);
    await dialog.getByTestId("leave-conflict-note").waitFor();
    const note = await dialog.getByTestId("leave-conflict-note").innerText();
    if (!note.includes(`Ana Petrova has approved leave on ${d14}, ${d15}`) || !note.includes(`Nikola Dimitrov has approved leave on ${d16}`)) throw new Error(note);
    if (!(await dialog.getByRole("button", { name: "Assign (2 x 3)" }).isDisabled())) throw new Error("assign enabled before the conflict is acknowledged");
    await dialog.getByRole("checkbox", { name: "I understand this creates a scheduling conflict" }).check();
    return dialog;
  };

  try {
    await check("shift-assign: two people on three days, leave trimmed after the shifts are made", async () => {
      await reset();
      await leaveScenario();
      await closing(openShifts(), async ({ page, errors, heard }) => {
        const dialog = await chooseTwoByThree(page);
        const assign = dialog.getByRole("button", { name: "Assign (2 x 3)" });
        await page.screenshot({ path: join(shotDir, "shift-assign-dialog-en-1280.png") });
        await clearRequests();
        await assign.click();
        await page.getByText("Assigned 6 shifts, 3 leave days removed").waitFor();
        await untilEqual(() => dialog.count(), 0, "dialog closed");
        const sent = await changes();
        expectEqual(sent.map((r) => `${r.method} ${r.path}`), ["POST /assigned-shifts/bulk", "PATCH /time-off-requests/leave-ana-four", "DELETE /time-off-requests/leave-nikola-one"], "requests in order");
        const [bulk, trim] = sent;
        expectEqual({ ...bulk?.body, templateId: typeof bulk?.body.templateId }, { employeeIds: ["emp-member", "emp-secure"], templateId: "string", dates: [d14, d15, d16], replaceExisting: false }, "bulk body");
        expectEqual(trim?.body, { requested_dates: [d13, d17] }, "trimmed days");
        expectEqual((await collection("assigned-shifts")).filter((s) => [d14, d15, d16].includes(s.date)).length, 6, "shifts made");
        await untilEqual(heard, 1, "shifts-changed heard");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift-assign: a refused assignment keeps the leave and the dialog's choices", async () => {
      await reset();
      await leaveScenario();
      await replace("request-faults", [{ method: "POST", path: "/assigned-shifts/bulk", message: "down" }]);
      await closing(openShifts(), async ({ page, errors, heard }) => {
        const dialog = await chooseTwoByThree(page);
        await clearRequests();
        await dialog.getByRole("button", { name: "Assign (2 x 3)" }).click();
        await page.getByText("Failed to assign shifts").waitFor();
        expectEqual(await dialog.getByRole("button", { name: "Assign (2 x 3)" }).isEnabled(), true, "choices kept");
        expectEqual((await changes()).map((r) => `${r.method} ${r.path}`), ["POST /assigned-shifts/bulk"], "no leave change");
        const leave = await collection("time-off-requests");
        expectEqual(leave.find((r) => r._id === "leave-ana-four")?.requested_dates, [d13, d14, d15, d17], "Ana's leave");
        expectEqual(leave.some((r) => r._id === "leave-nikola-one"), true, "Nikola's leave");
        expectEqual(await heard(), 0, "no shifts-changed");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift-assign: a manager records approved time off and the covered shifts go", async () => {
      await reset();
      const shiftsOf = async () => (await collection("assigned-shifts")).filter((s) => s.employeeId === "emp-member" && [d14, d15].includes(s.date));
      await add("assigned-shifts", [d14, d15].map((date, i) => ({ _id: `covered-${i}`, employeeId: "emp-member", templateId: { $oid: "7a01".padStart(24, "0") }, date, status: "scheduled" })));
      await closing(openShifts(), async ({ page, errors, heard }) => {
        await headerAction(page, "Request Time Off");
        const dialog = page.getByRole("dialog", { name: "Request Time Off" });
        await dialog.getByTestId("time-off-dialog").waitFor();
        await dialog.getByRole("button", { name: "Employee", exact: true }).click();
        await page.getByRole("option", { name: /Ana Petrova/ }).click();
        await dialog.getByTestId("leave-type-choice").click();
        await page.getByRole("option", { name: /Annual leave/ }).click();
        for (const day of [d14, d15, d16]) await pickDay(dialog, day);
        await dialog.getByTestId("time-off-summary").waitFor();
        await page.screenshot({ path: join(shotDir, "shift-assign-time-off-en-1280.png") });
        await clearRequests();
        await dialog.getByRole("button", { name: "Approve & Record" }).click();
        await page.getByText("Time off approved and recorded (2 shifts removed)").waitFor();
        const sent = await changes();
        expectEqual(sent.map((r) => `${r.method} ${r.path}`), ["POST /time-off-requests", "DELETE /assigned-shifts/covered-0", "DELETE /assigned-shifts/covered-1"], "filed first, then the shifts removed");
        const { approval_date: when, ...body } = sent[0]?.body ?? {};
        expectEqual(body, { employee_id: "emp-member", requested_dates: [d14, d15, d16], request_type: "other", leave_type_code: "ANNUAL", leave_type_name: "Annual leave", status: "approved", approved_by: "emp-manager" }, "request body");
        expectEqual(typeof when, "string", "approval date");
        expectEqual((await shiftsOf()).length, 0, "covered shifts");
        await untilEqual(heard, 1, "shifts-changed heard");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift-assign: approving a pending request from the panel removes its shifts; the manager's own is not offered", async () => {
      await reset();
      await add("assigned-shifts", [{ _id: "pending-covered", employeeId: "emp-member", templateId: { $oid: "7a01".padStart(24, "0") }, date: d15, status: "scheduled" }]);
      await add("time-off-requests", [
        { _id: "pending-ana", employee_id: "emp-member", leave_type_code: "ANNUAL", leave_type_name: "Annual leave", requested_dates: [d15, d14], reason: "Family trip", status: "pending" },
        { _id: "pending-own", employee_id: "emp-manager", leave_type_code: "ANNUAL", leave_type_name: "Annual leave", requested_dates: [d16], status: "pending" },
      ]);
      await closing(openShifts(), async ({ page, errors, heard }) => {
        const panel = page.getByTestId("pending-time-off");
        const row = panel.locator("[data-request='pending-ana']");
        await row.waitFor();
        expectEqual(await panel.locator("[data-request='pending-own']").count(), 0, "own request offered");
        if (!(await row.innerText()).includes(`${d14} – ${d15} · 2 day(s)`)) throw new Error(await row.innerText());
        await page.screenshot({ path: join(shotDir, "shift-assign-pending-en-1280.png") });
        await clearRequests();
        await row.getByRole("button", { name: "Approve" }).click();
        await page.getByText("Time-off request approved (1 shift removed)").waitFor();
        const sent = await changes();
        expectEqual(sent.map((r) => `${r.method} ${r.path}`), ["PATCH /time-off-requests/pending-ana", "DELETE /assigned-shifts/pending-covered"], "approved, then the shift removed");
        expectEqual(sent[0]?.body.status, "approved", "decision");
        await untilEqual(() => row.count(), 0, "row left the panel");
        await untilEqual(heard, 1, "shifts-changed heard");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift-assign: a team member's own request stays pending and removes nothing", async () => {
      await reset();
      await add("assigned-shifts", [{ _id: "member-covered", employeeId: "emp-member", templateId: { $oid: "7a01".padStart(24, "0") }, date: d14, status: "scheduled" }]);
      await closing(openShifts({ email: MEMBER }), async ({ page, errors }) => {
        expectEqual(await page.getByTestId("pending-time-off").count(), 0, "pending panel");
        await headerAction(page, "Request Time Off");
        const dialog = page.getByRole("dialog", { name: "Request Time Off" });
        await dialog.getByText("For:").waitFor();
        expectEqual(await dialog.getByText("Auto-approve").count(), 0, "auto-approve offered");
        await dialog.getByTestId("leave-type-choice").click();
        await page.getByRole("option", { name: /Sick leave/ }).click();
        await pickDay(dialog, d14);
        await clearRequests();
        await dialog.getByRole("button", { name: "Submit Request" }).click();
        await page.getByText("Time off request created").waitFor();
        const sent = await changes();
        expectEqual(sent.map((r) => `${r.method} ${r.path}`), ["POST /time-off-requests"], "only the request");
        expectEqual([sent[0]?.body.status, sent[0]?.body.approved_by], ["pending", undefined], "pending body");
        expectEqual((await collection("assigned-shifts")).some((s) => s._id === "member-covered"), true, "shift kept");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift-assign: the dialogs in both languages at both window sizes", async () => {
      await reset();
      await leaveScenario();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const [size, viewport] of /** @type {const} */ ([["1280", { width: 1280, height: 800 }], ["1100", { width: 1100, height: 680 }]])) {
          await closing(openShifts({ language, viewport }), async ({ page, errors }) => {
            await headerAction(page, language === "bg" ? "Назначи смени" : "Assign Shifts");
            const dialog = page.getByTestId("assign-shifts-dialog");
            await dialog.waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `shift-assign-dialog-top-${language}-${size}.png`) });
            await dialog.locator("label").filter({ hasText: "Ana Petrova" }).getByRole("checkbox").check();
            for (const day of [d14, d15]) await pickDay(dialog, day);
            await settled(page);
            await page.screenshot({ path: join(shotDir, `shift-assign-dialog-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await headerAction(page, language === "bg" ? "Заяви отпуск" : "Request Time Off");
            await page.getByTestId("time-off-dialog").waitFor();
            await pickDay(page.getByTestId("time-off-dialog"), d14);
            await settled(page);
            await page.screenshot({ path: join(shotDir, `shift-assign-time-off-${language}-${size}.png`) });
            expectEqual(errors, [], `page errors ${language} ${size}`);
          });
        }
      }
    });
  } finally {
    await close();
  }
}
