// Whether what a strip or table cuts off at a small window is within the
// user's reach: the element is in view at once, or the arrow button on the
// cut edge brings it there. Clicks made are counted, so a check can tell
// "visible" from "reached".

import { settled } from "./waits.mjs";

const SCROLL_RIGHT = /^(Scroll right|Превърти надясно)$/;

/**
 * @param {import("playwright-core").Page} page
 * @param {import("playwright-core").Locator} scroller the box that scrolls sideways
 * @param {import("playwright-core").Locator} target
 * @returns {Promise<number>} the arrow clicks it took; throws when it cannot be reached
 */
export async function reachSideways(page, scroller, target) {
  for (let clicks = 0; clicks <= 12; clicks++) {
    const inView = await target.evaluate((el, box) => {
      const t = el.getBoundingClientRect();
      const b = /** @type {Element} */ (box).getBoundingClientRect();
      return t.width > 0 && t.left >= Math.max(0, b.left) - 1 && t.right <= Math.min(innerWidth, b.right) + 1;
    }, await scroller.elementHandle());
    if (inView) return clicks;
    const arrow = scroller.locator("xpath=..").getByRole("button", { name: SCROLL_RIGHT });
    if ((await arrow.count()) === 0 || !(await arrow.first().isVisible())) throw new Error(`cut off with no arrow to reach it: ${await target.innerText()}`);
    const from = await scroller.evaluate((el) => el.scrollLeft);
    await arrow.first().click();
    // The arrow scrolls smoothly, and on a busy machine the scrolling may not
    // have begun two frames after the click, which would pass for rest: the
    // next round then met the arrow that the late scroll took away at the end.
    // So wait for the box to move, then for it to stop.
    await scroller.evaluate(
      (el, start) =>
        new Promise((moved) => {
          const look = () => (el.scrollLeft !== start ? moved(undefined) : requestAnimationFrame(look));
          look();
        }),
      from,
    );
    await settled(page);
  }
  throw new Error(`still out of view after 12 arrow clicks: ${await target.innerText()}`);
}
