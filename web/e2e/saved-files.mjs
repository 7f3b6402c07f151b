// Saving files in the browser checks: the save dialog answers a path in
// /tmp and every write is kept with its bytes in `window.__saved`, so a
// check reads back what the app proposed and what it wrote. The bytes cross
// from the page as base64, one file at a time: as a list of numbers an
// exported picture of a few megabytes became tens of megabytes of messages,
// which took the check process longer to read than the export took.

/** @typedef {import("playwright-core").Page} Page */
/** @typedef {{ defaultPath?: string; filters?: { name: string; extensions: string[] }[]; path?: string; size?: number }} SavedEntry */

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

/** The dialogs answered and the files written so far, in order, each write with its size. @param {Page} page */
export async function savedEntries(page) {
  return /** @type {SavedEntry[]} */ (
    await page.evaluate(() =>
      /** @type {{ data?: number[] }[]} */ (/** @type {any} */ (window).__saved).map(({ data, ...entry }) => (data ? { ...entry, size: data.length } : entry)),
    )
  );
}

/** The bytes of the first write to `path`, or of the first write at all. @param {Page} page @param {string | undefined} path */
async function bytesWritten(page, path) {
  const base64 = await page.evaluate((p) => {
    const entry = /** @type {{ path?: string; data?: number[] }[]} */ (/** @type {any} */ (window).__saved).find((s) => (p === undefined ? s.path : s.path === p));
    const data = entry?.data ?? [];
    let binary = "";
    for (let at = 0; at < data.length; at += 0x8000) binary += String.fromCharCode(...data.slice(at, at + 0x8000));
    return btoa(binary);
  }, path);
  return Buffer.from(base64, "base64");
}

/** The bytes written to a path, once they are. @param {Page} page @param {string} path */
export async function writtenTo(page, path) {
  await page.waitForFunction((p) => /** @type {any} */ (window).__saved.some((/** @type {any} */ s) => s.path === p), path);
  return bytesWritten(page, path);
}

/** The name first proposed and the text first written, once a file is. @param {Page} page */
export async function savedText(page) {
  await page.waitForFunction(() => /** @type {any} */ (window).__saved.some((/** @type {any} */ s) => s.path));
  const name = (await savedEntries(page)).find((s) => s.defaultPath)?.defaultPath;
  return { name, text: new TextDecoder().decode(await bytesWritten(page, undefined)).replace(/^\uFEFF/, "") };
}
