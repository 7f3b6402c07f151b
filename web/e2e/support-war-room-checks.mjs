// Browser checks of the war rooms against the service double's support desk
// company: a link opens the room at once; joining with a role; a second
// person (a socket client signed in as Georgi) shows up in "Here now" and
// is seen typing; the client thread takes a post once although its live
// echo comes too, and draws markup as text; a seat is taken away and given
// again; the team board stores a drawn shape and the client board is read
// from its own address; closing with a summary and reopening; the tab sorts
// by the people in each room; the modal and the tab in both languages at
// the two window sizes. Screenshots land in build/e2e/support-war-room-*.png.
import { join, resolve } from "node:path";

import { io } from "socket.io-client";

import { board } from "./board-canvas.mjs";
import { closing } from "./check-browser.mjs";
import { doubleControls, lastBody, openSignedIn, requestsTo } from "./dashboard-session.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";
import { startSupportDesk } from "./support-desk.mjs";
import { untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const CLOSE_LABEL = { en: "Close", bg: "Затвори" };

/**
 * A second person in the room's live channel: a socket client of the double
 * signed in as `email`, joined to `roomId`.
 * @param {string} url @param {string} email @param {string} roomId
 */
async function secondPerson(url, email, roomId) {
  const login = await fetch(`${url}/api/v1/auth/login`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ email, password: DEMO_PASSWORD }) });
  const { data } = /** @type {{ data: { accessToken: string } }} */ (await login.json());
  const socket = io(`${url}/ws`, { transports: ["websocket"], auth: { token: data.accessToken }, reconnection: false });
  await new Promise((done, fail) => {
    socket.once("connect", () => done(undefined));
    socket.once("connect_error", fail);
  });
  const ack = await socket.timeout(10_000).emitWithAck("war-room:join", { roomId });
  if (ack?.ok !== true) throw new Error(`the second person could not join: ${JSON.stringify(ack)}`);
  return { typing: () => socket.emit("war-room:typing", { roomId }), close: () => socket.close() };
}

/**
 * @param {import("./groups.mjs").GroupRun} run
 */
