// Browser checks of the clients page's new-client dialog and status board
// against the service double, in Debian's Chromium. The owner creates a
// client with its primary contact and portal invitation (three requests in
// a row); a refused contact keeps the dialog's values and the retry sends
// the contact and the invitation into the client already made, never a
// second client; a card dragged onto Archived asks first, and only the
// confirmation sends the status change; a viewer without the right to
// manage clients cannot drag and sends nothing. Screenshots in English and
// Bulgarian at 1280x800 and 1100x680 land in build/e2e/clients-board-*.png.
import { join, resolve } from "node:path";

import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";

/** @typedef {import("playwright-core").Page} Page */

const OWNER = "elena@larkspur.example";
const VIEWER = "ana@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const VIEW_RIGHT = { "clients.manage.own_team": "view" };

/** @param {string} path */
const bare = (path) => String(path).replace(/^\/api\/v1/, "");

/** @param {Page} page @param {boolean} en */
async function openBoard(page, en) {
  await page.getByRole("radio", { name: en ? "Board" : "Табло" }).click();
  await page.locator("[data-col-status='archived']").waitFor();
}

/** @param {Page} page @param {string} clientId */
const cardOf = (page, clientId) => page.locator(`[data-client-card='${clientId}']`);

/**
 * Presses on a card's upper part and drags it onto a column's middle in steps, as a hand would.
 * @param {Page} page @param {string} clientId @param {string} column
 */
async function dragCard(page, clientId, column) {
  const from = await cardOf(page, clientId).locator(":scope > div").first().boundingBox();
  const to = await page.locator(`[data-col-status='${column}']`).boundingBox();
  if (!from || !to) throw new Error("card or column not drawn");
  await page.mouse.move(from.x + 30, from.y + 12);
  await page.mouse.down();
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 3, { steps: 12 });
  return {
    release: async () => page.mouse.up(),
    // Back over the card's own column, where a release moves nothing.
    putBack: async () => {
      await page.mouse.move(from.x + 30, from.y + 12, { steps: 6 });
      await page.mouse.up();
    },
  };
}

