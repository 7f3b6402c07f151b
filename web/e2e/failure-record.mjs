// What a page was doing when a check failed: its address, the requests it
// was still waiting for and how long, the slow ones it got and its latest,
// its last console errors, and a picture of it. A wait that runs out says
// only what did not show; on a loaded machine the cause is mostly a request
// that did not come back or a page that was not where the check thought, and
// this says which.
import { mkdirSync } from "node:fs";
import { join } from "node:path";

/** A request slower than this is kept apart from the page's latest ones. */
const SLOW_MS = 2000;
const KEPT = 12;

/** @type {WeakMap<import("playwright-core").Page, { pending: Map<import("playwright-core").Request, number>; slow: string[]; recent: string[]; console: string[] }>} */
const records = new WeakMap();

/** @param {string[]} list @param {string} line */
const keep = (list, line) => {
  list.push(line);
  if (list.length > KEPT) list.shift();
};

/** A request's address without the origin the checks all share. @param {string} url */
const shortUrl = (url) => url.replace(/^https?:\/\/(127\.0\.0\.1|localhost):\d+/, "");

/** Starts keeping the record of `page`. @param {import("playwright-core").Page} page */
export function recordPage(page) {
  const record = { pending: new Map(), slow: /** @type {string[]} */ ([]), recent: /** @type {string[]} */ ([]), console: /** @type {string[]} */ ([]) };
  records.set(page, record);
  const opened = Date.now();
  page.on("request", (request) => record.pending.set(request, Date.now()));
  /** @param {import("playwright-core").Request} request @param {string} how */
  const ended = (request, how) => {
    const since = record.pending.get(request);
    record.pending.delete(request);
    if (since === undefined) return;
    const took = Date.now() - since;
    const line = `${request.method()} ${shortUrl(request.url())} ${how} after ${took} ms, at ${((Date.now() - opened) / 1000).toFixed(1)} s`;
    keep(took >= SLOW_MS || how !== "ok" ? record.slow : record.recent, line);
  };
  page.on("requestfinished", (request) => {
    // The answer is gone with a page closed meanwhile, and nobody asks then.
    request.response().then(
      (response) => ended(request, !response || response.status() < 400 ? "ok" : `answered ${response.status()}`),
      () => ended(request, "ok"),
    );
  });
  page.on("requestfailed", (request) => ended(request, `failed (${request.failure()?.errorText ?? "?"})`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") keep(record.console, `${message.type()}: ${message.text().slice(0, 200)}`);
  });
}

let currentCheck = "check";
/** Names the check that runs now, for the pictures of its failure. @param {string} name */
export function checkStarts(name) {
  currentCheck = name;
}

/** @param {string} name */
const slug = (name) => name.toLowerCase().replace(/[^a-z0-9]+/g, "-").replace(/^-|-$/g, "").slice(0, 60);

/**
 * The lines that tell what `page` was doing, with its picture saved under
 * `shotDir`; never throws, since it runs while a failure is being told.
 * @param {import("playwright-core").Page} page @param {string} shotDir @param {number} index
 */
export async function describePage(page, shotDir, index) {
  if (page.isClosed()) return [];
  const record = records.get(page);
  const now = Date.now();
  const lines = [`  page ${index}: ${shortUrl(page.url())} (times from its opening)`];
  for (const [request, since] of record?.pending ?? []) lines.push(`    waiting ${now - since} ms for ${request.method()} ${shortUrl(request.url())}`);
  for (const line of record?.slow ?? []) lines.push(`    got ${line}`);
  for (const line of record?.recent ?? []) lines.push(`    lately ${line}`);
  for (const line of record?.console ?? []) lines.push(`    console ${line}`);
  try {
    mkdirSync(shotDir, { recursive: true });
    const path = join(shotDir, `failed-${slug(currentCheck)}-${index}.png`);
    await page.screenshot({ path, timeout: 15000 });
    lines.push(`    picture ${path}`);
  } catch (error) {
    lines.push(`    no picture: ${error instanceof Error ? error.message.split("\n")[0] : String(error)}`);
  }
  return lines;
}

/**
 * What every page still open in `browser` was doing.
 * @param {import("playwright-core").Browser} browser @param {string} shotDir
 */
export async function describeOpenPages(browser, shotDir) {
  const lines = [];
  let index = 0;
  for (const context of browser.contexts()) {
    for (const page of context.pages()) lines.push(...(await describePage(page, shotDir, ++index)));
  }
  return lines;
}

/**
 * Keeps on `error` what `page` was doing when it was thrown, for the
 * failure's report, before the page is closed.
 * @param {unknown} error @param {import("playwright-core").Page} page @param {string} shotDir
 */
export async function keepPageState(error, page, shotDir) {
  if (error && typeof error === "object" && !("pageState" in error)) {
    Object.assign(error, { pageState: await describePage(page, shotDir, 0) });
  }
}

/** The page lines kept on `error`, if any. @param {unknown} error @returns {string[] | undefined} */
export const keptPageState = (error) => (error && typeof error === "object" && "pageState" in error ? /** @type {string[]} */ (error.pageState) : undefined);
