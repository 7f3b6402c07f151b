// Waits of the browser checks for what they need, never for a fixed time: how
// long a page takes depends on how busy the machine is.

/** @typedef {import("playwright-core").Page} Page */

// A navigation waits for the page's load event, which a fresh renderer on a
// loaded machine reaches only once it has compiled the page's whole bundle:
// every page of a group is given this long for it (run-group.mjs), whatever
// shorter time its check sets for what the page then shows.
export const NAVIGATION_MS = 30000;

// The first screen after signing in loads and compiles the frame's and the
// page's own chunks in a browser context that holds none of them yet: the
// same work a navigation waits for, so it is given a navigation's time.
// What the page shows after that keeps each check's limit.
export const FIRST_SCREEN_MS = NAVIGATION_MS;

/**
 * Waits, for as long as a first screen may take, until the frame shows the
 * page at its address instead of the loading state it holds in its place
 * while the page's chunk arrives and compiles. A page that keeps that place
 * longer is left to the check's own waits, which say what is missing.
 * @param {Page} page
 */
export async function pageArrived(page) {
  await page
    .waitForFunction(
      () => {
        const main = document.querySelector("main");
        return main !== null && main.childElementCount > 0 && main.querySelector(":scope > [role='status']") === null;
      },
      null,
      { timeout: FIRST_SCREEN_MS },
    )
    .catch(() => undefined);
}

/**
 * Waits, for as long as a first screen may take, until `view` shows, for a
 * view that is a chunk of its own (a project's tab, the work view's
 * timeline): the first time it opens in a browser context, it fetches that
 * chunk and the many it imports, and then reads its data, the same work a
 * first screen waits for. What the view shows after that keeps each
 * check's limit.
 * @param {import("playwright-core").Locator} view
 */
export async function viewArrived(view) {
  await view.waitFor({ timeout: FIRST_SCREEN_MS });
}

/**
 * Waits for a page to come to rest, for the checks that measure it or take
 * its picture: its fonts loaded, its transitions and entrance animations run
 * to their end, its scrolling stopped, and two frames drawn since. Animations
 * that go on for longer (a spinner, a toast's countdown bar) are no
 * settling: they are not waited for.
 * @param {Page} page @param {number} [timeoutMs] as long as any other wait of a check
 */
export async function settled(page, timeoutMs = 10000) {
  await page.evaluate(async (timeout) => {
    const end = performance.now() + timeout;
    const frame = () => new Promise((done) => requestAnimationFrame(() => done(undefined)));
    /** Every scroll offset of the page, in one string. */
    const scrolls = () =>
      [document.scrollingElement, ...document.querySelectorAll("*")]
        .filter((el) => el && (el.scrollTop !== 0 || el.scrollLeft !== 0))
        .map((el) => `${el?.scrollTop},${el?.scrollLeft}`)
        .join(";");
    await document.fonts.ready;
    for (;;) {
      const running = document
        .getAnimations()
        .filter((a) => a.playState === "running" && Number(a.effect?.getComputedTiming().endTime ?? Infinity) <= 1000);
      await Promise.all(running.map((a) => a.finished.catch(() => undefined)));
      const before = scrolls();
      await frame();
      await frame();
      if (running.length === 0 && scrolls() === before) return;
      if (performance.now() > end) throw new Error("the page did not come to rest (animations or scrolling went on)");
    }
  }, timeoutMs);
}

/**
 * Reads `probe` until it answers `expected` (compared as JSON), for what
 * arrives in parts (a list filled by two requests); throws with the last
 * answer when it never does.
 * @template T @param {() => Promise<T>} probe @param {T} expected @param {string} what
 */
export async function untilEqual(probe, expected, what, timeoutMs = 10000) {
  const want = JSON.stringify(expected);
  const end = Date.now() + timeoutMs;
  for (;;) {
    const got = JSON.stringify(await probe());
    if (got === want) return;
    if (Date.now() > end) throw new Error(`${what}: expected ${want}, got ${got}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

/**
 * Waits until a windowed list has drawn its rows across the part of it in
 * sight and `marginPx` beyond, above and below (as far as the list goes):
 * the rows entering a window are drawn as a transition, which a loaded
 * machine finishes many frames after the scroll that asked for them.
 * @param {Page} page @param {string} list the list's selector @param {number} [marginPx] less than the window's own margin
 */
export async function rowsDrawnAround(page, list, marginPx = 400, timeoutMs = 15000) {
  await page.waitForFunction(
    ([selector, margin]) => {
      const block = document.querySelector(String(selector));
      if (!block) return false;
      let box = block.parentElement;
      while (box && !/(auto|scroll)/.test(getComputedStyle(box).overflowY)) box = box.parentElement;
      const sight = box ? box.getBoundingClientRect() : { top: 0, bottom: window.innerHeight };
      const own = block.getBoundingClientRect();
      const top = Math.max(own.top, sight.top - Number(margin));
      const bottom = Math.min(own.bottom, sight.bottom + Number(margin));
      const rows = [...block.querySelectorAll("[data-window-key]")].map((row) => row.getBoundingClientRect());
      if (rows.length === 0) return false;
      // A group's heading, above its rows, is no gap in the drawing.
      const slack = 160;
      return Math.min(...rows.map((r) => r.top)) <= top + slack && Math.max(...rows.map((r) => r.bottom)) >= bottom - slack;
    },
    [list, marginPx],
    { polling: "raf", timeout: timeoutMs },
  );
}

/**
 * Scrolls a windowed list down until `row` is drawn: a step shorter than its
 * scroll box at a time, each once the rows of the last one have been drawn,
 * so that no row is passed over before it could be.
 * @param {Page} page @param {string} list the list's selector @param {string} row the row's selector
 */
export async function scrollUntilDrawn(page, list, row) {
  for (;;) {
    await rowsDrawnAround(page, list);
    const moved = await page.evaluate(([listSelector, rowSelector]) => {
      if (document.querySelector(rowSelector)) return null;
      let box = document.querySelector(listSelector)?.parentElement ?? null;
      while (box && !/(auto|scroll)/.test(getComputedStyle(box).overflowY)) box = box.parentElement;
      const scroller = box ?? document.scrollingElement;
      if (!scroller) return false;
      const before = scroller.scrollTop;
      scroller.scrollBy(0, Math.floor(scroller.clientHeight * 0.8));
      return scroller.scrollTop !== before;
    }, [list, row]);
    if (moved === null) return;
    if (!moved) throw new Error(`${row} is not drawn with the list scrolled to its end`);
  }
}
