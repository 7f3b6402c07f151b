// End-to-end checks of the meetings page against the service double, in
// Debian's Chromium: the stand-up running past its planned end stays upcoming
// and live, the past tab holds the early-ended review with its minutes, the
// sync without minutes and the office hours nobody started, and a row opens
// the meeting by its session or its occurrence. Screenshots in English and
// Bulgarian land in build/e2e/meetings-*.png.
import { join, resolve } from "node:path";

import { openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";

const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runMeetingsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "meetings-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {

    await check("meetings: upcoming with the live stand-up, past with its three states, rows open their meeting", async () => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings" });
      try {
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
      } finally {
        await context.close();
      }
    });

    await check("meetings: an ended meeting's minutes are shown, corrected and saved; a live one waits for its end", async () => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: MEMBER, language: "en", path: "/meetings/64d000000000000000000102" });
      try {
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

        await page.evaluate(() => {
          history.pushState({}, "", "/meetings/64d000000000000000000101");
          dispatchEvent(new PopStateEvent("popstate"));
        });
        await page.getByRole("heading", { level: 1, name: "Daily stand-up" }).waitFor();
        await page.getByText("The minutes are written once the meeting ends.").waitFor();
        expectEqual(await page.getByRole("button", { name: "Write minutes" }).count(), 0, "no writing while live");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("meetings: the list in Bulgarian", async () => {
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: MEMBER, language: "bg", path: "/meetings" });
      try {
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
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });
  } finally {
    await close();
  }
}
