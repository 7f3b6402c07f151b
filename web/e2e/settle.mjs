// Waiting for a page to come to rest, for the checks that measure it or take
// its picture: its fonts loaded, its transitions and entrance animations run
// to their end (a spinner's endless one is not waited for), its scrolling
// stopped, and two frames drawn since. How long that takes depends on how
// busy the machine is, so it is waited for, never guessed.

/** @typedef {import("playwright-core").Page} Page */

/** @param {Page} page @param {number} [timeoutMs] as long as any other wait of a check */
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
        .filter((a) => a.playState === "running" && Number.isFinite(a.effect?.getComputedTiming().endTime ?? Infinity));
      await Promise.all(running.map((a) => a.finished.catch(() => undefined)));
      const before = scrolls();
      await frame();
      await frame();
      if (running.length === 0 && scrolls() === before) return;
      if (performance.now() > end) throw new Error("the page did not come to rest (animations or scrolling went on)");
    }
  }, timeoutMs);
}
