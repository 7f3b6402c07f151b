// Browser checks of the work view's timeline against the service double, in
// Debian's Chromium, signed in as the studio intranet's manager: the Gantt
// chart opens on today, a wheel step zooms around the day under the
// pointer, a drag pans it, "Today" brings today back to a third of the
// width, and a click on a bar opens its item. With a plan of hundreds of
// rows, it draws only those near the view, keyboard focus walks on past the
// drawn edge with the names level with their bars, and a drag from a bar
// pans down the long list without opening it. Screenshots in English and
// Bulgarian land in build/e2e/gantt-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { LONG_TASKS, longPlanCompany, longTaskId } from "./long-plan.mjs";
import { rowPlace, tabThroughRows } from "./timeline-walk.mjs";
import { settled, viewArrived } from "./waits.mjs";

/**
 * @typedef {import("playwright-core").Page} Page
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

const MANAGER = "georgi@larkspur.example";
const PROJECT_PATH = "/projects/proj-intranet";

const TEXTS = {
  en: { tasksTab: /Tasks & Milestones/, timeline: "Timeline", today: "Today", zoomIn: "Zoom in", unscheduled: /unscheduled items — switch to list view/ },
  bg: { tasksTab: /Задачи и етапи/, timeline: "Времева линия", today: "Днес", zoomIn: "Увеличаване", unscheduled: /ненасрочени елемента — превключете към списъка/ },
};

/** What the chart pane shows: its scroll, width and the today line's place in it. @param {Page} page */
async function paneState(page) {
  return page.locator("[data-gantt-timeline] [data-timeline-pane]").evaluate((pane) => {
    const line = pane.querySelector("[data-today-line]");
    const box = pane.getBoundingClientRect();
    return {
      scrollLeft: pane.scrollLeft,
      scrollTop: pane.scrollTop,
      width: pane.clientWidth,
      left: box.left,
      top: box.top,
      todayAt: line ? line.getBoundingClientRect().left - box.left : null,
      percent: Number(document.querySelector("[data-gantt-timeline] [data-zoom-percent]")?.textContent?.replace("%", "")),
    };
  });
}

const PANE = "[data-gantt-timeline] [data-timeline-pane]";
/** The label and bar of the long run's `i`-th task. @param {number} i */
const longRow = (i) => /** @type {const} */ ([`[data-gantt-label='${longTaskId(i)}']`, `[data-gantt-bar='${longTaskId(i)}']`]);