export async function runSupportWarRoomChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startSupportDesk({ webDir, freePort, dir: "support-war-room-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset } = doubleControls(double.url);
  /** @param {{ language?: "en" | "bg"; viewport?: { width: number; height: number }; path?: string }} [options] */
  const openRoom = async ({ language = "en", viewport = { width: 1280, height: 800 }, path = "/support?war_room=room-1" } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email: OWNER, language, viewport, path, realtime: true });
    const dialog = opened.page.getByRole("dialog", { name: "Checkout outage bridge" });
    await dialog.waitFor();
    return { ...opened, dialog };
  };
  /** @param {import("playwright-core").Page} page @param {string} text */
  const toastSaying = (page, text) => page.getByText(text, { exact: true }).first().waitFor();

  try {
    await check("support-war-room: a link opens the room; joining, a second person's presence and typing", async () => {
      await reset();
      const { context, page, dialog, errors } = await openRoom();
      /** @type {Awaited<ReturnType<typeof secondPerson>> | null} */
      let georgi = null;
      try {
        await dialog.locator('[data-presence="joined"]').waitFor();
        await dialog.locator('[data-occupant="user-emp-owner"]').waitFor();
        georgi = await secondPerson(double.url, MANAGER, "room-1");
        await dialog.locator('[data-occupant="user-emp-manager"]').getByText("Georgi Ivanov · Incident commander").waitFor();
        georgi.typing();
        await dialog.getByText("Georgi Ivanov is typing…").waitFor();

        // A participant who left is not counted, so two people are in the room before joining.
        await dialog.getByText("In the room (1)").waitFor();
        await dialog.getByRole("heading", { name: "Join this room" }).waitFor();
        await dialog.getByLabel("Role", { exact: true }).selectOption("scribe");
        await dialog.getByRole("button", { name: "Join", exact: true }).click();
        await toastSaying(page, "Joined the war room");
        await dialog.getByText("In the room (2)").waitFor();
        await dialog.getByRole("heading", { name: "Your role" }).waitFor();
        expectEqual(await lastBody(double.url, "POST", "/war-rooms/room-1/join"), { role_key: "scribe" }, "the join body");
        await page.screenshot({ path: join(shotDir, "support-war-room-joined-en.png") });

        // The single holder's role is the service's to refuse; its message is shown.
        await dialog.getByLabel("Role", { exact: true }).selectOption("commander");
        await dialog.getByRole("button", { name: "Update" }).click();
        await toastSaying(page, "Incident commander is already held by Georgi Ivanov");
        georgi.close();
        georgi = null;
        await untilEqual(() => dialog.locator('[data-occupant="user-emp-manager"]').count(), 0, "Georgi gone from Here now");
        expectEqual(errors, [], "page errors");
      } finally {
        georgi?.close();
        await context.close();
      }
    });

    await check("support-war-room: the client thread, seats and boards", async () => {
      await reset();
      await closing(openRoom(), async ({ page, dialog, errors }) => {
        // Seats: Maria watches; taking it away and seating her again to draw.
        const maria = dialog.locator('[data-seat="contact-maria"]');
        await maria.getByText("Watching").waitFor();
        await maria.getByRole("button", { name: "Remove" }).click();
        await toastSaying(page, "Maria Georgieva no longer has a seat");
        await dialog.getByText("Nobody from Harbor Foods has a seat yet.").waitFor();
        await dialog.getByRole("button", { name: "Bring someone in" }).click();
        const dimo = dialog.locator('[data-contact="contact-dimo"]');
        await dimo.getByText("No client portal account yet — invite them to the portal first.").waitFor();
        expectEqual(await dimo.getByRole("button", { name: "Draw" }).isDisabled(), true, "an ineligible contact cannot be seated");
        await dialog.locator('[data-contact="contact-maria"]').getByRole("button", { name: "Draw" }).click();
        await toastSaying(page, "Maria Georgieva can now draw in this room");
        await dialog.locator('[data-contact="contact-maria"]').getByText("Already in").waitFor();
        await maria.getByText("Can draw").waitFor();
        expectEqual(await lastBody(double.url, "POST", "/war-rooms/room-1/seats"), { contact_id: "contact-maria", can_write: true }, "the seat body");
        await page.screenshot({ path: join(shotDir, "support-war-room-seats-en.png") });

        // The action centre: the team board stores a drawn shape.
        await dialog.getByRole("radio", { name: "Action centre" }).click();
        const box = await board(page);
        await page.getByRole("button", { name: "Rectangle" }).click();
        await page.mouse.move(box.x + 120, box.y + 120);
        await page.mouse.down();
        await page.mouse.move(box.x + 200, box.y + 180, { steps: 6 });
        await page.mouse.up();
        await untilEqual(async () => (await requestsTo(double.url)).some((r) => r.method === "POST" && r.path === "/war-rooms/room-1/whiteboard/elements"), true, "the drawn shape stored");

        // The client thread: markup as text, a post shown once despite its live echo.
        await dialog.getByRole("radio", { name: "With client", exact: true }).click();
        const thread = dialog.getByTestId("war-room-client-thread");
        await thread.getByText("We are on it. <i>Next update</i> in 30 minutes.").waitFor();
        expectEqual(await thread.locator("i").count(), 0, "no markup drawn");
        expectEqual(await thread.locator('[data-message="wrm-1"] p').last().evaluate((p) => p.textContent), "Orders are failing at payment.\nSince 09:10, all stores.", "the line break kept");
        await thread.getByRole("textbox", { name: "Message the client…" }).fill("  Fix deployed, please retry.  ");
        await thread.getByRole("button", { name: "Send" }).click();
        await thread.getByText("Fix deployed, please retry.").waitFor();
        await untilEqual(() => thread.getByRole("textbox", { name: "Message the client…" }).inputValue(), "", "the field empties");
        expectEqual(await lastBody(double.url, "POST", "/war-rooms/room-1/client-messages"), { body: "Fix deployed, please retry." }, "the trimmed body");
        // The live echo has come by the time the refetch after the post is answered.
        await untilEqual(async () => (await requestsTo(double.url)).filter((r) => r.method === "GET" && r.path === "/war-rooms/room-1/client-messages").length >= 2, true, "the thread read again");
        expectEqual(await thread.getByText("Fix deployed, please retry.").count(), 1, "the message shown once");

        await dialog.getByRole("radio", { name: "Shared with client" }).click();
        await dialog.getByText("Everyone you have let in can see this board.", { exact: false }).waitFor();
        await board(page);
        expectEqual((await requestsTo(double.url)).some((r) => r.method === "GET" && r.path === "/war-rooms/room-1/client-whiteboard"), true, "the client board read from its own address");
        await page.screenshot({ path: join(shotDir, "support-war-room-action-centre-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-war-room: closing with a summary and reopening", async () => {
      await reset();
      await closing(openRoom(), async ({ page, dialog, errors }) => {
        await dialog.getByLabel("Close summary").fill("Payment provider fixed it.\nWe retried every order.");
        await dialog.getByRole("button", { name: "Close room" }).click();
        await toastSaying(page, "War room closed");
        await dialog.locator('[data-room-status="closed"]').waitFor();
        expectEqual(await dialog.getByTestId("war-room-close-summary").textContent(), "Payment provider fixed it.\nWe retried every order.", "the summary with its line break");
        expectEqual(await dialog.getByRole("heading", { name: "Your role" }).or(dialog.getByRole("heading", { name: "Join this room" })).count(), 0, "no join box in a closed room");
        expectEqual(await lastBody(double.url, "POST", "/war-rooms/room-1/close"), { close_summary: "Payment provider fixed it.\nWe retried every order." }, "the close body");
        await dialog.getByText("Closed: Payment provider fixed it.", { exact: false }).waitFor();
        await page.screenshot({ path: join(shotDir, "support-war-room-closed-en.png") });
        await dialog.getByRole("button", { name: "Reopen" }).click();
        await toastSaying(page, "War room reopened");
        await dialog.locator('[data-room-status="open"]').waitFor();
        await dialog.getByRole("heading", { name: "Join this room" }).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("support-war-room: the tab sorts by the people in each room", async () => {
      await reset();
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/support", viewport: { width: 1280, height: 800 } }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /War rooms/ }).click();
        const order = () => page.locator("[data-war-room]").evaluateAll((rows) => rows.map((r) => r.getAttribute("data-war-room")));
        await untilEqual(order, ["WR-101", "WR-102", "WR-103"], "newest first");
        await page.getByText("3 war rooms").waitFor();
        expectEqual(await page.locator('[data-war-room="WR-103"] [data-people]').textContent(), "2", "one of three has left");
        await page.getByRole("button", { name: "In the room", exact: true }).click();
        await untilEqual(order, ["WR-102", "WR-101", "WR-103"], "fewest people first");
        await page.getByRole("button", { name: "In the room", exact: true }).click();
        await untilEqual(order, ["WR-103", "WR-101", "WR-102"], "most people first");
        await page.locator('[data-war-room="WR-102"]').click();
        const dialog = page.getByRole("dialog", { name: "Label printer fleet" });
        await dialog.getByTestId("war-room-close-summary").waitFor();
        expectEqual(await dialog.locator("b").count(), 0, "the summary's markup drawn as text");
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
        await check(`support-war-room: the room and the tab in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await closing(openRoom({ language, viewport }), async ({ page, dialog, errors }) => {
            await dialog.locator('[data-presence="joined"]').waitFor();
            await page.screenshot({ path: join(shotDir, `support-war-room-setup-${language}-${viewport.width}.png`) });
            await dialog.getByRole("radio", { name: "Action centre" }).click();
            await board(page);
            await page.screenshot({ path: join(shotDir, `support-war-room-centre-${language}-${viewport.width}.png`) });
            // Escape belongs to the board in the action centre; the close button closes.
            await page.keyboard.press("Escape");
            expectEqual(await dialog.isVisible(), true, "escape leaves the modal open in the action centre");
            await dialog.getByRole("button", { name: CLOSE_LABEL[language], exact: true }).click();
            await dialog.waitFor({ state: "detached" });
            await page.locator("[data-war-room]").first().waitFor();
            await page.screenshot({ path: join(shotDir, `support-war-room-tab-${language}-${viewport.width}.png`) });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
