// End-to-end checks of the notebook page and its shared canvas against the
// service double, in Debian's Chromium: the team member's shelf, two people
// drawing on one notebook (each sees the other's strokes and cursor), a
// refused change put back where it was, and the notebook saved as PNG and
// as PDF through the save dialog. Screenshots in English and Bulgarian land
// in build/e2e/notebook-*.png.
import { join, resolve } from "node:path";

import { board, dragOver, inked, inkedIn, pixel, until } from "./board-canvas.mjs";
import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { catchSaves, savedEntries, writtenTo } from "./saved-files.mjs";
import { settled } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("playwright-core").Browser} Browser
 */

const NOTEBOOK = "nb-checkout";

/**
 * @param {Browser} browser @param {string} pageUrl @param {string} email
 * @param {{ language?: string; path?: string; width?: number; height?: number }} [how]
 */
function openNotebook(browser, pageUrl, email, how = {}) {
  return openSignedIn(browser, { pageUrl, email, language: how.language, path: how.path ?? `/notebook?n=${NOTEBOOK}`, viewport: { width: how.width ?? 1280, height: how.height ?? 820 }, timeout: 15000 });
}

/**
 * @param {{ browser: Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runNotebookChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "notebook-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    for (const language of ["en", "bg"]) {
      await check(`notebook: the shelf and an open notebook in ${language}`, async () => {
        await closing(openNotebook(browser, pageUrl, "ana@larkspur.example", { language, path: "/notebook" }), async ({ page, errors }) => {
          const shelf = page.getByRole("navigation", { name: language === "en" ? "Notebook" : "Бележник" });
          await shelf.getByText("Checkout sketches").waitFor();
          await shelf.getByText("Brand roadmap").waitFor();
          await page.getByText(language === "en" ? "Pick a notebook" : "Изберете бележник").waitFor();
          await page.screenshot({ path: join(shotDir, `notebook-shelf-${language}.png`) });
          await shelf.getByText("Checkout sketches").click();
          await page.waitForFunction((id) => new URLSearchParams(location.search).get("n") === id, NOTEBOOK);
          await board(page);
          await page.getByText("Design the checkout flow").waitFor();
          await settled(page);
          await page.screenshot({ path: join(shotDir, `notebook-open-${language}.png`) });
          expectEqual(errors, [], "page errors");
        });
      });
    }

    await check("notebook: two people on one board see each other's strokes and cursors", async () => {
      const ana = await openNotebook(browser, pageUrl, "ana@larkspur.example");
      const georgi = await openNotebook(browser, pageUrl, "georgi@larkspur.example");
      try {
        const anaBox = await board(ana.page);
        const georgiBox = await board(georgi.page);
        // Both see the other in the status row once both have joined.
        await ana.page.getByRole("list", { name: "In this notebook" }).getByTitle("Georgi Ivanov").waitFor();
        const surface = await pixel(georgi.page, 600, 600);

        // Ana draws a rectangle well away from the stored shapes.
        await ana.page.getByRole("button", { name: "Rectangle" }).click();
        await dragOver(ana.page, anaBox, [[560, 420], [640, 470], [700, 500]], 6);
        await until(georgi.page, async () => inked(await pixel(georgi.page, 560, 460), surface), "Ana's rectangle on Georgi's board");

        // Georgi's pointer shows on Ana's board with his name.
        await georgi.page.mouse.move(georgiBox.x + 300, georgiBox.y + 500);
        await georgi.page.mouse.move(georgiBox.x + 320, georgiBox.y + 520, { steps: 4 });
        await ana.page.locator("[data-cursor='Georgi Ivanov']").waitFor();

        // And Georgi's stroke reaches Ana.
        await georgi.page.getByRole("toolbar").getByRole("button", { name: "Draw", exact: true }).click();
        await dragOver(georgi.page, georgiBox, [[150, 300], [250, 340], [350, 300]], 10);
        await until(ana.page, () => inkedIn(ana.page, { x: 190, y: 295, w: 120, h: 50 }, surface), "Georgi's stroke on Ana's board");
        await ana.page.screenshot({ path: join(shotDir, "notebook-shared-ana.png") });
        await georgi.page.screenshot({ path: join(shotDir, "notebook-shared-georgi.png") });
        // A stroke shows on the other board as a draft before its batched
        // write is stored, so the stored list may lag behind what is seen.
        const storedTypes = async () => {
          const stored = /** @type {{ notebook_id: string; type: string }[]} */ (await doubleControls(double.url).collection("notebook-elements"));
          return stored.filter((e) => e.notebook_id === NOTEBOOK).map((e) => e.type).slice(-2);
        };
        await until(ana.page, async () => JSON.stringify(await storedTypes()) === JSON.stringify(["rect", "freehand"]), "both shapes stored").catch(() => undefined);
        expectEqual(await storedTypes(), ["rect", "freehand"], "stored shapes");
        expectEqual([...ana.errors, ...georgi.errors], [], "page errors");
      } finally {
        await ana.context.close();
        await georgi.context.close();
      }
    });

    await check("notebook: a refused move puts the shape back and says so", async () => {
      await closing(openNotebook(browser, pageUrl, "ana@larkspur.example"), async (ana) => {
        const box = await board(ana.page);
        const surface = await pixel(ana.page, 900, 600);
        // The rectangle drawn above has its left edge at x 560, y 420 to 500.
        if (!inked(await pixel(ana.page, 560, 460), surface)) throw new Error("the rectangle is not where it was drawn");
        await ana.page.route("**/canvas/elements", (route) =>
          route.request().method() === "PATCH"
            ? route.fulfill({ status: 409, contentType: "application/json", body: JSON.stringify({ message: "The board is locked" }) })
            : route.fallback(),
        );
        await dragOver(ana.page, box, [[560, 460], [660, 520], [760, 560]], 8);
        await ana.page.getByText("Could not save to this notebook").waitFor();
        await ana.page.getByText("The board is locked").waitFor();
        await until(ana.page, async () => inked(await pixel(ana.page, 560, 460), surface) && !inked(await pixel(ana.page, 760, 560), surface), "the rectangle back in its place");
        await ana.page.screenshot({ path: join(shotDir, "notebook-refused.png") });
        await ana.page.unroute("**/canvas/elements");
      });
    });

    await check("notebook: exported as PNG and as PDF under its name", async () => {
      await closing(openNotebook(browser, pageUrl, "ana@larkspur.example"), async (ana) => {
        await board(ana.page);
        await catchSaves(ana.page);
        const written = [];
        for (const [item, name] of [["Image (PNG)", "Checkout sketches.png"], ["Document (PDF)", "Checkout sketches.pdf"]]) {
          await ana.page.getByRole("button", { name: "Export" }).click();
          await ana.page.getByRole("menuitem", { name: item }).click();
          await ana.page.getByText("Saved").first().waitFor();
          written.push(await writtenTo(ana.page, `/tmp/${name}`));
        }
        const saved = await savedEntries(ana.page);
        expectEqual(saved.filter((s) => s.defaultPath).map((s) => s.defaultPath), ["Checkout sketches.png", "Checkout sketches.pdf"], "proposed names");
        expectEqual(saved.filter((s) => s.path).map((s) => s.path), ["/tmp/Checkout sketches.png", "/tmp/Checkout sketches.pdf"], "files written");
        expectEqual(written.map((bytes) => [...bytes.subarray(0, 4)]), [[0x89, 0x50, 0x4e, 0x47], [0x25, 0x50, 0x44, 0x46]], "file signatures");
        if (written.some((bytes) => bytes.length < 1000)) throw new Error(`files too small: ${written.map((bytes) => bytes.length).join(", ")}`);
        expectEqual(ana.errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