/** The day under a pane x at a day width, counted from the drawing's start. @param {{ scrollLeft: number }} s @param {number} x @param {number} dayWidth */
const dayUnder = (s, x, dayWidth) => (s.scrollLeft + x) / dayWidth;

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runGanttChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "gantt-check" });
  const long = await startPagesCheck({ webDir, freePort, dir: "gantt-long-check", doubleOptions: { company: longPlanCompany } });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {"en" | "bg"} language @param {{ url?: string; viewport?: { width: number; height: number } }} [at] */
  const openTimeline = async (language, at = {}) => {
    const opened = await openSignedIn(browser, { pageUrl: at.url ?? pageUrl, email: MANAGER, language, path: PROJECT_PATH, viewport: at.viewport });
    await opened.page.getByRole("tab", { name: TEXTS[language].tasksTab }).click();
    await viewArrived(opened.page.locator("[data-work-view]"));
    await opened.page.getByRole("radio", { name: TEXTS[language].timeline, exact: true }).click();
    await viewArrived(opened.page.locator("[data-gantt-timeline] [data-gantt-bar='ms-sin-wiki']"));
    // The first today scroll runs 100 ms after the chart shows.
    await opened.page.waitForFunction(() => (document.querySelector("[data-gantt-timeline] [data-timeline-pane]")?.scrollLeft ?? 0) > 0);
    return opened;
  };
  try {
    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`gantt (${language}): the timeline opens on today, with its rows, bars and unscheduled count`, async () => {
        await closing(openTimeline(language), async ({ page, errors }) => {
          const chart = page.locator("[data-gantt-timeline]");
          await chart.locator("[data-gantt-bar='task-sin-pages']").waitFor();
          await chart.getByText(TEXTS[language].unscheduled).waitFor();
          const s = await paneState(page);
          expectEqual(s.percent, 100, "first scale");
          expectEqual(Math.abs((s.todayAt ?? 0) - s.width / 3) < 2, true, `today at a third of the pane (${s.todayAt} of ${s.width})`);
          await page.screenshot({ path: join(shotDir, `gantt-timeline-${language}.png`) });
          await chart.locator("[data-gantt-bar='task-sin-pages']").hover();
          await page.locator("[data-gantt-tooltip]").waitFor();
          await page.screenshot({ path: join(shotDir, `gantt-tooltip-${language}.png`) });
          expectEqual(errors, [], "page errors");
        });
      });
    }

    await check("gantt (en): a wheel step zooms around the pointer, a drag pans, Today comes back, a bar opens its task", async () => {
      await closing(openTimeline("en"), async ({ page, errors }) => {
        const before = await paneState(page);
        const x = Math.round(before.width * 0.7);
        const pageScroll = await page.evaluate(() => scrollY);
        await page.mouse.move(before.left + x, before.top + 60);
        await page.mouse.wheel(0, -100);
        await page.waitForFunction(() => document.querySelector("[data-gantt-timeline] [data-zoom-percent]")?.textContent === "108%");
        await settled(page);
        const zoomed = await paneState(page);
        // One step is 1 px a day more: 12 to 13.
        const [from, to] = [dayUnder(before, x, 12), dayUnder(zoomed, x, 13)];
        expectEqual(Math.abs(to - from) < 0.1, true, `the day under the pointer stays (${from} → ${to})`);
        expectEqual(await page.evaluate(() => scrollY), pageScroll, "page scroll under the wheel");
        await page.screenshot({ path: join(shotDir, "gantt-zoomed-en.png") });

        await page.mouse.move(before.left + 300, before.top + 60);
        await page.mouse.down();
        await page.mouse.move(before.left + 150, before.top + 60, { steps: 6 });
        await page.mouse.up();
        const panned = await paneState(page);
        expectEqual(Math.round(panned.scrollLeft - zoomed.scrollLeft), 150, "pan by the drag");
        await page.screenshot({ path: join(shotDir, "gantt-panned-en.png") });

        await page.getByRole("button", { name: "Today", exact: true }).click();
        const back = await paneState(page);
        expectEqual(Math.abs((back.todayAt ?? 0) - back.width / 3) < 2, true, `today back at a third (${back.todayAt} of ${back.width})`);

        // The work view opens every milestone at first, so its tasks are drawn.
        await page.locator("[data-gantt-timeline] [data-gantt-bar='task-sin-pages']").click();
        await page.getByRole("dialog").getByText("Write the first pages").first().waitFor();
        await page.screenshot({ path: join(shotDir, "gantt-opened-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    for (const [language, width, height] of /** @type {const} */ ([["en", 1280, 800], ["bg", 1100, 680]])) {
      await check(`gantt (${language}, ${width}x${height}): a long plan draws the rows near the view, and keyboard focus walks past their edge`, async () => {
        await closing(openTimeline(language, { url: long.pageUrl, viewport: { width, height } }), async ({ page, errors }) => {
          const count = Number((await page.locator("[data-gantt-count]").innerText()).split(" ")[0]);
          expectEqual(count > LONG_TASKS, true, `all ${count} rows counted`);
          const drawn = await page.locator("[data-gantt-timeline] [data-gantt-label]").count();
          expectEqual(drawn < 60, true, `only the rows near the view drawn (${drawn} of ${count})`);

          // Through the names' expand buttons, well past what was drawn at first.
          await page.locator(`${longRow(0)[0]} button`).focus();
          await tabThroughRows(page, 0, 45, (i) => longRow(i)[0]);
          expectEqual(await rowPlace(page, ...longRow(45), PANE), { drawn: true, level: true, inView: true }, "the 46th name's row in view, level with its bar");
          await page.screenshot({ path: join(shotDir, `gantt-long-focus-${language}-${width}.png`) });

          // Through the bars, which the pane scrolls to itself.
          await page.locator(longRow(45)[1]).focus();
          await tabThroughRows(page, 45, 40, (i) => longRow(i)[1]);
          expectEqual(await rowPlace(page, ...longRow(85), PANE), { drawn: true, level: true, inView: true }, "the 86th bar in view, level with its name");
          expectEqual(errors, [], "page errors");
        });
      });
    }

    await check("gantt (en): a drag from a bar pans down a long plan, drawing the rows it reaches, and opens nothing", async () => {
      await closing(openTimeline("en", { url: long.pageUrl }), async ({ page, errors }) => {
        await page.locator(PANE).scrollIntoViewIfNeeded();
        const startTop = await page.locator(PANE).evaluate((pane) => pane.scrollTop);
        for (let drag = 0; drag < 4; drag += 1) {
          // The lowest bar wholly in view, pressed and pulled up 360 px.
          const from = await page.locator(PANE).evaluate((pane) => {
            const p = pane.getBoundingClientRect();
            const bars = [...pane.querySelectorAll("[data-gantt-bar]")].map((b) => b.getBoundingClientRect()).filter((b) => b.top > p.top + 60 && b.bottom < Math.min(p.top + pane.clientHeight, innerHeight) && b.left > p.left && b.right < p.right);
            const low = bars.sort((a, b) => b.top - a.top)[0];
            return low ? { x: low.left + Math.min(low.width / 2, 20), y: low.top + low.height / 2 } : null;
          });
          if (!from) throw new Error(`no bar in view to drag at drag ${drag + 1}`);
          await page.mouse.move(from.x, from.y);
          await page.mouse.down();
          await page.mouse.move(from.x, from.y - 360, { steps: 12 });
          await page.mouse.up();
        }
        const top = await page.locator(PANE).evaluate((pane) => pane.scrollTop);
        expectEqual(Math.round(top - startTop), 4 * 360, "panned by the drags");
        // The row now in the middle of the pane: drawn, with its name level.
        const middle = await page.locator(PANE).evaluate((pane) => {
          const p = pane.getBoundingClientRect();
          const at = document.elementsFromPoint(p.left - 120, p.top + pane.clientHeight / 2).find((el) => el.closest("[data-gantt-label]"));
          return at?.closest("[data-gantt-label]")?.getAttribute("data-gantt-label") ?? null;
        });
        expectEqual(middle?.startsWith("task-long-"), true, `a row of the long run in the middle (${middle})`);
        expectEqual(await rowPlace(page, `[data-gantt-label='${middle}']`, `[data-gantt-bar='${middle}']`, PANE), { drawn: true, level: true, inView: true }, "its name level with its bar");
        expectEqual(await page.getByRole("dialog").count(), 0, "no item opened by the drags");
        await page.screenshot({ path: join(shotDir, "gantt-long-dragged-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await long.close();
    await close();
  }
}
