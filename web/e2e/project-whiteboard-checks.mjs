// Browser checks of a project's whiteboard tab against the service double,
// in Debian's Chromium: the web shop's board beside its revisions in English
// and Bulgarian, two people on one board (a stroke, a snapshot, a restore
// that takes both boards back and a deletion, each seen by the other at
// once), and a team member who may only look, with the panel's collapsed
// state kept across a reload. Screenshots land in
// build/e2e/project-whiteboard-*.png.
import { join, resolve } from "node:path";

import { board, dragOver, inkedNear, pixel, until } from "./board-canvas.mjs";
import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { settled } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("playwright-core").Browser} Browser
 */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";
const PROJECT = "proj-site";

/** @param {Browser} browser @param {string} pageUrl @param {string} email @param {string} [language] @param {{ width: number; height: number }} [viewport] */
async function openBoardTab(browser, pageUrl, email, language = "en", viewport = { width: 1440, height: 960 }) {
  const opened = await openSignedIn(browser, { pageUrl, email, language, path: `/projects/${PROJECT}`, viewport, timeout: 15000 });
  await opened.page.getByRole("tab", { name: language === "en" ? "Whiteboard" : "Бяла дъска" }).click();
  return opened;
}

/** @param {Page} page */
const revisions = (page) => page.getByRole("complementary", { name: "Revisions" });
/** @param {Page} page @param {number} n */
const card = (page, n) => revisions(page).getByRole("listitem", { name: `#${n}`, exact: true });

