// What the support page's checks share: the demo company with its support
// desk, served on the dashboard check page (for its toasts and the bridge
// the export's save dialog is stubbed on), and the support page signed in.
import { openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withSupportDesk } from "./service-double/demo-variants.mjs";
import { untilEqual } from "./waits.mjs";

/** @param {{ webDir: string; freePort: () => Promise<number>; dir: string }} options */
export function startSupportDesk({ webDir, freePort, dir }) {
  return startPagesCheck({ webDir, freePort, dir, page: "e2e/dashboard-check/index.html", doubleOptions: { company: withSupportDesk } });
}

/**
 * Opens the support page signed in, by default as `email` at `path`, once
 * its tabs are drawn.
 * @param {import("playwright-core").Browser} browser @param {{ pageUrl: string; email: string; path: string }} defaults
 */
export function supportPageOpener(browser, defaults) {
  /** @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number }; path?: string }} [options] */
  return async ({ email = defaults.email, language = "en", viewport = { width: 1280, height: 800 }, path = defaults.path } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl: defaults.pageUrl, email, language, viewport, path });
    await opened.page.locator('[data-tour="support-tabs"]').waitFor();
    return opened;
  };
}

/**
 * The bodies of the requests the double at `url` has had, by method and
 * path end; and the same once it has had `count` of them, since a move shows
 * its outcome while its request may still be on the way.
 * @param {string} url
 */
export function requestBodies(url) {
  /** @param {string} method @param {string} end */
  const bodiesTo = async (method, end) => (await requestsTo(url)).filter((r) => r.method === method && r.path.endsWith(end)).map((r) => r.body);
  /** @param {string} method @param {string} end @param {number} count */
  const sentTo = async (method, end, count) => {
    await untilEqual(async () => (await bodiesTo(method, end)).length, count, `${method} ${end} sent`);
    return bodiesTo(method, end);
  };
  return { bodiesTo, sentTo };
}
