// One browser check group in a process of its own: its own Chromium (Debian's,
// through playwright-core), its own service double and its own loopback ports,
// so groups run side by side share nothing but the check pages run.mjs built
// (CORVANE_E2E_PAGES; without it the group builds them itself). Prints a line
// per check and "N passed, N failed" last.
//   node e2e/run-group.mjs <group>
import { existsSync } from "node:fs";
import { loadavg } from "node:os";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { FAILURE_SHOTS } from "./check-browser.mjs";
import { checkStarts, describeOpenPages, keptPageState, recordPage } from "./failure-record.mjs";
import { groups } from "./groups.mjs";
import { chromiumPath, freePort } from "./setup.mjs";
import { NAVIGATION_MS } from "./waits.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const webDir = resolve(here, "..");
const chromiumArgs = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--no-first-run",
  "--disable-background-networking",
  // The address bar's drop-down, drawn as a page of the browser's own: in
  // every browser context it was loaded in a renderer of its own, a third of
  // the pages' processor time across the checks, for a bar nobody sees.
  // Joined with the driver's own list (chromium.sh).
  "--disable-features=WebUIOmniboxPopup,WebUIOmniboxFullPopup,WebUIOmniboxAimPopup",
];
// Launched through chromium.sh, which keeps both lists of features.
const chromiumLauncher = resolve(here, "chromium.sh");

// A picture of the page is drawn by the processor (there is no graphics
// card), as a whole frame at the page's size: on a loaded machine that alone
// can take longer than a check waits for what it looks for, so a picture
// whose check sets no time of its own is given a navigation's.
const PICTURE_MS = NAVIGATION_MS;

/** @param {import("playwright-core").Page} page */
function givingPicturesTime(page) {
  const screenshot = page.screenshot.bind(page);
  /** @param {import("playwright-core").PageScreenshotOptions} [options] */
  page.screenshot = (options) => screenshot({ timeout: PICTURE_MS, ...options });
}

// A condition that gives a promise (an async function, or one that returns
// a promise) counts as met at once, since a promise is truthy: the wait does
// not wait, and what the check reads next is only there on a quiet machine.
// Such a condition fails its wait instead, at its first reading; one that
// needs a promise is polled from the check (waits.mjs).
/** @param {import("playwright-core").Page} page */
function refusingPromisedConditions(page) {
  const waitForFunction = /** @type {(...args: unknown[]) => Promise<unknown>} */ (page.waitForFunction.bind(page));
  /** @type {any} */ (page).waitForFunction = (/** @type {unknown} */ condition, /** @type {unknown[]} */ ...rest) => {
    if (typeof condition !== "function") return waitForFunction(condition, ...rest);
    // The condition crosses into the page as its source, so it is wrapped as source.
    const checked = new Function(
      `return (arg) => {
        const met = (${String(condition)})(arg);
        if (met instanceof Promise) throw new Error("the condition gave a promise, which counts as met at once; poll it from the check instead");
        return met;
      };`,
    )();
    return waitForFunction(checked, ...rest);
  };
}

// Each page's processor slowed this many times, to find the checks that
// hold only on a quick machine without having to load one.
const SLOWDOWN = Number(process.env.CORVANE_E2E_SLOWDOWN ?? 1);

// Animations and transitions end as they start. Without a graphics card
// every frame of a fade or a spinner is drawn and put together by the
// processor, which was 8 % of the browser's processor time across the
// checks, and no check looks at a frame in between. What the page does when
// one ends still happens: each runs for no time and then ends.
const STILL_MOTION = `*, *::before, *::after {
  animation-duration: 0s !important; animation-delay: 0s !important;
  transition-duration: 0s !important; transition-delay: 0s !important;
}`;

/** @param {string} css */
function stillMotion(css) {
  const add = () => {
    const style = document.createElement("style");
    style.textContent = css;
    document.documentElement.append(style);
  };
  if (document.documentElement) add();
  else document.addEventListener("readystatechange", add, { once: true });
}

/** @param {import("playwright-core").Browser} browser */
function givingNavigationsTime(browser) {
  const newContext = browser.newContext.bind(browser);
  /** @param {import("playwright-core").BrowserContextOptions} [options] */
  browser.newContext = async (options) => {
    const context = await newContext(options);
    await context.addInitScript(stillMotion, STILL_MOTION);
    context.setDefaultNavigationTimeout(NAVIGATION_MS);
    context.on("page", (page) => {
      page.setDefaultNavigationTimeout(NAVIGATION_MS);
      givingPicturesTime(page);
      refusingPromisedConditions(page);
      recordPage(page);
      if (SLOWDOWN > 1) void context.newCDPSession(page).then((cdp) => cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN })).catch(() => undefined);
    });
    return context;
  };
  return browser;
}

/** @type {{ name: string; ok: boolean }[]} */
const results = [];
/** @type {import("playwright-core").Browser | null} */
let openBrowser = null;

/** @param {string} name @param {() => Promise<void>} body */
async function check(name, body) {
  checkStarts(name);
  const started = Date.now();
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push({ name, ok: false });
    // A failure in a body run by `closing` kept its page's state before the
    // page closed; one in opening a page finds that page still open.
    const state = keptPageState(error) ?? (openBrowser ? await describeOpenPages(openBrowser, FAILURE_SHOTS) : []);
    console.log(`FAIL ${name}: ${error instanceof Error ? error.message : String(error)}`);
    console.log(`  after ${Date.now() - started} ms, load average ${loadavg().map((l) => l.toFixed(1)).join(" ")}`);
    for (const line of state) console.log(line);
  }
}

/** @param {unknown} actual @param {unknown} expected @param {string} what */
function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

function summary(extraFailures = 0) {
  const passed = results.filter((r) => r.ok).length;
  return `${passed} passed, ${results.length - passed + extraFailures} failed`;
}

/** @param {string} name */
async function main(name) {
  const load = Object.hasOwn(groups, name) ? groups[name] : undefined;
  if (!load) {
    console.log(`FAIL setup: no check group named "${name}"`);
    console.log("0 passed, 1 failed");
    process.exit(1);
  }
  if (!existsSync(chromiumPath)) {
    console.log(`FAIL setup: no Chromium at ${chromiumPath} (apt-get install chromium)`);
    console.log("0 passed, 1 failed");
    process.exit(1);
  }
  const run = await load();
  const browser = givingNavigationsTime(
    await chromium.launch({ executablePath: chromiumLauncher, args: chromiumArgs, headless: true }),
  );
  openBrowser = browser;
  try {
    await run({ browser, check, expectEqual, webDir, freePort });
  } finally {
    await browser.close();
  }
  console.log(summary());
  process.exit(results.every((r) => r.ok) ? 0 : 1);
}

main(process.argv[2] ?? "").catch((error) => {
  console.log(`FAIL run: ${error instanceof Error ? error.stack : String(error)}`);
  console.log(summary(1));
  process.exit(1);
});
