// Browser checks of one incident's detail and of reporting a new one, on the
// service double's support desk company: a deep link opens the incident,
// whose description, notes and activity are drawn as text; a note is added;
// a refused save puts the field back and shows the service's message; the
// incident is escalated, resolved and closed with the bodies the service
// expects, and Closed By names the employee; a war room is opened from it
// and the page goes to its tab; a new incident with impact and urgency gets
// its priority from the matrix. Screenshots land in build/e2e/support-incident-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls } from "./dashboard-session.mjs";
import { requestBodies, startSupportDesk, supportPageOpener } from "./support-desk.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const INCIDENT = "inc-014";

/** @param {import("./groups.mjs").GroupRun} run */
export async function runSupportIncidentChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startSupportDesk({ webDir, freePort, dir: "support-incident-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset } = doubleControls(double.url);
  const { bodiesTo, sentTo } = requestBodies(double.url);

  const openSupport = supportPageOpener(browser, { pageUrl, email: OWNER, path: "/support" });
  /** @param {import("playwright-core").Page} page @param {string} title */
  const detail = (page, title) => page.getByRole("dialog", { name: title });
  /** @param {import("playwright-core").Page} page @param {string} text */
  const toastWith = (page, text) => page.locator("[data-toast-type]").filter({ hasText: text }).first();

  try {
    await check("support-incident: a deep link opens the incident, whose texts are drawn as text, and a note is added", async () => {
      await reset();
      await closing(openSupport({ path: `/support?incident=${INCIDENT}` }), async ({ page, errors }) => {
        const modal = detail(page, "Wiki search returns nothing");
        await modal.waitFor();
        const description = modal.locator("[data-incident-description]");
        expectEqual((await description.textContent())?.split("\n").length, 3, "the description's three lines");
        expectEqual(await modal.locator("img").count(), 0, "markup in the description stays text");
        await untilEqual(() => modal.locator("[data-monitor]").evaluateAll((chips) => chips.map((c) => c.getAttribute("data-monitor"))), ["wiki-up", "drive-up"], "the linked monitors found");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-incident-details-en.png") });

        await modal.getByRole("tab", { name: "Notes" }).click();
        expectEqual(await modal.locator("[data-note]").evaluateAll((n) => n.map((e) => e.getAttribute("data-note"))), ["c-1", "c-2"], "notes oldest first");
        await modal.getByText("Still empty for me <b>now</b>.").waitFor();
        const composer = modal.getByRole("textbox", { name: "Write an internal note..." });
        await composer.fill("  Re-indexed.\nSearch works again.  ");
        await composer.press("Control+Enter");
        await untilEqual(() => composer.inputValue(), "", "the composer empties after the note is sent");
        expectEqual(await sentTo("POST", `/incidents/${INCIDENT}/comments`, 1), [{ body: "Re-indexed.\nSearch works again.", visibility: "internal", notify_email: false }], "the note's body");
        await untilEqual(() => modal.locator("[data-note]").count(), 3, "the new note after the refetch");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-incident-notes-en.png") });

        await modal.getByRole("tab", { name: "Activity" }).click();
        await untilEqual(() => modal.locator("[data-activity]").evaluateAll((e) => e.map((x) => x.getAttribute("data-activity"))), ["created", "assigned", "responded", "comment_added"], "the timeline, oldest first");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-incident-activity-en.png") });
        await page.keyboard.press("Escape");
        await modal.waitFor({ state: "detached" });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-incident: a refused save shows the service's message and the field returns to the stored value", async () => {
      await reset();
      await closing(openSupport({ path: `/support?incident=${INCIDENT}` }), async ({ page, errors }) => {
        const modal = detail(page, "Wiki search returns nothing");
        await modal.waitFor();
        const reporter = modal.locator("section").filter({ hasText: "Reporter" }).last();
        await reporter.hover();
        await reporter.getByRole("button", { name: "Edit" }).click();
        await modal.getByRole("textbox", { name: "Email" }).fill("not-an-address");
        await modal.getByRole("button", { name: "Save" }).click();
        await toastWith(page, "reporter_email must be an e-mail address").waitFor();
        await modal.getByText("mira@larkspur.example").waitFor();
        expectEqual(await modal.getByText("not-an-address").count(), 0, "the refused value is no longer shown");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-incident: escalate, resolve and close, each with its body; Closed By names the employee", async () => {
      await reset();
      await closing(openSupport({ path: `/support?incident=${INCIDENT}` }), async ({ page, errors }) => {
        const modal = detail(page, "Wiki search returns nothing");
        await modal.waitFor();
        expectEqual(await modal.locator("[data-action]").evaluateAll((b) => b.map((x) => x.getAttribute("data-action"))), ["warRoom", "assign", "escalate"], "the actions of an open incident");
        await modal.locator('[data-action="escalate"]').click();
        const panel = modal.getByRole("region", { name: "Escalate Incident" });
        await panel.getByText("Current level: 0 → Escalating to level 1").waitFor();
        await panel.getByRole("button", { name: "Escalate To" }).click();
        await page.getByRole("option", { name: /Georgi Ivanov/ }).click();
        await panel.getByRole("textbox", { name: "Reason" }).fill("Needs the platform team");
        await panel.getByRole("button", { name: "Escalate", exact: true }).click();
        await modal.locator("[data-escalated]").filter({ hasText: "Escalated · L1" }).waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-incident-escalated-en.png") });

        await modal.locator('[data-action="resolve"]').click();
        const resolvePanel = modal.getByRole("region", { name: "Resolve Incident" });
        await resolvePanel.getByRole("textbox", { name: "Resolution Notes" }).fill("Rebuilt the search index.");
        await resolvePanel.getByRole("button", { name: "Resolve" }).click();
        await modal.getByRole("tab", { name: "Resolution", selected: true }).waitFor();
        await modal.getByText("Solved", { exact: true }).waitFor();

        await modal.locator('[data-action="close"]').click();
        await modal.locator("[data-closed-by]").filter({ hasText: "Elena Marinova" }).waitFor();
        expectEqual(await modal.locator("[data-action]").evaluateAll((b) => b.map((x) => x.getAttribute("data-action"))), [], "a closed incident offers no actions");
        // Times are the device's: only their presence is compared, keys in any order.
        const sent = (await sentTo("PATCH", `/incidents/${INCIDENT}`, 3)).map((b) =>
          JSON.stringify(Object.entries({ ...b, resolved_at: typeof b.resolved_at, closed_at: typeof b.closed_at }).sort(([a], [z]) => a.localeCompare(z))),
        );
        expectEqual(
          sent,
          [
            { status: "escalated", escalated_to_id: "emp-manager", escalation_reason: "Needs the platform team", escalation_level: 1, resolved_at: "undefined", closed_at: "undefined" },
            { status: "resolved", resolution_code: "solved", resolution_notes: "Rebuilt the search index.", root_cause: "", resolved_at: "string", closed_at: "undefined" },
            { status: "closed", closed_by: "emp-owner", resolved_at: "undefined", closed_at: "string" },
          ].map((b) => JSON.stringify(Object.entries(b).sort(([a], [z]) => a.localeCompare(z)))),
          "the three lifecycle bodies",
        );
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-incident-closed-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-incident: opening a war room creates it and goes to the war rooms tab", async () => {
      await reset();
      await closing(openSupport({ path: `/support?incident=${INCIDENT}` }), async ({ page, errors }) => {
        const modal = detail(page, "Wiki search returns nothing");
        await modal.locator('[data-action="warRoom"]').filter({ hasText: "Open war room" }).click();
        await toastWith(page, "War room opened").waitFor();
        await page.getByRole("tab", { name: /War rooms/, selected: true }).waitFor().catch(async (error) => {
          await page.screenshot({ path: join(shotDir, "support-incident-war-room-failed.png") });
          throw new Error(`${error}; address ${await page.evaluate(() => location.search)}`);
        });
        // The room opens over its tab under the incident's title; the incident's own detail is gone.
        await modal.locator('[data-action="warRoom"]').waitFor({ state: "detached" });
        await page.getByRole("dialog", { name: "Wiki search returns nothing" }).getByText("WR-104").first().waitFor();
        expectEqual(await bodiesTo("POST", "/war-rooms"), [{ title: "Wiki search returns nothing", subject_type: "incident", subject_id: INCIDENT }], "the room's create body");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-incident: a new incident with impact and urgency gets its priority from the matrix", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await page.getByRole("button", { name: "New Incident" }).click();
        const dialog = page.getByRole("dialog", { name: "New Incident" });
        await dialog.getByRole("button", { name: "Create Incident" }).click();
        await dialog.getByText("Title must be at least 3 characters").waitFor();
        await dialog.getByRole("textbox", { name: "Title" }).fill("Card terminal offline");
        await dialog.getByRole("textbox", { name: "Description" }).fill("The terminal at the front desk shows no network.");
        await dialog.getByRole("button", { name: "Classification" }).click();
        await dialog.getByRole("button", { name: "Impact" }).click();
        await page.getByRole("option", { name: "Critical" }).click();
        await dialog.getByRole("button", { name: "Urgency" }).click();
        await page.getByRole("option", { name: "High" }).click();
        await dialog.locator('[data-form-priority="p1"]').waitFor();
        await dialog.getByRole("textbox", { name: "Affected Services" }).fill("POS, , Network ");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "support-incident-form-en.png") });
        await dialog.getByRole("button", { name: "Create Incident" }).click();
        await dialog.waitFor({ state: "detached" });
        const [body] = await bodiesTo("POST", "/incidents");
        expectEqual(
          [body.priority, body.impact, body.urgency, body.affected_services, body.reporter_source, body.reporter_name, body.reporter_email, "client_id" in body],
          ["p1", "critical", "high", ["POS", "Network"], "internal", "Elena Marinova", "elena@larkspur.example", false],
          "the create body",
        );
        await page.getByRole("textbox", { name: "Search incidents..." }).fill("Card terminal offline");
        await page.locator("[data-incident]").filter({ hasText: "Card terminal offline" }).first().waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
        await check(`support-incident: the detail and the form in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await closing(openSupport({ language, viewport, path: `/support?incident=${INCIDENT}` }), async ({ page, errors }) => {
            await page.getByRole("dialog").locator("[data-incident-description]").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `support-incident-detail-${language}-${viewport.width}.png`) });
            await page.keyboard.press("Escape");
            await page.getByRole("dialog").waitFor({ state: "detached" });
            await page.locator('[data-action="new-incident"]').click();
            await page.getByRole("dialog").locator("section > button[aria-expanded]").nth(1).click();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `support-incident-form-${language}-${viewport.width}.png`) });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
