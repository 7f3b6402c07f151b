// What the checks of a long timeline share: walking keyboard focus from row
// to row with Tab, waiting each time for the row it must reach (a step that
// outran the drawing of the next rows would land elsewhere), and reading
// where a row's label and its bar stand in the chart pane.

/** @typedef {import("playwright-core").Page} Page */

/**
 * Presses Tab `steps` times from the focused control; after each press the
 * focus must sit in the element of `rowSelector(i)` for the next i.
 * @param {Page} page @param {number} from @param {number} steps @param {(i: number) => string} rowSelector
 */
export async function tabThroughRows(page, from, steps, rowSelector) {
  for (let i = from + 1; i <= from + steps; i += 1) {
    await page.keyboard.press("Tab");
    await page.waitForFunction((selector) => document.activeElement?.closest(selector) != null, rowSelector(i), { timeout: 5000 }).catch(async () => {
      const at = await page.evaluate(() => document.activeElement?.outerHTML.slice(0, 160) ?? "nothing");
      throw new Error(`Tab ${i - from} did not reach ${rowSelector(i)}; focus is on ${at}`);
    });
  }
}

/**
 * Where a row's label and bar stand in the next frame drawn, as the user
 * sees them: their vertical centres, and whether the bar lies within the
 * pane's rows (below its sticky header). The names follow the pane's scroll
 * in that frame's scroll events, so between frames (a focus that scrolled
 * the pane, on a machine too busy to draw yet) they still stand where the
 * last frame showed them.
 * @param {Page} page @param {string} labelSelector @param {string} barSelector @param {string} paneSelector
 */
export function rowPlace(page, labelSelector, barSelector, paneSelector) {
  return page.evaluate(
    async ([labelSel, barSel, paneSel]) => {
      await new Promise((drawn) => requestAnimationFrame(() => drawn(undefined)));
      const label = document.querySelector(labelSel);
      const bar = document.querySelector(barSel);
      const pane = document.querySelector(paneSel);
      if (!label || !bar || !pane) return { drawn: false, level: false, inView: false };
      const l = label.getBoundingClientRect();
      const b = bar.getBoundingClientRect();
      const p = pane.getBoundingClientRect();
      const header = pane.querySelector(".sticky")?.getBoundingClientRect().height ?? 0;
      return {
        drawn: true,
        level: Math.abs(l.top + l.height / 2 - (b.top + b.height / 2)) < 2,
        inView: b.top >= p.top + header - 1 && b.bottom <= p.top + pane.clientHeight + 1,
      };
    },
    /** @type {const} */ ([labelSelector, barSelector, paneSelector]),
  );
}
