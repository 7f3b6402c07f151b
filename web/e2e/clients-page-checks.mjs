// Browser checks of the clients page against the service double, in
// Debian's Chromium. As the owner: the clients grouped by status in status
// order (a client of a removed status counted but in no group), revenue per
// currency, a row's hover card, the website links (one typed without a
// scheme opens as https, a `javascript:` one is no link), search and the
// status filter; a refetch after changes elsewhere leaving every drawn row,
// the focus, the scroll position and an open hover card as they were; the
// loading state while the clients are on their way, the empty state, and a
// failed read with its retry. As a manager who may only
// view clients: no create or settings action and no change sent. Screenshots
// in English and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/clients-page-*.png.
import { join, resolve } from "node:path";

import { serveCheckPage } from "./check-page.mjs";
import { apiAs, doubleControls, openSignedIn, requestsTo } from "./dashboard-session.mjs";
import { startServiceDouble } from "./service-double/server.mjs";
import { rowsDrawnAround, scrollUntilDrawn, settled, untilEqual } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const ALL_CLIENTS = 9;
const TABLE = "[data-tour='clients-table']";

/** The client rows shown, by name. @param {Page} page */
const rowNames = (page) => page.locator("[data-tour='clients-table'] [role='button'][aria-label]").evaluateAll((rows) => rows.map((r) => r.getAttribute("aria-label")));

