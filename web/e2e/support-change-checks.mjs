// Browser checks of change requests on the service double's support desk
// company, which holds a change in every status: a new change is refused
// untouched (its failing sections open) and then created with the body the
// service expects; a draft missing a plan lists it instead of submitting,
// and a full one is submitted; a change is approved on the client's behalf,
// scheduled, started and completed, each with its exact body; a final
// change offers no move; the tab, the detail and the workflow guide in both
// languages at two window sizes. Screenshots land in build/e2e/support-change-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { apiAs, doubleControls } from "./dashboard-session.mjs";
import { requestBodies, startSupportDesk, supportPageOpener } from "./support-desk.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";

/** @param {import("./groups.mjs").GroupRun} run */
export async function runSupportChangeChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startSupportDesk({ webDir, freePort, dir: "support-change-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset } = doubleControls(double.url);
  const { bodiesTo, sentTo } = requestBodies(double.url);

  const openSupport = supportPageOpener(browser, { pageUrl, email: OWNER, path: "/support?tab=changes" });
  /** @param {import("playwright-core").Page} page @param {string} title */
  const detail = (page, title) => page.getByRole("dialog", { name: title });
  /** @param {import("playwright-core").Locator} modal */
  const actionsOf = (modal) => modal.locator("[data-action]").evaluateAll((b) => b.map((x) => x.getAttribute("data-action")));
  /** A lifecycle move on one change: its body after the decision time is checked to be a fresh instant. */
  const instant = (/** @type {unknown} */ text) => typeof text === "string" && Math.abs(Date.parse(text) - Date.now()) < 120000;

  try {
    await check("support-change: an untouched form is refused and opens its failing sections; a filled one creates one change", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await page.locator("[data-change]").first().waitFor();
        await page.locator('[data-action="new-change"]').click();
        const dialog = page.getByRole("dialog", { name: "New Change Request" });
        await dialog.getByRole("button", { name: "Create Change Request" }).click();
        await dialog.getByText("Title must be at least 3 characters").waitFor();
        expectEqual(await dialog.locator("[data-error-for]").evaluateAll((e) => e.map((x) => x.getAttribute("data-error-for"))), ["cr-title", "cr-description", "cr-justification", "cr-start-date", "cr-end-date", "cr-duration", "cr-impl-plan", "cr-rollback-plan", "cr-test-plan"], "the failing fields");
        expectEqual(await dialog.locator("[data-section] [aria-controls]").evaluateAll((b) => b.map((x) => x.getAttribute("aria-expanded"))), ["true", "false", "false", "true", "false"], "Basic Information and Planning open");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-change-form-refused-en.png") });

        await dialog.locator("#cr-title").fill("Rotate the Wi-Fi keys");
        await dialog.locator("#cr-description").fill("New keys for the shop floor Wi-Fi.");
        await dialog.locator("#cr-justification").fill("Staff turnover");
        await dialog.locator("#cr-start-date").click();
        const today = String(new Date().getDate());
        await page.getByRole("gridcell", { name: today, exact: true }).first().click();
        await dialog.locator("#cr-end-date").click();
        await page.getByRole("gridcell", { name: today, exact: true }).first().click();
        await dialog.getByText("Max 24h based on selected dates").waitFor();
        await dialog.locator("#cr-duration").fill("25");
        await dialog.locator("#cr-impl-plan").fill("Change the keys on the controller");
        await dialog.locator("#cr-rollback-plan").fill("Restore the old keys");
        await dialog.locator("#cr-test-plan").fill("Join with a phone");
        await dialog.getByRole("button", { name: "Create Change Request" }).click();
        await dialog.getByText("Estimated duration can't exceed 24h for the selected dates.").waitFor();
        await dialog.locator("#cr-duration").fill("1.5");
        await dialog.getByRole("button", { name: "Client & Project" }).click();
        await dialog.locator("#cr-affected-services").fill(" wifi , ,controller ");
        await dialog.getByRole("button", { name: "Create Change Request" }).click();
        await dialog.waitFor({ state: "detached" });
        const day = await page.evaluate(() => {
          const d = new Date();
          return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
        });
        expectEqual(
          await bodiesTo("POST", "/change-requests"),
          [
            {
              title: "Rotate the Wi-Fi keys",
              description: "New keys for the shop floor Wi-Fi.",
              justification: "Staff turnover",
              type: "standard",
              category: "software",
              risk_level: "low",
              implementation_plan: "Change the keys on the controller",
              rollback_plan: "Restore the old keys",
              test_plan: "Join with a phone",
              planned_start_date: day,
              planned_end_date: day,
              estimated_duration_minutes: 90,
              affected_services: ["wifi", "controller"],
              tags: [],
              requested_by_id: "emp-owner",
              requested_by_name: "Elena Marinova",
            },
          ],
          "one create with its body",
        );
        await page.getByText("11 change requests").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-change: a draft missing a plan lists it; a full draft is submitted", async () => {
      await reset();
      await closing(openSupport({ path: "/support?change_request=chg-01" }), async ({ page, errors }) => {
        const missing = detail(page, "Move backups to the new bucket");
        await missing.waitFor();
        expectEqual(await actionsOf(missing), ["warRoom", "submit", "reassign", "cancel"], "the moves of a draft");
        await missing.locator('[data-action="submit"]').filter({ hasText: "1" }).click();
        const list = missing.getByRole("region", { name: "Complete before submitting" });
        await list.getByText("Rollback Plan").waitFor();
        await list.getByRole("button", { name: "Got it" }).click();
        await page.keyboard.press("Escape");
        await missing.waitFor({ state: "detached" });

        await page.locator('[data-change="CHG-2002"]').click();
        const full = detail(page, "Rotate payment keys");
        await full.locator('[data-action="submit"]').click();
        await full.locator('[data-change-status="pending_approval"]').waitFor();
        await untilEqual(() => actionsOf(full), ["warRoom", "approve", "reject", "reassign"], "the moves awaiting approval, no cancel");
        expectEqual(await sentTo("PATCH", "/change-requests/chg-02", 1), [{ status: "pending_approval" }], "the submit body");
        expectEqual(await bodiesTo("PATCH", "/change-requests/chg-01"), [], "nothing saved for the incomplete draft");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-change: approve on the client's behalf, schedule, start and complete, each with its body", async () => {
      await reset();
      await closing(openSupport({ path: "/support?change_request=chg-03" }), async ({ page, errors }) => {
        const modal = detail(page, "Upgrade the order database");
        await modal.locator('[data-action="approve"]').click();
        const approve = modal.getByRole("region", { name: "Approve Change Request" });
        await approve.getByText(/on behalf of Harbor Foods/).waitFor();
        await approve.getByRole("textbox").fill("Agreed by phone");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-change-approve-en.png") });
        await approve.getByRole("button", { name: "Approve" }).click();
        await modal.locator('[data-change-status="approved"]').waitFor();
        const [approved] = await sentTo("PATCH", "/change-requests/chg-03", 1);
        expectEqual(instant(approved?.approval?.decision_at), true, "the decision time is now");
        expectEqual(approved, { status: "approved", approval: { approver_id: "emp-owner", approver_name: "Elena Marinova", status: "approved", decision_at: approved?.approval?.decision_at, comments: "Agreed by phone" } }, "the approval body");

        await modal.locator('[data-action="schedule"]').click();
        await modal.locator('[data-change-status="scheduled"]').waitFor();
        await modal.locator('[data-action="start"]').click();
        await modal.locator('[data-change-status="in_progress"]').waitFor();
        await modal.locator("[data-implementation-timer]").waitFor();
        const [, scheduled, started] = await sentTo("PATCH", "/change-requests/chg-03", 3);
        expectEqual(scheduled, { status: "scheduled" }, "the schedule body");
        expectEqual(instant(started?.actual_start_date), true, "the start is now");
        expectEqual(started, { status: "in_progress", actual_start_date: started?.actual_start_date }, "the start body");

        await modal.locator('[data-action="complete"]').click();
        const complete = modal.getByRole("region", { name: "Complete Change Request" });
        await complete.getByRole("button", { name: "Complete" }).and(complete.locator("[disabled]")).waitFor();
        await complete.getByRole("button", { name: "Completion Code" }).click();
        await page.getByRole("option", { name: "Partial Implementation" }).click();
        await complete.locator("#cr-complete-hours").fill("1.25");
        await complete.getByRole("textbox", { name: "Implementation Notes" }).fill("Upgraded; reports follow tomorrow.");
        await complete.getByRole("button", { name: "Complete" }).click();
        await modal.locator('[data-change-status="completed"]').waitFor();
        const done = (await sentTo("PATCH", "/change-requests/chg-03", 4))[3];
        expectEqual(instant(done?.actual_end_date), true, "the end is now");
        expectEqual(done, { status: "completed", completion_code: "partial_implementation", implementation_notes: "Upgraded; reports follow tomorrow.", successful: true, actual_end_date: done?.actual_end_date, billable_hours: 1.25 }, "the completion body");
        await untilEqual(() => actionsOf(modal), [], "a completed change offers no move");
        await modal.getByRole("tab", { name: "Planning" }).click();
        await modal.locator("[data-change-result]").getByText("Partial Implementation").waitFor();
        await modal.getByRole("tab", { name: "Activity" }).click();
        await untilEqual(() => modal.locator("[data-action]").evaluateAll((r) => r.map((x) => x.getAttribute("data-action"))), ["created", "approved", "scheduled", "started", "completed"], "the timeline");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-change-completed-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-change: final changes offer no move, and the service refuses one", async () => {
      await reset();
      await closing(openSupport({ path: "/support?change_request=chg-10" }), async ({ page, errors }) => {
        const cancelled = detail(page, "Retire the old kiosk");
        await cancelled.locator('[data-change-status="cancelled"]').waitFor();
        expectEqual(await actionsOf(cancelled), [], "a cancelled change offers nothing");
        expectEqual(await cancelled.getByRole("button", { name: "Edit" }).count(), 0, "no section of Details is editable");
        await cancelled.getByRole("tab", { name: "Planning" }).click();
        expectEqual(await cancelled.locator("[data-section]").filter({ has: page.getByRole("button", { name: "Edit" }) }).evaluateAll((s) => s.map((x) => x.getAttribute("data-section"))), ["actual_execution"], "only Actual Execution stays editable");
        const api = await apiAs(double.url, OWNER);
        const refusal = await api("PATCH", "/change-requests/chg-08", { status: "in_progress" }).then(() => "moved", (e) => String(e.message));
        expectEqual(refusal, "PATCH /change-requests/chg-08 refused: 409", "a completed change may not move on");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-change: client texts stay text, and a note is sent trimmed with its visibility", async () => {
      await reset();
      await closing(openSupport({ path: "/support?change_request=chg-04" }), async ({ page, errors }) => {
        const modal = detail(page, "Add a CDN in front of images");
        await modal.getByText("Go ahead <b>tonight</b>").waitFor();
        expectEqual(await modal.locator("b").count(), 0, "markup in the client's comment stays text");
        await modal.getByRole("tab", { name: "Notes" }).click();
        await modal.getByText("No notes yet. Add a note below.").waitFor();
        await modal.getByRole("button", { name: "Client Visible" }).click();
        const composer = modal.getByRole("textbox", { name: "Notes" });
        await composer.fill("   ");
        expectEqual(await modal.getByRole("button", { name: "Send note" }).isDisabled(), true, "a note of blanks cannot be sent");
        await composer.fill("  CDN is live <i>now</i>  ");
        await composer.press("Control+Enter");
        await untilEqual(() => composer.inputValue(), "", "the composer empties");
        expectEqual(await sentTo("POST", "/change-requests/chg-04/comments", 1), [{ body: "CDN is live <i>now</i>", visibility: "client" }], "the note's body");
        await modal.locator("[data-note]").getByText("CDN is live <i>now</i>").waitFor();
        expectEqual(await modal.locator("[data-note]").getByText("Client Visible").count(), 1, "the note is marked for the client");
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
        await check(`support-change: the tab, a running change and the guide in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await closing(openSupport({ language, viewport }), async ({ page, errors }) => {
            await page.locator('[data-change="CHG-2007"]').waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `support-change-tab-${language}-${viewport.width}.png`) });
            await page.locator('[data-change="CHG-2007"]').click();
            await page.locator("[data-implementation-timer]").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `support-change-detail-${language}-${viewport.width}.png`) });
            await page.keyboard.press("Escape");
            await page.locator('[data-tour="support-change-filters"]').getByRole("button", { name: language === "en" ? "Workflow" : "Процес" }).click();
            await page.locator("[data-change-guide]").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `support-change-guide-${language}-${viewport.width}.png`) });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
