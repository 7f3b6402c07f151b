// Reading a shared drawing board in the browser checks: waiting for its
// first load, drawing on it with the pointer, and telling from the canvas's
// pixels whether something has been drawn at a place, as a person looking
// at it would.

/** @typedef {import("playwright-core").Page} Page */

/** The board's box once its first load is done. @param {Page} page */
export async function board(page) {
  const root = page.getByRole("application");
  await root.waitFor();
  // The loading veil goes once the canvas has been read.
  await page.waitForFunction(() => !document.querySelector("[role='application'] [role='status']"));
  const box = await root.boundingBox();
  if (!box) throw new Error("the board has no box");
  return box;
}

/**
 * Drags the pointer over the board from the first point through the others
 * (each relative to the board's box), in `steps` moves to each.
 * @param {Page} page @param {{ x: number; y: number }} box @param {[number, number][]} points @param {number} steps
 */
export async function dragOver(page, box, [[fromX, fromY], ...through], steps) {
  await page.mouse.move(box.x + fromX, box.y + fromY);
  await page.mouse.down();
  for (const [x, y] of through) await page.mouse.move(box.x + x, box.y + y, { steps });
  await page.mouse.up();
}

/**
 * The colour of one canvas pixel at a point relative to the board.
 * @param {Page} page @param {number} x @param {number} y
 */
export function pixel(page, x, y) {
  return page.evaluate(([px, py]) => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.querySelector("[role='application'] canvas"));
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const data = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d")).getImageData(Math.round(px * ratio), Math.round(py * ratio), 1, 1).data;
    return [data[0], data[1], data[2]];
  }, [x, y]);
}

/**
 * Whether any pixel of a rectangle (relative to the board) differs clearly
 * from the surface colour.
 * @param {Page} page @param {{ x: number; y: number; w: number; h: number }} r @param {number[]} surface
 */
export function inkedIn(page, r, surface) {
  return page.evaluate(([rect, bg]) => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.querySelector("[role='application'] canvas"));
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d"));
    const data = ctx.getImageData(Math.round(rect.x * ratio), Math.round(rect.y * ratio), Math.round(rect.w * ratio), Math.round(rect.h * ratio)).data;
    for (let i = 0; i < data.length; i += 4) {
      if ([0, 1, 2].some((c) => Math.abs(/** @type {number} */ (data[i + c]) - /** @type {number} */ (bg[c])) > 40)) return true;
    }
    return false;
  }, /** @type {const} */ ([r, surface]));
}

/**
 * Whether the canvas differs clearly from the surface within 4 pixels of a point of the board.
 * @param {Page} page @param {number} x @param {number} y @param {number[]} surface
 */
export const inkedNear = (page, x, y, surface) => inkedIn(page, { x: x - 4, y: y - 4, w: 8, h: 8 }, surface);

/** Whether the pixel differs clearly from the board's surface. @param {number[]} rgb @param {number[]} surface */
export const inked = (rgb, surface) => rgb.some((v, i) => Math.abs(v - /** @type {number} */ (surface[i])) > 40);

/** Polls the board until the test holds. @param {Page} page @param {() => Promise<boolean>} test @param {string} what */
export async function until(page, test, what, ms = 8000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (await test()) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}