/**
 * @param {{ browser: Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectWhiteboardChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "project-whiteboard-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const stored = async () =>
    /** @type {{ project_id: string; type: string }[]} */ (await doubleControls(double.url).collection("project-whiteboard-elements")).filter((e) => e.project_id === PROJECT);
  try {
    for (const language of ["en", "bg"]) {
      await check(`project whiteboard: the board beside its revisions in ${language}`, async () => {
        await closing(openBoardTab(browser, pageUrl, MANAGER, language), async ({ page, errors }) => {
          await board(page);
          const panel = page.getByRole("complementary", { name: language === "en" ? "Revisions" : "Версии" });
          await panel.getByText("Checkout review").waitFor();
          expectEqual(await panel.getByRole("listitem").count(), 4, "revisions listed");
          await panel.getByText(language === "en" ? "Awaiting approval" : "Чака одобрение").waitFor();
          // The approver of #3 is not known: the line says only when.
          await panel.getByText(language === "en" ? "Approved on" : "Одобрена на", { exact: false }).waitFor();
          expectEqual(await panel.getByText("—", { exact: false }).count(), 0, "dashes for what is not known");
          await panel.getByText("The slots should sit above the total.").waitFor();
          await panel.getByRole("listitem").first().getByRole("button", { name: language === "en" ? "Preview" : "Преглед" }).click();
          await panel.getByTestId("revision-preview").waitFor();
          await settled(page);
          await page.screenshot({ path: join(shotDir, `project-whiteboard-${language}.png`) });
          await page.getByRole("button", { name: language === "en" ? "Snapshot" : "Моментна снимка" }).click();
          await page.getByRole("dialog").waitFor();
          await page.screenshot({ path: join(shotDir, `project-whiteboard-snapshot-${language}.png`) });
          expectEqual(errors, [], "page errors");
        });
      });
    }

    await check("project whiteboard: a stroke, a snapshot, a restore and a deletion reach the second viewer", async () => {
      const georgi = await openBoardTab(browser, pageUrl, MANAGER);
      const elena = await openBoardTab(browser, pageUrl, OWNER);
      try {
        const box = await board(georgi.page);
        await board(elena.page);
        await georgi.page.getByRole("list", { name: "On this board" }).getByTitle("Elena Marinova").waitFor();
        const surface = await pixel(elena.page, box.width - 40, box.height - 120);
        expectEqual((await stored()).length, 3, "stored shapes before");

        // Georgi draws a rectangle away from the stored shapes; Elena sees it.
        await georgi.page.getByRole("button", { name: "Rectangle" }).click();
        await dragOver(georgi.page, box, [[520, 420], [580, 460], [640, 500]], 6);
        await until(elena.page, () => inkedNear(elena.page, 520, 460, surface), "Georgi's rectangle on Elena's board");
        await until(georgi.page, async () => (await stored()).length === 4, "the rectangle stored");

        // Georgi snapshots the board; the new revision shows on Elena's list.
        await georgi.page.getByRole("button", { name: "Snapshot" }).click();
        const dialog = georgi.page.getByRole("dialog", { name: "Save a revision" });
        await dialog.getByLabel("Title").fill("  With the new box  ");
        await dialog.getByRole("button", { name: "Save" }).click();
        await georgi.page.getByText("Revision saved").waitFor();
        await card(elena.page, 5).getByText("With the new box").waitFor();
        await card(elena.page, 5).getByText("4 elements · Georgi Ivanov").waitFor();

        // Restoring the first wireframe takes both boards back to one shape.
        await card(georgi.page, 1).getByRole("button", { name: "Restore" }).click();
        const restore = georgi.page.getByRole("dialog", { name: "Restore this revision" });
        await restore.getByText("Revision #1 — this will replace the live board").waitFor();
        await restore.getByTestId("revision-preview").waitFor();
        await georgi.page.screenshot({ path: join(shotDir, "project-whiteboard-restore-en.png") });
        await restore.getByRole("button", { name: "Restore" }).click();
        await georgi.page.getByText("Whiteboard restored").waitFor();
        expectEqual((await stored()).map((e) => e.type), ["rect"], "stored shapes after the restore");
        await until(elena.page, async () => !(await inkedNear(elena.page, 520, 460, surface)), "the rectangle gone from Elena's board");
        await until(georgi.page, async () => !(await inkedNear(georgi.page, 520, 460, surface)), "the rectangle gone from Georgi's board");
        await elena.page.screenshot({ path: join(shotDir, "project-whiteboard-restored-elena.png") });

        // Deleting the new revision leaves the live board as it is.
        await card(georgi.page, 5).getByRole("button", { name: "Delete" }).click();
        await georgi.page.getByRole("alertdialog", { name: "Delete revision" }).getByRole("button", { name: "Delete" }).click();
        await georgi.page.getByText("Revision deleted").waitFor();
        await card(elena.page, 5).waitFor({ state: "detached" });
        expectEqual((await stored()).length, 1, "stored shapes after the deletion");
        expectEqual([...georgi.errors, ...elena.errors], [], "page errors");
      } finally {
        await georgi.context.close();
        await elena.context.close();
      }
    });

    await check("project whiteboard: the tool bar leaves the drawing free at 100 %, one press of Text starts a text, and keys typed are text", async () => {
      const georgi = await openBoardTab(browser, pageUrl, MANAGER, "en", { width: 1280, height: 800 });
      try {
        const { page } = georgi;
        const box = await board(page);
        const surface = await pixel(page, box.width - 40, box.height - 120);
        const bar = await page.getByRole("toolbar").boundingBox();
        if (!bar) throw new Error("no tool bar");
        // The web shop's wireframe box has its top edge at the board's origin + 40.
        const topInk = await page.evaluate(([x, bg]) => {
          const canvas = /** @type {HTMLCanvasElement} */ (document.querySelector("[role='application'] canvas"));
          const ratio = canvas.width / canvas.getBoundingClientRect().width;
          const column = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d")).getImageData(Math.round(x * ratio), 0, 1, canvas.height).data;
          for (let i = 0; i < column.length; i += 4) {
            if ([0, 1, 2].some((c) => Math.abs(/** @type {number} */ (column[i + c]) - /** @type {number} */ (bg[c])) > 40)) return i / 4 / ratio;
          }
          return null;
        }, /** @type {const} */ ([200, surface]));
        const barBottom = bar.y + bar.height - box.y;
        if (topInk === null || topInk <= barBottom) throw new Error(`the drawing starts at ${topInk} px, under the tool bar that ends at ${barBottom} px`);
        await page.screenshot({ path: join(shotDir, "project-whiteboard-top-en.png") });

        await page.getByRole("button", { name: "Text", exact: true }).click();
        await page.mouse.click(box.x + box.width * 0.6, box.y + box.height * 0.75);
        const editor = page.getByRole("textbox", { name: "Type…" });
        await editor.waitFor();
        expectEqual(await editor.evaluate((el) => el === document.activeElement), true, "the new text has the focus");
        await page.keyboard.type("Rv ");
        expectEqual(await editor.inputValue(), "Rv ", "typed text");
        expectEqual(await page.getByRole("button", { name: "Text", exact: true }).getAttribute("aria-pressed"), "true", "tool after typing");
        await page.keyboard.press("Control+Enter");
        await until(page, async () => (await stored()).some((e) => /** @type {any} */ (e).text === "Rv "), "the text stored");
        expectEqual(georgi.errors, [], "page errors");
      } finally {
        await georgi.context.close();
      }
    });

    await check("project whiteboard: a team member only looks, and the collapsed panel stays collapsed", async () => {
      await closing(openBoardTab(browser, pageUrl, MEMBER), async (ana) => {
        await board(ana.page);
        await ana.page.getByText("Read only").waitFor();
        const panel = revisions(ana.page);
        await panel.getByRole("listitem").first().waitFor();
        expectEqual(await panel.getByRole("button", { name: "Snapshot" }).count(), 0, "no snapshot");
        expectEqual(await panel.getByRole("button", { name: "Restore" }).count(), 0, "no restore");
        expectEqual(await panel.getByRole("button", { name: "Delete" }).count(), 0, "no delete");
        await panel.getByRole("button", { name: "Hide revisions" }).click();
        await ana.page.getByRole("button", { name: "Show revisions" }).waitFor();
        expectEqual(await ana.page.evaluate(() => localStorage.getItem("corvane_wb_revisions_collapsed")), "1", "kept collapsed");
        await ana.page.screenshot({ path: join(shotDir, "project-whiteboard-readonly-en.png") });
        // The tab is drawn anew on return; only the stored choice remains.
        await ana.page.getByRole("tab", { name: "Overview" }).click();
        await ana.page.getByRole("tab", { name: "Whiteboard" }).click();
        await board(ana.page);
        await ana.page.getByRole("button", { name: "Show revisions" }).waitFor();
        await ana.page.getByRole("button", { name: "Show revisions" }).click();
        await revisions(ana.page).getByRole("button", { name: "Hide revisions" }).waitFor();
        expectEqual(await ana.page.evaluate(() => localStorage.getItem("corvane_wb_revisions_collapsed")), "0", "kept open");
        expectEqual(ana.errors, [], "page errors");
      });
    });

    await check("project whiteboard: on a narrow window the panel starts collapsed below the board", async () => {
      await closing(openBoardTab(browser, pageUrl, MANAGER, "en", { width: 900, height: 900 }), async ({ page, errors }) => {
        const box = await board(page);
        const strip = page.getByRole("button", { name: "Show revisions" });
        await strip.waitFor();
        const stripBox = await strip.boundingBox();
        if (!stripBox || stripBox.y < box.y + box.height) throw new Error("the collapsed panel is not below the board");
        if (box.height < 280) throw new Error(`the board is only ${box.height} px high`);
        await strip.click();
        await revisions(page).getByRole("listitem").first().waitFor();
        await page.screenshot({ path: join(shotDir, "project-whiteboard-narrow-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
