// Browser checks of a project's overview, activity and notes tabs against
// the service double, in Debian's Chromium, with the browser stand-in of the
// native place commands: the customer portal's figures and its detection
// signals marked as the check finds them, edited with a place this computer
// has seen; no money for a team member; the activity filtered, searched and
// exported; notes of both audiences added; each in English and Bulgarian.
// Screenshots land in build/e2e/project-overview-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { lastBody, openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { catchSaves, savedText } from "./saved-files.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";
const PORTAL = "/projects/proj-portal";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectOverviewChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "project-overview-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    await check("project overview: figures, cards and detection findings of the customer portal", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: PORTAL }), async ({ page, errors }) => {
        await page.getByRole("group", { name: "Completion" }).getByText("1 / 3 tasks done").waitFor();
        await page.getByRole("group", { name: "Budget" }).waitFor();
        await page.getByRole("group", { name: "Days left" }).getByText(/^\d+d elapsed · \d+%$/).waitFor();
        await page.getByText("Northwind Logistics", { exact: true }).first().waitFor();
        await page.getByText("#portal").waitFor();
        const detection = page.locator("section").filter({ has: page.getByRole("heading", { name: "Detection signals" }) });
        await detection.locator("[data-finding='inert']").filter({ hasText: "localhost" }).waitFor();
        const findings = Object.fromEntries(
          await detection.locator("[data-finding]").evaluateAll((chips) => chips.map((c) => [c.textContent?.trim(), c.getAttribute("data-finding")])),
        );
        expectEqual(
          findings,
          { "portal.northwind.example": "unseen", localhost: "inert", "github.com": "ambiguous", firefox: "inert", ui: "inert" },
          "findings",
        );
        await detection.getByText("github.com", { exact: true }).hover();
        await page.getByText("also declared on Harbor web shop — while two projects claim it, it is ignored for both").waitFor();
        await page.getByRole("heading", { name: "Recent activity" }).waitFor();
        await page.getByText("Scout (AI employee)").waitFor();
        await page.screenshot({ path: join(shotDir, "project-overview-en.png"), fullPage: true });

        await detection.getByRole("button", { name: "Edit" }).click();
        await detection.getByText("Seen on this computer — click to add:").first().waitFor();
        await detection.getByRole("button", { name: "app.harborfoods.example" }).click();
        const sites = detection.getByLabel("Websites");
        expectEqual(await sites.inputValue(), "portal.northwind.example, localhost, github.com, app.harborfoods.example", "suggestion added");
        await detection.getByLabel("Applications").fill("code, Code ,CODE, vim,");
        await detection.getByText("under five letters, so it has to match the program name exactly").waitFor();
        await page.screenshot({ path: join(shotDir, "project-overview-detection-edit-en.png"), fullPage: true });
        await detection.getByRole("button", { name: "Save" }).click();
        await page.getByText("Detection signals updated").waitFor();
        expectEqual(
          await lastBody(double.url, "PATCH", "/projects/proj-portal"),
          {
            attribution: {
              domains: ["portal.northwind.example", "localhost", "github.com", "app.harborfoods.example"],
              keywords: ["shipment", "ui"],
              apps: ["code", "vim"],
            },
          },
          "detection body",
        );

        const schedule = page.locator("section").filter({ has: page.getByRole("heading", { name: "Schedule" }) });
        await schedule.getByRole("button", { name: "Edit" }).click();
        await schedule.getByLabel("End Date").fill("2020-01-01");
        await schedule.getByRole("button", { name: "Save" }).click();
        await page.getByText("End date must be after start date").waitFor();
        await schedule.getByRole("button", { name: "Cancel" }).click();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project overview: in Bulgarian", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: PORTAL }), async ({ page, errors }) => {
        await page.getByRole("heading", { name: "Сигнали за разпознаване" }).waitFor();
        await page.getByRole("group", { name: "Завършеност" }).waitFor();
        await page.getByText("Последна активност").waitFor();
        await page.screenshot({ path: join(shotDir, "project-overview-bg.png"), fullPage: true });
        await page.getByRole("heading", { name: "Бюджет накратко" }).scrollIntoViewIfNeeded();
        await page.getByText("localhost", { exact: true }).hover();
        await page.getByText("локален адрес не може да покаже кой е проектът, затова никога не се използва").waitFor();
        await page.screenshot({ path: join(shotDir, "project-overview-lower-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project overview: a team member sees no money", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, path: "/projects/proj-site" }), async ({ page, errors }) => {
        await page.getByRole("group", { name: "Completion" }).waitFor();
        await page.getByRole("group", { name: "Hours" }).waitFor();
        expectEqual(await page.getByRole("group", { name: "Budget" }).count(), 0, "no budget tile");
        expectEqual(await page.getByRole("heading", { name: "Budget snapshot" }).count(), 0, "no snapshot");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project activity: filtered, searched and exported as shown", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: PORTAL }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /^Activity/ }).click();
        await page.getByText("Pay $& fees <b>now</b>", { exact: true }).waitFor();
        await page.getByText("Unknown user").waitFor();
        await page.screenshot({ path: join(shotDir, "project-overview-activity-en.png"), fullPage: true });
        await page.getByRole("radio", { name: /^Task\s*2$/ }).click();
        await page.getByText("Showing 2 of 9").waitFor();
        await page.getByRole("searchbox").fill("wireframes");
        await page.getByText("Showing 1 of 9").waitFor();
        await catchSaves(page);
        await page.getByRole("button", { name: "Export", exact: true }).click();
        const dialog = page.getByRole("dialog").filter({ hasText: "Export project activity" });
        await dialog.getByText(/Export 1 of 9 activity event\(s\)/).waitFor();
        await dialog.getByRole("button", { name: "Export CSV" }).click();
        const file = await savedText(page);
        expectEqual(file.name, "northwind-customer-portal-activity.csv", "file name");
        const [header, ...rows] = file.text.trim().split(/\r?\n/);
        expectEqual(header, "Timestamp,User,Kind,Action,Details", "header");
        expectEqual(rows.length, 1, "rows");
        if (!rows[0]?.includes(`Georgi Ivanov,task,task_completed,"Task ""Wireframes"" completed"`)) throw new Error(`row: ${rows[0]}`);
        await page.getByRole("radio", { name: /^Notes\s*1$/ }).click();
        await page.getByText("No activity recorded yet").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project activity: in Bulgarian", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: PORTAL }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /^Дейност/ }).click();
        await page.getByText("Статусът е променен от", { exact: false }).first().waitFor();
        await page.getByText("Scout (ИИ служител)").waitFor();
        await page.screenshot({ path: join(shotDir, "project-overview-activity-bg.png"), fullPage: true });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project notes: internal and client-visible notes added, own notes marked", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: PORTAL }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /^Notes/ }).click();
        await page.getByText("Kick-off went well.").waitFor();
        await page.getByText("Internal only").waitFor();
        const composer = page.getByRole("textbox", { name: "Post note" });
        await composer.fill("  Shipment API is in review.  ");
        await composer.press("Control+Enter");
        await page.getByText("Note added", { exact: true }).waitFor();
        expectEqual(
          await lastBody(double.url, "POST", "/projects/proj-portal/notes"),
          { content: "Shipment API is in review.", is_customer_visible: false, author_name: "Elena Marinova" },
          "internal note",
        );
        await page.getByText("Shipment API is in review.").waitFor();
        await page.getByRole("radio", { name: /Client-visible/ }).click();
        await page.getByText("Thanks, looks good to us.").waitFor();
        await composer.fill("The first release is on track.");
        await page.getByRole("button", { name: "Post note" }).click();
        await page.getByText("The first release is on track.").waitFor();
        expectEqual(
          await lastBody(double.url, "POST", "/projects/proj-portal/notes"),
          { content: "The first release is on track.", is_customer_visible: true, author_name: "Elena Marinova" },
          "client note",
        );
        // The client's note under the same name is not the owner's own.
        const client = page.locator("[data-own]").filter({ hasText: "Thanks, looks good to us." });
        expectEqual(await client.count(), 0, "a client's note is never own");
        await page.screenshot({ path: join(shotDir, "project-overview-notes-en.png"), fullPage: true });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project notes: in Bulgarian, exported with both audiences", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: PORTAL }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /^Бележки/ }).click();
        await page.getByText("Само вътрешно").waitFor();
        await page.screenshot({ path: join(shotDir, "project-overview-notes-bg.png"), fullPage: true });
        await catchSaves(page);
        await page.getByRole("button", { name: "Експорт", exact: true }).click();
        await page.getByRole("dialog").getByRole("button", { name: /CSV/ }).last().click();
        const file = await savedText(page);
        expectEqual(file.name, "northwind-customer-portal-notes.csv", "file name");
        const rows = file.text.trim().split(/\r?\n/).slice(1);
        expectEqual(rows.filter((r) => r.includes("Видима за клиента")).length >= 2 && rows.some((r) => r.includes("Вътрешна")), true, "both audiences");
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
