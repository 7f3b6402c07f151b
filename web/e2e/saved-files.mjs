// Saving files in the browser checks: the save dialog answers a path in
// /tmp and every write is kept with its bytes in `window.__saved`, so a
// check reads back what the app proposed and what it wrote.

/** @typedef {import("playwright-core").Page} Page */
/** @typedef {{ defaultPath?: string; filters?: { name: string; extensions: string[] }[]; path?: string; data?: number[] }} SavedEntry */

/** @param {Page} page */
export async function catchSaves(page) {
  await page.evaluate(() => {
    const bridge = /** @type {any} */ (window).__corvaneBrowserCheck.bridge;
    const saved = /** @type {{ defaultPath?: string; filters?: unknown; path?: string; data?: number[] }[]} */ ([]);
    Object.assign(window, { __saved: saved });
    bridge.registerBrowserCommand("plugin:dialog|save", (/** @type {{ defaultPath: string; filters: unknown }} */ args) => {
      saved.push({ defaultPath: args.defaultPath, filters: args.filters });
      return `/tmp/${args.defaultPath}`;
    });
    bridge.registerBrowserCommand("plugin:fs|write_file", (/** @type {{ path: string; data: number[] }} */ args) => {
      saved.push({ path: args.path, data: args.data });
      return null;
    });
  });
}

/** The dialogs answered and the files written so far, in order. @param {Page} page */
export async function savedEntries(page) {
  return /** @type {SavedEntry[]} */ (await page.evaluate(() => /** @type {any} */ (window).__saved));
}

/** The bytes written to a path, once they are. @param {Page} page @param {string} path */
export async function writtenTo(page, path) {
  await page.waitForFunction((p) => /** @type {any} */ (window).__saved.some((/** @type {any} */ s) => s.path === p), path);
  return Buffer.from((await savedEntries(page)).find((s) => s.path === path)?.data ?? []);
}

/** The name first proposed and the text first written, once a file is. @param {Page} page */
export async function savedText(page) {
  await page.waitForFunction(() => /** @type {any} */ (window).__saved.some((/** @type {any} */ s) => s.path));
  const saved = await savedEntries(page);
  const bytes = Uint8Array.from(saved.find((s) => s.path)?.data ?? []);
  return { name: saved.find((s) => s.defaultPath)?.defaultPath, text: new TextDecoder().decode(bytes).replace(/^\uFEFF/, "") };
}