/** @param {GroupRun} run */
export async function runClientsPageChecks({ browser, check, expectEqual, webDir, freePort }) {
  const double = await startServiceDouble({ quiet: true });
  const controls = doubleControls(double.url);
  const shotDir = resolve(webDir, "../build/e2e");
  /** @type {{ base: string; close: () => Promise<void> } | null} */
  let served = null;
  try {
    served = await serveCheckPage({ webDir, freePort, dir: "clients-page-check", input: "e2e/dashboard-check/index.html", apiUrl: double.url });
    const pageUrl = `${served.base}/e2e/dashboard-check/index.html`;
    /** @param {string} email @param {{ language?: string; viewport?: { width: number; height: number } }} [how] */
    const open = (email, how = {}) => openSignedIn(browser, { pageUrl, email, path: "/clients", language: how.language, viewport: how.viewport ?? WIDE, timeout: 15000 });

    for (const language of ["en", "bg"]) {
      await check(`clients-page: the owner's clients grouped by status in ${language}`, async () => {
        await controls.reset();
        const en = language === "en";
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          const { context, page, errors } = await open(OWNER, { language, viewport });
          try {
            await page.getByRole("heading", { level: 1, name: en ? "Clients" : "Клиенти" }).waitFor();
            await page.getByText(en ? `${ALL_CLIENTS} clients` : `${ALL_CLIENTS} клиента`).waitFor();
            // Lumen Dental's status is gone: counted, but in no group.
            await untilEqual(async () => (await rowNames(page)).length, ALL_CLIENTS - 1, "rows shown");
            const stats = page.locator("[data-tour='clients-stats']");
            await stats.getByText("+").first().waitFor();
            await page.screenshot({ path: join(shotDir, `clients-page-list-${language}-${size}.png`), fullPage: size === "wide" });
            expectEqual(errors, [], "page errors");
          } finally {
            await context.close();
          }
        }
      });
    }

    await check("clients-page: groups in status order, hover cards and website links", async () => {
      await controls.reset();
      const { context, page, errors } = await open(OWNER);
      try {
        await page.getByText(`${ALL_CLIENTS} clients`).waitFor();
        // The groups below the first draw their rows a moment after the count,
        // and a refetch can draw them again: the order is read from a reading
        // that holds every row.
        /** @type {string[]} */
        let names = [];
        await untilEqual(async () => (names = /** @type {string[]} */ (await rowNames(page))).length, ALL_CLIENTS - 1, "rows shown");
        // Within a group the highest revenue comes first.
        const at = (/** @type {string} */ name) => names.indexOf(name);
        expectEqual(names.includes("Lumen Dental"), false, "a client of a removed status is in no group");
        expectEqual(at("Birchwood Hotels") < at("Harbor Foods") && at("Harbor Foods") < at("Quill & Co") && at("Quill & Co") < at("Old Mill Crafts"), true, `prospect, active, onboarding, archived: ${names.join(", ")}`);
        const harbor = page.getByRole("button", { name: "Harbor Foods", exact: true });
        await harbor.locator("span.tabular-nums").first().hover();
        await page.getByRole("tooltip").getByText("Financial overview").waitFor();
        await page.screenshot({ path: join(shotDir, "clients-page-hover-en.png") });
        await page.mouse.move(5, 5);
        expectEqual(await page.getByRole("link", { name: "Open quill.example" }).getAttribute("href"), "https://quill.example/", "a schemeless website opens as https");
        expectEqual(await page.getByRole("link", { name: /javascript/ }).count(), 0, "a javascript: website is no link");
        await page.getByText("javascript:alert(document.domain)").waitFor();
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients-page: a refetch keeps the rows, the focus and the scroll position", async () => {
      await controls.reset();
      // Enough clients that the groups reach well below the screen, so rows
      // are drawn out of sight, in the window's margin, as well as in it.
      const demo = await controls.collection("clients");
      const extra = (/** @type {string} */ status, /** @type {string} */ word, /** @type {number} */ n) =>
        Array.from({ length: n }, (_, i) => ({ _id: `client-${word}-${i}`, name: `${word} client ${String(i).padStart(2, "0")}`, industry: "Logistics", status_id: status, created_at: "2026-01-02T10:00:00.000Z", updated_at: "2026-01-02T10:00:00.000Z" }));
      await controls.replace("clients", [...demo, ...extra("cs-active", "Active", 30), ...extra("cs-onboarding", "Onboarding", 30)]);
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, path: "/clients", viewport: WIDE, timeout: 15000, realtime: true });
      try {
        await page.getByText(`${ALL_CLIENTS + 60} clients`).waitFor();
        await scrollUntilDrawn(page, TABLE, "[aria-label='Active client 20']");
        const focused = page.getByRole("button", { name: "Active client 20", exact: true });
        await focused.scrollIntoViewIfNeeded();
        await focused.focus();
        await page.getByRole("button", { name: "Active client 29", exact: true }).waitFor({ state: "attached" });
        await page.getByRole("button", { name: "Active client 22", exact: true }).locator("span.tabular-nums").first().hover();
        const hoverCard = page.getByRole("tooltip").getByText("Financial overview");
        await hoverCard.waitFor();
        // The rows the scroll brings or takes away are drawn as a transition:
        // the rows are noted once the page is at rest, its margin drawn, and
        // they stay as they are.
        await settled(page);
        await rowsDrawnAround(page, TABLE);
        const drawnKeys = () => page.locator("[data-tour='clients-table'] li[data-window-key]").evaluateAll((rows) => rows.map((r) => r.getAttribute("data-window-key")).join());
        let lastKeys = await drawnKeys();
        await untilEqual(async () => lastKeys === (lastKeys = await drawnKeys()), true, "the rows drawn stay as they are");
        // Every row drawn now, the focused one and the scroll offsets, and
        // from here on every row taken out of the page.
        await page.evaluate(() => {
          const w = /** @type {any} */ (window);
          const rows = [...document.querySelectorAll("[data-tour='clients-table'] li[data-window-key]")];
          w.__rowsBefore = rows;
          w.__focusedBefore = document.activeElement;
          w.__scrollsBefore = [...document.querySelectorAll("*")].filter((el) => el.scrollTop !== 0).map((el) => [el, el.scrollTop]);
          w.__rowsTakenOut = [];
          new MutationObserver((changes) => {
            for (const change of changes)
              for (const node of change.removedNodes) if (node instanceof HTMLElement && node.hasAttribute("data-window-key")) w.__rowsTakenOut.push(node.getAttribute("data-window-key"));
          }).observe(/** @type {Element} */ (document.querySelector("[data-tour='clients-table']")), { childList: true, subtree: true });
        });
        const drawn = await page.evaluate(() => /** @type {any} */ (window).__rowsBefore.length);
        // A change that concerns no row (someone comes online), a refetch
        // that brings the same clients, and then a change to one client.
        const manager = await apiAs(double.url, MANAGER);
        const owner = await apiAs(double.url, OWNER);
        await manager("PATCH", "/employees/me/activity-status", { activity_status: "online" });
        await fetch(`${double.url}/__test/emit`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ event: "invalidate", payload: { domain: "clients" } }) });
        await owner("PATCH", "/clients/client-Active-21", { industry: "Cold storage" });
        await page.getByRole("button", { name: "Active client 21", exact: true }).getByText("Cold storage").waitFor();
        const after = await page.evaluate(() => {
          const w = /** @type {any} */ (window);
          return {
            takenOut: w.__rowsTakenOut,
            replaced: w.__rowsBefore.filter((/** @type {Element} */ el) => !el.isConnected).map((/** @type {Element} */ el) => el.getAttribute("data-window-key")),
            focusKept: document.activeElement === w.__focusedBefore,
            scrollsMoved: w.__scrollsBefore.filter((/** @type {[Element, number]} */ [el, top]) => el.scrollTop !== top).length,
          };
        });
        await page.screenshot({ path: join(shotDir, "clients-page-refetched-en.png") });
        expectEqual(drawn > 20, true, `rows drawn in and beyond sight: ${drawn}`);
        expectEqual({ ...after, hoverCardOpen: await hoverCard.isVisible() }, { takenOut: [], replaced: [], focusKept: true, scrollsMoved: 0, hoverCardOpen: true }, "every row the same element, the focus, the scroll position and the hover card held");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients-page: search and the status filter", async () => {
      await controls.reset();
      const { context, page, errors } = await open(OWNER);
      try {
        await page.getByText(`${ALL_CLIENTS} clients`).waitFor();
        await page.getByRole("searchbox", { name: "Search clients..." }).fill("harbor");
        await page.getByText("1 client", { exact: true }).waitFor();
        expectEqual(await rowNames(page), ["Harbor Foods"], "found by name");
        await page.getByRole("searchbox", { name: "Search clients..." }).fill("retail");
        await untilEqual(() => rowNames(page), ["Harbor Foods"], "found by industry");
        await page.getByRole("searchbox", { name: "Search clients..." }).fill("nobody at all");
        await page.getByText("No clients found").waitFor();
        await page.screenshot({ path: join(shotDir, "clients-page-no-match-en.png") });
        await page.getByRole("searchbox", { name: "Search clients..." }).fill("");
        await page.getByRole("button", { name: "All statuses" }).click();
        await page.getByRole("option", { name: "Archived" }).click();
        await untilEqual(() => rowNames(page), ["Old Mill Crafts", "Old Oak Pub"], "archived only");
        await page.getByText("2 clients", { exact: true }).waitFor();
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients-page: loading, empty and a failed read with its retry", async () => {
      await controls.reset();
      await controls.replace("clients", []);
      const clientsRead = /\/api\/v1\/clients(\?|$)/;
      const first = await openSignedIn(browser, { pageUrl, email: OWNER, path: "/approvals", viewport: WIDE, timeout: 15000 });
      try {
        // The clients' read is held until the loading state has been seen.
        /** @type {() => void} */
        let release = () => undefined;
        const held = new Promise((done) => {
          release = () => done(undefined);
        });
        await first.page.route(clientsRead, async (route) => {
          await held;
          await route.continue();
        });
        await first.page.evaluate(() => {
          history.pushState({}, "", "/clients");
          dispatchEvent(new PopStateEvent("popstate"));
        });
        await first.page.getByText("Loading clients...").waitFor();
        await first.page.screenshot({ path: join(shotDir, "clients-page-loading-en.png") });
        release();
        await first.page.getByText("No clients found").waitFor();
        await first.page.getByText("0 clients", { exact: true }).waitFor();
        await first.page.screenshot({ path: join(shotDir, "clients-page-empty-en.png") });
        expectEqual(first.errors, [], "page errors");
      } finally {
        await first.context.close();
      }

      await controls.reset();
      // The read and its automatic retries fail until the faults go.
      const fault = { method: "GET", path: "/clients", message: "down" };
      await controls.replace("request-faults", Array.from({ length: 8 }, () => fault));
      const { context, page, errors } = await open(OWNER);
      try {
        await page.getByText("The clients could not be loaded").waitFor();
        await page.screenshot({ path: join(shotDir, "clients-page-error-en.png") });
        await controls.replace("request-faults", []);
        await page.getByRole("button", { name: "Try Again" }).click();
        await page.getByText(`${ALL_CLIENTS} clients`).waitFor();
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("clients-page: a manager who may only view clients sees them read-only", async () => {
      await controls.reset();
      await controls.grant("emp-manager", { "clients.manage.own_dept": "view" });
      const { context, page, errors } = await open(MANAGER);
      try {
        await page.getByText(`${ALL_CLIENTS} clients`).waitFor();
        expectEqual(await page.getByRole("button", { name: "New client" }).count(), 0, "no create action");
        expectEqual(await page.getByRole("button", { name: "Manage statuses & tiers" }).count(), 0, "no settings action");
        expectEqual(await page.getByRole("button", { name: "Client registration closed" }).isDisabled(), true, "registration action disabled");
        await page.screenshot({ path: join(shotDir, "clients-page-viewer-en.png") });
        await page.getByRole("radio", { name: "Board" }).click();
        await page.getByTestId("client-status-board").waitFor();
        const changes = (await requestsTo(double.url)).filter((r) => r.method !== "GET" && r.path.includes("/client"));
        expectEqual(changes, [], "no change sent");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });
    await check("clients-page: the double's client changes keep the service's rights and its delete rule", async () => {
      await controls.reset();
      await controls.grant("emp-manager", { "clients.manage.own_dept": "view" });
      const owner = await apiAs(double.url, OWNER);
      const manager = await apiAs(double.url, MANAGER);
      /** @param {Promise<unknown>} call */
      const refusal = (call) => call.then(() => "accepted", (/** @type {Error} */ e) => e.message.replace(/^.*refused: /, ""));
      expectEqual(await refusal(manager("PATCH", "/clients/client-harbor", { status_id: "cs-archived" })), "403", "a viewer changes nothing");
      expectEqual(await refusal(manager("POST", "/clients", { name: "Nope" })), "403", "a viewer creates nothing");
      expectEqual(await refusal(owner("DELETE", "/clients/client-harbor")), "409", "an active client is not deleted");
      expectEqual(await refusal(owner("PATCH", "/clients/client-harbor", { status_id: "cs-nowhere" })), "400", "an unknown status");
      await owner("PATCH", "/clients/client-harbor", { status_id: "cs-archived" });
      expectEqual(await refusal(owner("DELETE", "/clients/client-harbor")), "accepted", "an archived client is deleted");
      const tiers = /** @type {{ _id: string }[]} */ ((await owner("GET", "/client-tiers")).data);
      expectEqual(tiers.map((t) => t._id), ["tier-platinum", "tier-gold", "tier-silver"], "tiers in their order");
    });
  } finally {
    await served?.close();
    await double.close();
  }
}
