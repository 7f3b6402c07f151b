// Browser checks of the work view's timeline against the service double, in
// Debian's Chromium, signed in as the studio intranet's manager: the Gantt
// chart opens on today, a wheel step zooms around the day under the
// pointer, a drag pans it, "Today" brings today back to a third of the
// width, and a click on a bar opens its item. Screenshots in English and
// Bulgarian land in build/e2e/gantt-*.png.
import { join, resolve } from "node:path";

import { openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { settled } from "./waits.mjs";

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

/** The day under a pane x at a day width, counted from the drawing's start. @param {{ scrollLeft: number }} s @param {number} x @param {number} dayWidth */
const dayUnder = (s, x, dayWidth) => (s.scrollLeft + x) / dayWidth;

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runGanttChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "gantt-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {"en" | "bg"} language */
  const openTimeline = async (language) => {
    const opened = await openSignedIn(browser, { pageUrl, email: MANAGER, language, path: PROJECT_PATH });
    await opened.page.getByRole("tab", { name: TEXTS[language].tasksTab }).click();
    await opened.page.locator("[data-work-view]").waitFor();
    await opened.page.getByRole("radio", { name: TEXTS[language].timeline, exact: true }).click();
    await opened.page.locator("[data-gantt-timeline] [data-gantt-bar='ms-sin-wiki']").waitFor();
    // The first today scroll runs 100 ms after the chart shows.
    await opened.page.waitForFunction(() => (document.querySelector("[data-gantt-timeline] [data-timeline-pane]")?.scrollLeft ?? 0) > 0);
    return opened;
  };
  try {
    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`gantt (${language}): the timeline opens on today, with its rows, bars and unscheduled count`, async () => {
        const { context, page, errors } = await openTimeline(language);
        try {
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
        } finally {
          await context.close();
        }
      });
    }

    await check("gantt (en): a wheel step zooms around the pointer, a drag pans, Today comes back, a bar opens its task", async () => {
      const { context, page, errors } = await openTimeline("en");
      try {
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
      } finally {
        await context.close();
      }
    });
  } finally {
    await close();
  }
}
