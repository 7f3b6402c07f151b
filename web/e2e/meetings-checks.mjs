// End-to-end checks of the meetings page against the service double, in
// Debian's Chromium: the stand-up running past its planned end stays upcoming
// and live, the past tab holds the early-ended review with its minutes, the
// sync without minutes and the office hours nobody started, and a row opens
// the meeting by its session or its occurrence; a meeting planned on the
// schedule is listed for its attendee and started. Screenshots in English and
// Bulgarian land in build/e2e/meetings-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { apiAs, doubleControls, navigateInFrame, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";

const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runMeetingsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "meetings-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const control = (/** @type {string} */ path, /** @type {unknown} */ body) =>
    fetch(`${double.url}/__test${path}`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify(body) });
  const { collection, replace: putCollection } = doubleControls(double.url);
  // The AI employee invited to the stand-up and the workshop, with its handle,
  // and the workshop's calendar event with an agenda and observers.
  await putCollection("employees", [
    ...(await collection("employees")),
    { _id: "ai-scribe", name: "Orion Scribe", kind: "ai", ai: { handle: "Scribe", template_key: "team_coordinator" }, status: { is_active: true } },
  ]);
  const workshop = (await collection("meeting-list")).find((m) => m.title === "Accessibility workshop");
  await putCollection("events", [
    ...(await collection("events")),
    { _id: workshop?.event_id, title: "Accessibility workshop", type: "training", description: "Keyboard paths through checkout\nScreen reader pass", observer_ids: ["emp-member"], planning_horizon: "week", ai_turn_limit: 12, start_date: workshop?.start, end_date: workshop?.end },
  ]);
  try {

    await check("meetings: upcoming with the live stand-up, past with its three states, rows open their meeting", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Meetings" }).waitFor();
        const list = page.getByRole("list");
        await list.getByRole("button", { name: /Daily stand-up/ }).waitFor();
        expectEqual(await page.getByRole("tab", { name: /Upcoming/ }).textContent(), "Upcoming3", "upcoming count");
        await page.getByText("Live now").waitFor();
        const standup = list.getByRole("button", { name: /Daily stand-up/ });
        expectEqual(await standup.getByText("+4").count(), 1, "five avatars and +4 of nine people");
        await standup.getByText("Every weekday at 09:15").waitFor();
        const asked = (await requestsTo(double.url)).find((r) => r.method === "GET" && r.path === "/meetings");
        expectEqual(typeof asked?.query.from === "string" && typeof asked?.query.to === "string", true, "meetings asked by window");
        await page.screenshot({ path: join(shotDir, "meetings-upcoming-en.png") });

        await page.getByRole("tab", { name: /Past/ }).click();
        await list.getByRole("button", { name: /Checkout design review.*Minutes ready/ }).waitFor();
        await list.getByRole("button", { name: /Partner sync.*Ended/ }).waitFor();
        await list.getByRole("button", { name: /Office hours.*Scheduled/ }).waitFor();
        const order = await list.getByRole("button").evaluateAll((rows) => rows.map((r) => r.textContent ?? ""));
        expectEqual(order.map((t) => ["Office hours", "Checkout design review", "Partner sync"].find((n) => t.includes(n))).filter(Boolean), ["Office hours", "Checkout design review", "Partner sync"], "past latest first");
        await page.screenshot({ path: join(shotDir, "meetings-past-en.png") });

        await list.getByRole("button", { name: /Office hours/ }).click();
        await page.waitForFunction(() => /^\/meetings\/64d0+6_\d+$/.test(location.pathname));
        await page.evaluate(() => history.back());
        await page.getByRole("button", { name: "Daily stand-up", exact: true }).click();
        await page.waitForFunction(() => /^\/meetings\/64d0+101$/.test(location.pathname));
        expectEqual(errors, [], "page errors");
      });
    });

    await check("meetings: an ended meeting's minutes are shown, corrected and saved; a live one waits for its end", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings/64d000000000000000000102" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Checkout design review" }).waitFor();
        await page.getByText("Keep the address step on one page").waitFor();
        await page.getByText("Draft the payment form states").waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-minutes-en.png") });
        await page.getByRole("button", { name: "Edit" }).click();
        await page.getByRole("button", { name: "Add decision" }).click();
        await page.getByRole("textbox", { name: "Decisions" }).last().fill("  Ship the new form next sprint  ");
        await page.getByRole("button", { name: "Add action item" }).click();
        await page.getByRole("textbox", { name: "Action items" }).last().fill("   ");
        await page.screenshot({ path: join(shotDir, "meetings-minutes-edit-en.png") });
        await page.getByRole("button", { name: "Save minutes" }).click();
        await page.getByText("Minutes saved").waitFor();
        await page.getByText("Ship the new form next sprint").waitFor();
        const saved = (await requestsTo(double.url)).filter((r) => r.method === "PUT" && r.path === "/meetings/session/64d000000000000000000102/minutes");
        expectEqual(saved.at(-1)?.body.decisions, ["Keep the address step on one page", "Ship the new form next sprint"], "decisions trimmed");
        expectEqual(saved.at(-1)?.body.action_items.length, 1, "the blank action item is dropped");

        await navigateInFrame(page, "/meetings/64d000000000000000000101");
        await page.getByRole("heading", { level: 1, name: "Daily stand-up" }).waitFor();
        await page.getByText("The minutes are written once the meeting ends.").waitFor();
        expectEqual(await page.getByRole("button", { name: "Write minutes" }).count(), 0, "no writing while live");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("meetings: the list in Bulgarian", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "bg", path: "/meetings" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Срещи" }).waitFor();
        await page.getByRole("list").getByRole("button", { name: /Daily stand-up/ }).waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-upcoming-bg.png") });
        await page.getByRole("tab", { name: /Минали/ }).click();
        await page.getByText("Протоколът е готов").waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-past-bg.png") });
        await page.getByRole("button", { name: /Partner sync/ }).click();
        await page.getByText("Все още няма протокол.").waitFor();
        await page.getByRole("button", { name: "Напиши протокол" }).click();
        await page.getByRole("button", { name: "Запази протокола" }).waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-minutes-write-bg.png") });
        await navigateInFrame(page, "/meetings/64d000000000000000000101");
        await page.getByRole("heading", { level: 1, name: "Daily stand-up" }).waitFor();
        await page.getByText("Приключи срещата").first().waitFor();
        await page.getByRole("textbox", { name: "Съобщение" }).fill("Здравейте @");
        await page.getByRole("option", { name: /Orion Scribe/ }).waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-live-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("meetings: a live meeting's conversation takes a mention, shows a colleague's message as it arrives, and ends", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings/64d000000000000000000101", realtime: true }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Daily stand-up" }).waitFor();
        const log = page.getByRole("log");
        await log.getByText("Morning all. Quick round: what's blocking you today?").waitFor();
        await log.locator("strong", { hasText: "Open items" }).waitFor();
        await page.getByText("What is written in this room is sent to the AI employees' model providers when one of them is woken.").waitFor();
        const composer = page.getByRole("textbox", { name: "Message" });
        expectEqual(await composer.getAttribute("placeholder"), "Write to the meeting… type @ to mention an AI employee", "placeholder with AI attendees");
        await composer.fill("Thanks @scr");
        await page.getByRole("option", { name: /Orion Scribe/ }).waitFor();
        await composer.press("Enter");
        expectEqual(await composer.inputValue(), "Thanks @scribe ", "Enter picks the first AI employee");
        await composer.pressSequentially("please note the copy review");
        await composer.press("Enter");
        await log.getByText("Thanks @scribe please note the copy review").waitFor();
        expectEqual(await composer.inputValue(), "", "composer emptied after sending");
        const sent = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/meetings/session/64d000000000000000000101/messages");
        expectEqual(sent.map((r) => r.body.body), ["Thanks @scribe please note the copy review"], "one message sent, trimmed");

        // A colleague writes from elsewhere: the service keeps it and pushes it
        // to the company. Kept, as the service does, since the page reads the
        // conversation again when its channel first connects, and on a loaded
        // machine that can come after the push.
        const colleague = { _id: "64f000000000000000000001", conversation_id: "conv-standup", author_kind: "employee", author_id: "emp-secure", author_employee_id: "emp-secure", author_name: "Nikola Dimitrov", body: "Joining in a minute", created_at: new Date().toISOString() };
        await putCollection("meeting-messages", [...(await collection("meeting-messages")), colleague]);
        await control("/emit", { event: "chat-message", payload: { message: colleague } });
        await log.getByText("Joining in a minute").waitFor();
        await log.getByText("Nikola Dimitrov").waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-live-en.png") });

        await page.getByRole("button", { name: "End meeting" }).first().click();
        const dialog = page.getByRole("dialog", { name: "End the meeting?" });
        await dialog.getByText("Orion Scribe is asked to write the minutes").waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-end-confirm-en.png") });
        await dialog.getByRole("button", { name: "End meeting" }).click();
        await page.getByText("This meeting has ended.").waitFor();
        expectEqual(await composer.count(), 0, "no composer after the end");
        expectEqual(await page.getByRole("button", { name: "End meeting" }).count(), 0, "no end action after the end");
        await page.getByText("Waiting for the minutes from Orion Scribe…").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("meetings: an occurrence is started, replaced by its session, written to, ended and given its minutes", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings" }), async ({ page, errors }) => {
        await page.getByRole("list").getByRole("button", { name: /Accessibility workshop/ }).click();
        await page.getByRole("heading", { level: 1, name: "Accessibility workshop" }).waitFor();
        const occurrence = await page.evaluate(() => location.pathname);
        expectEqual(/^\/meetings\/[0-9a-f]{24}_\d+$/.test(occurrence), true, "opened by its occurrence");
        await page.getByText("Not started yet").waitFor();
        await page.getByText("You're observing.", { exact: false }).waitFor();
        await page.getByText("Planning the week ahead").first().waitFor();
        await page.getByText("AI turns: 0 / 12").first().waitFor();
        await page.getByText("Screen reader pass").waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-not-started-en.png") });

        await page.getByRole("button", { name: "Start meeting" }).click();
        await page.waitForFunction(() => /^\/meetings\/[0-9a-f]{24}$/.test(location.pathname));
        const started = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/meetings/start");
        expectEqual(started.length, 1, "started once");
        expectEqual(started[0]?.body.event_id, workshop?.event_id, "started by its event");
        await page.getByText("No messages yet.").waitFor();
        const composer = page.getByRole("textbox", { name: "Message" });
        await composer.fill("  Starting with the keyboard paths  ");
        await page.getByRole("button", { name: "Send" }).click();
        await page.getByRole("log").getByText("Starting with the keyboard paths").waitFor();

        await page.getByRole("button", { name: "End meeting" }).first().click();
        await page.getByRole("dialog", { name: "End the meeting?" }).getByRole("button", { name: "End meeting" }).click();
        await page.getByText("This meeting has ended.").waitFor();
        await page.getByText("Waiting for the minutes from Orion Scribe…").waitFor();
        await page.getByRole("button", { name: "Write minutes" }).click();
        await page.getByRole("textbox", { name: "Summary" }).fill("Went through the keyboard paths.");
        await page.getByRole("textbox", { name: "Decisions" }).first().fill("Fix the focus order of the payment step");
        await page.getByRole("button", { name: "Save minutes" }).click();
        await page.getByText("Minutes saved").waitFor();
        await page.getByText("Fix the focus order of the payment step").waitFor();
        await page.screenshot({ path: join(shotDir, "meetings-ended-minutes-en.png") });

        // The occurrence's address was replaced: back leads to the list.
        await page.evaluate(() => history.back());
        await page.getByRole("heading", { level: 1, name: "Meetings" }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("meetings: the list follows the service's invalidation of meetings", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings", realtime: true }), async ({ page, errors }) => {
        await page.getByRole("list").getByRole("button", { name: /Sprint planning/ }).waitFor();
        const rows = await collection("meeting-list");
        const start = new Date(Date.now() + 2 * 86_400_000).toISOString();
        const end = new Date(Date.now() + 2 * 86_400_000 + 1_800_000).toISOString();
        await putCollection("meeting-list", [...rows, { _id: "64d000000000000000000009", event_id: "64d000000000000000000009", occurrence_start: start, start, end, title: "Hiring debrief", type: "meeting", organizer: { id: "emp-manager", name: "Georgi Ivanov", kind: "human" }, attendees: [{ id: "emp-member", name: "Ana Petrova", kind: "human" }], session: null }]);
        await control("/emit", { event: "invalidate", payload: { domain: "meetings" } });
        await page.getByRole("list").getByRole("button", { name: /Hiring debrief/ }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("meetings: an address of three letters is no meeting", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings/abc" }), async ({ page, errors }) => {
        await page.getByText("Meeting not found").waitFor();
        await page.getByText("It may have been removed, or you are not invited to it.").waitFor();
        await page.getByRole("button", { name: "Back to meetings" }).click();
        await page.getByRole("heading", { level: 1, name: "Meetings" }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("meetings: a meeting planned on the schedule is listed for its attendee and started", async () => {
      const manager = await apiAs(double.url, "georgi@larkspur.example");
      const start = new Date(Date.now() + 3 * 3_600_000);
      start.setMinutes(0, 0, 0);
      const event = /** @type {{ _id: string }} */ (
        await manager("POST", "/events", {
          title: "Release retro",
          type: "meeting",
          meeting_format: "discussion",
          start_date: start.toISOString(),
          end_date: new Date(start.getTime() + 3_600_000).toISOString(),
          organizer_id: "emp-manager",
          attendee_ids: ["emp-member"],
          user_id: "emp-manager",
        })
      );
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings" }), async ({ page, errors }) => {
        await page.getByRole("list").getByRole("button", { name: /Release retro/ }).click();
        await page.getByRole("heading", { level: 1, name: "Release retro" }).waitFor();
        expectEqual(await page.evaluate(() => location.pathname), `/meetings/${event._id}_${start.getTime()}`, "opened by its occurrence");
        await page.getByRole("button", { name: "Start meeting" }).click();
        await page.waitForFunction(() => /^\/meetings\/[0-9a-f]{24}$/.test(location.pathname));
        await page.getByText("No messages yet.").waitFor();
        const started = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/meetings/start" && r.body?.event_id === event._id);
        expectEqual(started.map((r) => r.body.occurrence_start), [start.toISOString()], "started by its occurrence");
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