/** @param {import("./groups.mjs").GroupRun} run */
export async function runClientsBoardChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "clients-board-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, grant, replace } = doubleControls(double.url);
  const writes = async () =>
    (await requestsTo(double.url)).map((r) => ({ ...r, path: bare(r.path) })).filter((r) => r.method !== "GET" && !r.path.startsWith("/auth/"));
  /** @param {string} email @param {string} language @param {{ width: number; height: number }} viewport */
  const open = (email, language, viewport) => openSignedIn(browser, { pageUrl, email, path: "/clients", language, viewport, timeout: 15000 });
  try {
    for (const language of ["en", "bg"]) {
      const en = language === "en";
      await check(`clients-board: the board and the new-client dialog in ${language}`, async () => {
        await reset();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          const { context, page, errors } = await open(OWNER, language, viewport);
          try {
            await openBoard(page, en);
            await cardOf(page, "client-harbor").waitFor();
            await page.screenshot({ path: join(shotDir, `clients-board-${language}-${size}.png`) });
            const drag = await dragCard(page, "client-northwind", "active");
            await page.locator("[data-drag-ghost]").waitFor();
            await page.screenshot({ path: join(shotDir, `clients-board-drag-${language}-${size}.png`) });
            await drag.putBack();
            await page.locator("[data-drag-ghost]").waitFor({ state: "detached" });
            await page.getByRole("button", { name: en ? "New client" : "Нов клиент" }).click();
            const dialog = page.getByRole("dialog");
            await dialog.getByText(en ? "Primary Contact" : "Основен контакт").waitFor();
            await dialog.getByRole("button", { name: "Create Client" }).click();
            await dialog.getByText("Name must be at least 2 characters").waitFor();
            await page.screenshot({ path: join(shotDir, `clients-board-form-${language}-${size}.png`) });
            expectEqual((await writes()).filter((r) => r.path.startsWith("/clients")).length, 0, "nothing sent for invalid values");
            expectEqual(errors, [], "no page errors");
          } finally {
            await context.close();
          }
        }
      });
    }

    /** @param {Page} page */
    const fillClient = async (page) => {
      const dialog = page.getByRole("dialog");
      await dialog.getByLabel(/Company name/).fill("Birch Analytics");
      await dialog.getByLabel(/Website/).fill("birch.example");
      await dialog.getByLabel(/First name/).fill("Vera");
      await dialog.getByLabel(/Last name/).fill("Nikolova");
      await dialog.getByLabel(/^Email/).fill("vera@birch.example");
      await dialog.getByLabel(/^Phone/).fill("+359 88 300 0001");
      return dialog;
    };

    await check("clients-board: a new client with its contact and its portal invitation, one after another", async () => {
      await reset();
      const { context, page, errors } = await open(OWNER, "en", WIDE);
      try {
        await page.getByRole("button", { name: "New client" }).click();
        const dialog = await fillClient(page);
        await dialog.getByText("Portal access", { exact: true }).waitFor();
        await dialog.getByRole("button", { name: "Create Client" }).click();
        await dialog.waitFor({ state: "detached" });
        await page.getByText("Birch Analytics").first().waitFor();
        const sent = (await writes()).filter((r) => r.method === "POST");
        expectEqual(sent.map((r) => r.path), ["/clients", "/client-contacts", "/portal-access/invite"], "client, contact, invitation");
        expectEqual(sent[0].body.website, "https://birch.example", "https before a bare host");
        const clientId = (await (await fetch(`${double.url}/__test/collections/clients`)).json()).find((/** @type {any} */ c) => c.name === "Birch Analytics")?._id;
        expectEqual([sent[1].body.client_id, sent[1].body.is_primary, sent[2].body.client_id, sent[2].body.name], [clientId, true, clientId, "Vera Nikolova"], "both into the new client");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients-board: a refused contact is retried into the client already made", async () => {
      await reset();
      await replace("request-faults", [{ method: "POST", path: "/client-contacts" }]);
      const { context, page, errors } = await open(OWNER, "en", WIDE);
      try {
        await page.getByRole("button", { name: "New client" }).click();
        const dialog = await fillClient(page);
        await dialog.getByRole("button", { name: "Create Client" }).click();
        await page.getByText("Failed to create client").waitFor();
        expectEqual(await dialog.getByLabel(/Company name/).inputValue(), "Birch Analytics", "the values stay");
        await dialog.getByRole("button", { name: "Create Client" }).click();
        await dialog.waitFor({ state: "detached" });
        const posts = (await writes()).filter((r) => r.method === "POST").map((r) => r.path);
        expectEqual(posts, ["/clients", "/client-contacts", "/client-contacts", "/portal-access/invite"], "the retry sends only the missing steps");
        const named = (await (await fetch(`${double.url}/__test/collections/clients`)).json()).filter((/** @type {any} */ c) => c.name === "Birch Analytics");
        expectEqual(named.length, 1, "one client");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients-board: dragging a client onto Archived asks first; cancel sends nothing, confirm sends the status", async () => {
      await reset();
      const { context, page, errors } = await open(OWNER, "en", WIDE);
      try {
        await openBoard(page, true);
        await (await dragCard(page, "client-harbor", "archived")).release();
        const confirm = page.getByRole("alertdialog");
        await confirm.getByText(/Archive Harbor Foods\?/).waitFor();
        await page.screenshot({ path: join(shotDir, "clients-board-archive-en-wide.png") });
        await confirm.getByRole("button", { name: "Cancel" }).click();
        await confirm.waitFor({ state: "detached" });
        expectEqual((await writes()).filter((r) => r.method === "PATCH").length, 0, "cancel sends nothing");

        await (await dragCard(page, "client-harbor", "archived")).release();
        await page.getByRole("alertdialog").getByRole("button", { name: "Archive", exact: true }).click();
        await page.locator("[data-col-status='archived'] [data-client-card='client-harbor']").waitFor();
        const patches = (await writes()).filter((r) => r.method === "PATCH");
        expectEqual(patches.map((r) => [r.path, r.body]), [["/clients/client-harbor", { status_id: "cs-archived" }]], "one change of the status alone");

        // A move that does not archive goes at once, and a drop on its own column sends nothing.
        await (await dragCard(page, "client-northwind", "onboarding")).release();
        await (await dragCard(page, "client-northwind", "active")).release();
        await page.locator("[data-col-status='active'] [data-client-card='client-northwind']").waitFor();
        expectEqual((await writes()).filter((r) => r.method === "PATCH").length, 2, "only the move to another column");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients-board: a viewer without the right to manage clients cannot drag and sends nothing", async () => {
      await reset();
      await grant("emp-member", VIEW_RIGHT);
      const { context, page, errors } = await open(VIEWER, "en", WIDE);
      try {
        await openBoard(page, true);
        expectEqual(await page.getByRole("button", { name: "New client" }).count(), 0, "no New client");
        const drag = await dragCard(page, "client-harbor", "archived");
        expectEqual(await page.locator("[data-drag-ghost]").count(), 0, "no ghost");
        await drag.release();
        expectEqual(await page.getByRole("alertdialog").count(), 0, "no confirmation");
        await cardOf(page, "client-harbor").getByRole("button", { name: /View client details/ }).click();
        await page.waitForFunction(() => location.pathname.startsWith("/clients/client-harbor"));
        expectEqual((await writes()).filter((r) => r.path.startsWith("/clients")).length, 0, "nothing sent");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });
  } finally {
    await close();
  }
}
