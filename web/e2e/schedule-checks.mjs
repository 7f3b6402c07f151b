// End-to-end checks of the schedule page against the service double, in
// Debian's Chromium: the team member's week with a training, a colleague's
// meeting and the daily stand-up expanded by the service, the month with the
// pending days off, the owner's team grid, and the export. Screenshots in
// English and Bulgarian land in build/e2e/schedule-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";

const MEMBER = "ana@larkspur.example";
const OWNER = "elena@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runScheduleChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "schedule-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {

    await check("schedule: the member's week shows their items, a colleague's meeting and the repeating stand-up", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/schedule" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Schedule" }).waitFor();
        const calendar = page.locator("[data-tour='schedule-calendar']");
        await calendar.getByRole("button", { name: /Accessibility workshop/ }).waitFor();
        // Partner sync is organised by the owner; the member only attends.
        await calendar.getByRole("button", { name: /Partner sync/ }).waitFor();
        const standups = await calendar.getByRole("button", { name: /Daily stand-up/ }).count();
        expectEqual(standups >= 4 && standups <= 5, true, `weekday stand-ups in the week (${standups})`);
        const asked = (await requestsTo(double.url)).find((r) => r.method === "GET" && r.path === "/events");
        expectEqual(typeof asked?.query.date_from === "string" && typeof asked?.query.date_to === "string", true, "events asked by window");
        await page.screenshot({ path: join(shotDir, "schedule-week-en.png") });
        await page.getByRole("radio", { name: "Month" }).click();
        await calendar.getByText("Mon", { exact: true }).waitFor();
        await page.screenshot({ path: join(shotDir, "schedule-month-en.png") });
        await page.getByRole("radio", { name: "Day" }).click();
        await page.screenshot({ path: join(shotDir, "schedule-day-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("schedule: a guest removes themself from a repeating meeting; a day opens in its own grid", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/schedule" }), async ({ page, errors }) => {
        const calendar = page.locator("[data-tour='schedule-calendar']");
        await calendar.getByRole("button", { name: /Daily stand-up/ }).first().click();
        const detail = page.getByRole("dialog");
        await detail.getByText("Every weekday at 09:15").waitFor();
        expectEqual(await detail.getByRole("button", { name: "Delete" }).count(), 0, "a guest has no delete");
        await page.screenshot({ path: join(shotDir, "schedule-detail-en.png") });
        await detail.getByRole("button", { name: "Remove me from this event" }).click();
        await detail.getByRole("button", { name: "Remove", exact: true }).click();
        await page.getByText("Removed from your calendar").waitFor();
        const left = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/events/event-standup/leave");
        expectEqual(left.length, 1, "one leave request for the series");
        await calendar.getByRole("button", { name: /^Thu/ }).first().click();
        await page.getByRole("dialog").getByText("No events scheduled").or(page.getByRole("dialog").getByText(/event/)).first().waitFor();
        await page.screenshot({ path: join(shotDir, "schedule-day-detail-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("schedule: a repeating event made from New Event shows in the week", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/schedule" }), async ({ page, errors }) => {
        const calendar = page.locator("[data-tour='schedule-calendar']");
        await calendar.getByRole("button", { name: /Accessibility workshop/ }).waitFor();
        await page.getByRole("button", { name: "New Event" }).click();
        const dialog = page.getByRole("dialog", { name: "New Event" });
        await dialog.getByPlaceholder(/Sprint Planning/).fill("Evening review");
        // After the shift, clear of the member's other items.
        await dialog.getByLabel("Start (h)").selectOption("18");
        await dialog.getByLabel("End (h)").selectOption("18");
        await dialog.getByLabel("End (min)").selectOption("45");
        await dialog.getByLabel("Repeat", { exact: true }).selectOption("DAILY");
        await dialog.getByLabel("Ends", { exact: true }).selectOption("after");
        await dialog.getByLabel("After", { exact: true }).fill("3");
        await dialog.getByText("Every day at 18:00, 3 times").waitFor();
        await page.screenshot({ path: join(shotDir, "schedule-new-event-en.png") });
        await dialog.getByRole("button", { name: "Create" }).click();
        await page.getByText("Event created").waitFor();
        await calendar.getByRole("button", { name: /Evening review/ }).first().scrollIntoViewIfNeeded();
        const created = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/events");
        expectEqual(created.length, 1, "one event created");
        const body = /** @type {{ recurrence?: { rrule?: string } }} */ (created[0]?.body ?? {});
        expectEqual(body.recurrence?.rrule, "FREQ=DAILY;COUNT=3", "the rule sent");
        await page.screenshot({ path: join(shotDir, "schedule-new-event-week-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("schedule: an event over the lunch break is split into the blocks around it", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/schedule" }), async ({ page, errors }) => {
        await page.getByRole("button", { name: "New Event" }).click();
        const dialog = page.getByRole("dialog", { name: "New Event" });
        await dialog.getByRole("button", { name: /Other/ }).click();
        await dialog.getByPlaceholder(/Team outing/).fill("Inbox zero");
        await dialog.getByLabel("Start (h)").selectOption("12");
        await dialog.getByLabel("End (h)").selectOption("13");
        await dialog.getByLabel("End (min)").selectOption("30");
        await dialog.getByText("Break overlap detected").waitFor();
        await dialog.getByRole("button", { name: "Create" }).click();
        await page.getByRole("button", { name: "Split into 2" }).click();
        await page.getByText("Event created").first().waitFor();
        const created = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/events" && r.body.title === "Inbox zero");
        const clock = (/** @type {string} */ iso) => new Date(iso).toTimeString().slice(0, 5);
        expectEqual(created.map((r) => `${r.body.title} ${clock(r.body.start_date)}-${clock(r.body.end_date)}`), ["Inbox zero 12:00-12:30", "Inbox zero 13:00-13:30"], "the blocks around the lunch break");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("schedule: the owner sees every team's members by row and can export", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "en", path: "/schedule" }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: "All Teams" }).click();
        await page.getByText("Employee", { exact: true }).first().waitFor();
        await page.getByText("Ana Petrova").first().waitFor();
        await page.screenshot({ path: join(shotDir, "schedule-team-en.png") });
        await page.getByRole("button", { name: "Export" }).click();
        await page.getByRole("dialog", { name: "Export Schedule" }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("schedule: the owner makes a meeting for a colleague with participants chosen by team", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "en", path: "/schedule" }), async ({ page, errors }) => {
        await page.getByRole("button", { name: "New Event" }).click();
        const dialog = page.getByRole("dialog", { name: "New Event" });
        await dialog.getByPlaceholder(/Sprint Planning/).fill("Design sync");
        await dialog.getByLabel("Start (h)").selectOption("18");
        await dialog.getByLabel("End (h)").selectOption("18");
        await dialog.getByLabel("End (min)").selectOption("45");
        // A field scrolled into view by the click itself would see that
        // scroll, which closes open lists, only after it has opened.
        const settled = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        const openField = async (/** @type {import("playwright-core").Locator} */ field) => {
          await field.scrollIntoViewIfNeeded();
          await settled();
          await field.click();
        };
        await openField(dialog.getByRole("button", { name: "Elena Marinova" }));
        // Once the departments and roles are read the list is laid out by them.
        const georgi = page.getByRole("group", { name: "Studio" }).getByRole("option", { name: /Georgi Ivanov\s*Manager/ });
        await georgi.waitFor();
        await georgi.click();
        await openField(dialog.getByRole("button", { name: "Participants" }));
        await page.getByRole("searchbox", { name: "Search by name, email, role, department..." }).fill("product");
        const list = page.getByRole("listbox", { name: "Participants" });
        await list.getByRole("group", { name: "Product" }).waitFor();
        expectEqual(await list.getByRole("option", { name: /Georgi Ivanov/ }).count(), 0, "the event's own employee is not offered");
        await list.getByRole("option", { name: /Ana Petrova/ }).click();
        await list.getByRole("option", { name: /Nikola Dimitrov/ }).click();
        await page.getByText("Participants (2)").first().waitFor();
        await page.screenshot({ path: join(shotDir, "schedule-participants-en.png") });
        await page.keyboard.press("Escape");
        await dialog.getByRole("button", { name: "Remove Nikola Dimitrov" }).click();
        await dialog.getByText("Participants (1)").waitFor();
        await dialog.getByRole("button", { name: "Create" }).click();
        await page.getByText("Event created").waitFor();
        const created = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/events").at(-1);
        expectEqual([created?.body.user_id, created?.body.organizer_id, created?.body.attendee_ids], ["emp-manager", "emp-manager", ["emp-member"]], "owner, organizer and participants sent");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("schedule: the week and the team grid in Bulgarian", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/schedule" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "График" }).waitFor();
        await page.locator("[data-tour='schedule-calendar']").getByRole("button", { name: /Daily stand-up/ }).first().waitFor();
        await page.screenshot({ path: join(shotDir, "schedule-week-bg.png") });
        await page.getByRole("tab", { name: "Всички екипи" }).click();
        await page.getByText("Служител", { exact: true }).first().waitFor();
        await page.screenshot({ path: join(shotDir, "schedule-team-bg.png") });
        await page.getByRole("button", { name: "Ново събитие" }).click();
        const dialog = page.getByRole("dialog", { name: "Ново събитие" });
        await dialog.getByRole("button", { name: "Участници" }).click();
        await page.getByRole("listbox", { name: "Участници" }).waitFor();
        await page.screenshot({ path: join(shotDir, "schedule-participants-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
