// Browser checks of the work view at a company's size (2,000 tasks in one
// project), whose list and board are drawn a window at a time: a card
// dragged from the first section down the board, the page scrolling under
// it until a section far below is drawn and takes the drop; and the
// keyboard's focus walking from the last row drawn into the rows beyond it;
// and the focused row kept in the page while the list scrolls away from it.
// Screenshots land in build/e2e/projects-scale-*.png.
import { join, resolve } from "node:path";

import { openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withProjectsAtScale } from "./service-double/demo-variants.mjs";
import { untilEqual, viewArrived } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const TEXTS = {
  en: { tasksTab: /Tasks & Milestones/, board: "Board", firstStage: "Stage 1" },
  bg: { tasksTab: /Задачи и етапи/, board: "Табло", firstStage: "Stage 1" },
};

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (actual: unknown, expected: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectsScaleChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "projects-scale-check", doubleOptions: { company: withProjectsAtScale } });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {"en" | "bg"} language @param {{ width: number; height: number }} viewport */
  const openWork = async (language, viewport) => {
    const opened = await openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/projects/proj-intranet", viewport, timeout: 30000 });
    await opened.page.getByRole("tab", { name: TEXTS[language].tasksTab }).click();
    await viewArrived(opened.page.locator("[data-work-list] [data-task-row]").first());
    return opened;
  };
  try {
    for (const [language, viewport] of /** @type {const} */ ([
      ["en", { width: 1280, height: 800 }],
      ["bg", { width: 1100, height: 680 }],
    ])) {
      await check(`projects at scale (${language}): Tab from the last row drawn moves on into the rows beyond it`, async () => {
        const { context, page, errors } = await openWork(language, viewport);
        try {
          const section = page.getByRole("region", { name: TEXTS[language].firstStage, exact: true });
          await section.locator("[data-milestone-header]").scrollIntoViewIfNeeded();
          await section.locator("[data-task-row='task-big-0']").waitFor();
          const drawn = await section.locator("[data-task-row]").evaluateAll((rows) => rows.map((r) => r.getAttribute("data-task-row")));
          const total = await page.evaluate(() => document.querySelectorAll("[data-task-row]").length);
          if (drawn.length >= 100) throw new Error(`all ${drawn.length} rows of the stage are drawn`);
          // The stage's tasks are every twentieth: task-big-0, -20, -40, …
          const order = Array.from({ length: 100 }, (_, i) => `task-big-${i * 20}`);
          expectEqual(drawn, order.slice(0, drawn.length), "the rows drawn are the stage's first");
          const focusedRow = () => page.evaluate(() => document.activeElement?.closest("[data-task-row]")?.getAttribute("data-task-row") ?? null);
          for (let step = 0; step < 3; step += 1) {
            // The last row drawn just now takes the focus, and the browser
            // scrolls it into view; the rows after it are drawn as it does.
            await section.locator("[data-task-row]").last().getByRole("button").last().focus();
            const at = order.indexOf(String(await focusedRow()));
            if (at < 0 || at + 1 >= order.length) throw new Error(`the focus is on ${await focusedRow()}`);
            await section.locator(`[data-task-row='${order[at + 1]}']`).waitFor({ state: "attached" });
            await page.keyboard.press("Tab");
            expectEqual(await focusedRow(), order[at + 1], `the row after ${order[at]} has the focus`);
          }
          await page.screenshot({ path: join(shotDir, `projects-scale-list-${language}-${viewport.width}.png`) });
          if (total > 400) throw new Error(`${total} task rows in the page`);
          expectEqual(errors, [], "page errors");
        } finally {
          await context.close();
        }
      });
    }

    await check("projects at scale (en): the row holding the focus stays in the page while the list scrolls far away from it", async () => {
      const { context, page, errors } = await openWork("en", { width: 1280, height: 800 });
      try {
        const first = page.locator("[data-task-row='task-big-0']");
        await first.waitFor();
        const control = first.getByRole("button").last();
        await control.focus();
        const held = await control.elementHandle();
        if (!held) throw new Error("the first row's control is not in the page");
        const focusIsHeld = () => held.evaluate((el) => el.isConnected && document.activeElement === el);
        // Five stages further down, the first stage's rows are far outside the window.
        await page.locator("[data-milestone-header='ms-big-5']").evaluate((el) => el.scrollIntoView({ block: "start" }));
        await page.locator("[data-milestone-header='ms-big-5']").locator("xpath=..").locator("[data-task-row]").first().waitFor();
        await page.waitForFunction(() => document.querySelector("[data-task-row='task-big-400']") === null);
        expectEqual(await focusIsHeld(), true, "the focused control is still in the page and holds the focus");
        const box = await first.boundingBox();
        if (!box || box.y + box.height > 0) throw new Error(`the focused row is not above the view: ${JSON.stringify(box)}`);
        // Back at the top, the row is the one that was focused, in its place.
        await page.locator("[data-milestone-header='ms-big-0']").evaluate((el) => el.scrollIntoView({ block: "start" }));
        await page.locator("[data-task-row='task-big-20']").waitFor();
        expectEqual(await focusIsHeld(), true, "the same control holds the focus after scrolling back");
        const stage = page.getByRole("region", { name: TEXTS.en.firstStage, exact: true });
        const order = await stage.locator("[data-task-row]").evaluateAll((rows) => rows.slice(0, 3).map((r) => r.getAttribute("data-task-row")));
        expectEqual(order, ["task-big-0", "task-big-20", "task-big-40"], "the rows around it are drawn in order again");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("projects at scale (en): a card dragged down the board scrolls the page until a far section takes it", async () => {
      const { context, page, errors } = await openWork("en", { width: 1280, height: 800 });
      try {
        await page.getByRole("radio", { name: TEXTS.en.board, exact: true }).click();
        await page.locator("[data-board-milestone='ms-big-0']").scrollIntoViewIfNeeded();
        const card = page.locator("[data-board-milestone='ms-big-0'] [data-task-card='task-big-0']");
        await card.waitFor();
        const far = page.locator("[data-board-milestone='ms-big-6']");
        expectEqual(await far.count(), 0, "the far section is not drawn before the drag");
        const main = await page.locator("main").boundingBox();
        const grip = await card.locator("p").first().boundingBox();
        if (!main || !grip) throw new Error("the page or the card is not laid out");
        const from = (await requestsTo(double.url)).length;
        await page.mouse.move(grip.x + 10, grip.y + 5);
        await page.mouse.down();
        await page.mouse.move(grip.x + 40, main.y + main.height - 20, { steps: 10 });
        await page.locator("[data-drag-ghost]").waitFor();
        // The page scrolls while the pointer rests near its bottom edge.
        await page.waitForFunction(
          (bottom) => {
            const box = document.querySelector("[data-board-milestone='ms-big-6'] [data-col-key='Completed']")?.getBoundingClientRect();
            return box !== undefined && box.top + 120 < bottom - 80;
          },
          main.y + main.height,
          { timeout: 30000 },
        );
        // The page goes on scrolling until the pointer leaves the edge, so the
        // pointer first moves up into the page and the column is measured once
        // the page stands still: measured while it scrolls, its place is gone
        // by the time the pointer gets there on a loaded machine.
        const band = { top: main.y + 80, bottom: main.y + main.height - 80 };
        /** @param {{ y: number; height: number } | null} box */
        const shownPart = (box) => {
          const top = Math.max(box?.y ?? 0, band.top);
          const bottom = Math.min(box ? box.y + box.height : 0, band.bottom);
          return box && bottom - top >= 40 ? { top, bottom } : null;
        };
        const settle = async () => {
          await page.mouse.move(grip.x + 40, main.y + main.height / 2, { steps: 2 });
          // Read from here, frame by frame: a condition that waits for frames
          // gives a promise, and waitForFunction takes any promise as met.
          await untilEqual(
            () =>
              page.evaluate(() => new Promise((done) => {
                const scroller = document.querySelector("main");
                const before = scroller?.scrollTop;
                requestAnimationFrame(() => requestAnimationFrame(() => done(scroller?.scrollTop === before)));
              })),
            true,
            "the page stands still once the pointer has left its edge",
          );
          // Gone far past, the section is no longer drawn at all.
          return page.evaluate(() => {
            const box = document.querySelector("[data-board-milestone='ms-big-6'] [data-col-key='Completed']")?.getBoundingClientRect();
            return box ? { x: box.x, y: box.y, width: box.width, height: box.height } : null;
          });
        };
        let target = await settle();
        // Answered late, the pointer left the edge only after the column had
        // gone past the page: the wheel brings it back, a step shorter than
        // the page at a time so that it cannot pass it again.
        for (let back = 0; !shownPart(target) && back < 20; back += 1) {
          await page.mouse.wheel(0, target && target.y > band.bottom ? 300 : -300);
          target = await settle();
        }
        const shown = shownPart(target);
        if (!target || !shown) throw new Error(`the far column is not in the page once it stands still: ${JSON.stringify(target)}`);
        // A point in the column's shown part, clear of the page's edges (where the page would scroll again).
        await page.mouse.move(target.x + target.width / 2, Math.min(shown.top + 40, (shown.top + shown.bottom) / 2), { steps: 2 });
        await page.screenshot({ path: join(shotDir, "projects-scale-drag-en.png") });
        await page.mouse.up();
        // The subtask is written once the task's write has been answered, later
        // still when the service answers late: the double's log is read until
        // both are there, and a subtask never written shows in the comparison.
        const writes = async () =>
          (await requestsTo(double.url))
            .slice(from)
            .filter((r) => r.method !== "GET")
            .map((r) => `${r.method} ${r.path} ${r.body?.status_name ?? ""}`);
        await untilEqual(
          writes,
          // Its one open subtask is completed with it.
          ["PATCH /tasks/task-big-0 Completed", "PATCH /subtasks/sub-big-0 Completed"],
          "the drop's writes",
          30000,
        );
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });
  } finally {
    await close();
  }
}
