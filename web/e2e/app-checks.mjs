// End-to-end checks of the program's own front end against the service
// double, in Debian's Chromium with the browser back end of the bridge: the
// login page (a refused password, a sign-in, the two-factor road), the timer
// window turning into the bar (the browser back end records the window calls
// the page makes), the dashboard opened from the bar receiving the session by
// window events, the dashboard's offline gate, and sign-out from the bar
// closing the dashboard. The application is served from the run's check
// build (check-page.mjs), pointed at a double on a free loopback port. Screenshots of the login page,
// the bar and the dashboard land in build/e2e/.
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";

import { serveCheckPage } from "./check-page.mjs";
import { DEMO_PASSWORD, DEMO_TWO_FACTOR_CODE } from "./service-double/areas/accounts.mjs";
import { startServiceDouble } from "./service-double/server.mjs";
import { settled, untilEqual } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {{ cmd: string; args: Record<string, unknown> }} WindowCall
 * @typedef {import("playwright-core").Page} Page
 */

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runAppChecks({ browser, check, expectEqual, webDir, freePort }) {
  const double = await startServiceDouble({ quiet: true });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @type {{ base: string; close: () => Promise<void> } | null} */
  let served = null;
  try {
    served = await serveCheckPage({ webDir, freePort, dir: "app", apiUrl: double.url });
    mkdirSync(shotDir, { recursive: true });
    await appChecks({ browser, check, expectEqual, double, base: served.base, shotDir });
  } finally {
    await served?.close();
    await double.close();
  }
}

/** @param {Page} page @param {string} cmd @param {Record<string, unknown>} [args] */
function viaBridge(page, cmd, args = {}) {
  return page.evaluate(
    async ([c, a]) => {
      const bridge = /** @type {any} */ (window).__corvaneBrowserCheck?.bridge;
      if (!bridge) throw new Error("the page handed over no bridge");
      return bridge.invoke(c, a);
    },
    /** @type {const} */ ([cmd, args]),
  );
}

/** @param {Page} page @param {string} event @param {unknown} payload */
function emitFrom(page, event, payload) {
  return page.evaluate(
    async ([e, p]) => /** @type {any} */ (window).__corvaneBrowserCheck.bridge.emit(e, p),
    /** @type {const} */ ([event, payload]),
  );
}

/** @param {Page} page @returns {Promise<WindowCall[]>} */
const windowCalls = (page) => /** @type {Promise<WindowCall[]>} */ (viaBridge(page, "browser_window_calls"));

/** @param {WindowCall[]} calls */
const shapeOf = (calls) =>
  calls
    .filter((c) => /set_size|set_position|set_always_on_top|set_skip_taskbar|center/.test(c.cmd))
    .map((c) => `${c.cmd.replace("plugin:window|", "")} ${JSON.stringify(c.args)}`);

/**
 * What a toast of the small login window lies over: the headings, fields,
 * buttons and links it covers, by their text or name.
 * @param {Page} page @param {string} text the toast's message
 */
function coveredByToast(page, text) {
  return page.evaluate((message) => {
    const toast = [...document.querySelectorAll("[role='alert']")].find((el) => el.textContent?.includes(message));
    if (!toast) throw new Error(`no toast "${message}"`);
    const t = toast.getBoundingClientRect();
    return [...document.querySelectorAll("h1, h2, p, label, input, button, a")]
      .filter((el) => !toast.contains(el) && !el.closest("[aria-live]"))
      .filter((el) => {
        const r = el.getBoundingClientRect();
        return r.width > 0 && r.height > 0 && r.left < t.right && r.right > t.left && r.top < t.bottom && r.bottom > t.top;
      })
      .map((el) => `${el.tagName.toLowerCase()}: ${(el.textContent || el.getAttribute("aria-label") || el.getAttribute("placeholder") || "").trim()}`);
  }, text);
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual;
 *   double: { url: string }; base: string; shotDir: string }} run
 */
async function appChecks({ browser, check, expectEqual, double, base, shotDir }) {
  /** @param {string} path @param {unknown} body */
  const control = (path, body) =>
    fetch(`${double.url}/__test${path}`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify(body) });

  const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
  await context.addInitScript(() => Object.assign(window, { __corvaneBrowserCheck: {} }));
  /** @type {string[]} */
  const pageErrors = [];
  context.on("page", (p) => p.on("pageerror", (error) => pageErrors.push(`${p.url()}: ${error.message}`)));
  const main = await context.newPage();
  main.setDefaultTimeout(10000);

  /** @param {Page} page @param {string} email @param {string} password */
  const signIn = async (page, email, password) => {
    await page.getByLabel("Email").fill(email);
    await page.getByLabel("Password").fill(password);
    await page.getByRole("button", { name: "Sign In" }).click();
  };

  /** @type {Page | null} */
  let dashboard = null;

  try {
    await control("/reset", {});

    await check("app: the login window is painted before any locale file is fetched, in both languages", async () => {
      for (const [language, heading] of [["en", "Welcome back"], ["bg", "Добре дошли отново"]]) {
        const own = await browser.newContext({ viewport: { width: 440, height: 540 } });
        await own.addInitScript((lng) => localStorage.setItem("corvane_language", lng), language);
        /** @type {string[]} */
        const asked = [];
        // Held, not answered: a login form that waited for one would never appear.
        await own.route("**/locales/**", (route) => void asked.push(new URL(route.request().url()).pathname));
        const page = await own.newPage();
        await page.goto(`${base}/`);
        await page.getByRole("heading", { name: heading }).waitFor({ timeout: 10000 });
        await page.locator("#app-splash").waitFor({ state: "detached", timeout: 2000 });
        expectEqual(asked, [], `locale files asked for before the ${language} login form`);
        await own.close();
      }
    });

    await check("app: the login page, and a wrong password told as the service's refusal", async () => {
      await main.goto(`${base}/`);
      await main.getByRole("heading", { name: "Welcome back" }).waitFor();
      await main.locator("#app-splash").waitFor({ state: "detached", timeout: 2000 });
      expectEqual(await main.evaluate(() => document.documentElement.className), "light", "theme class");
      expectEqual(await main.evaluate(() => document.documentElement.lang), "en", "document language");
      // The cursor waits in the e-mail field; "Remember me" shows the ring
      // every control shows when the keyboard reaches it.
      expectEqual(await main.getByLabel("Email").evaluate((el) => el === document.activeElement), true, "e-mail field focused");
      const ringOf = () => main.evaluate(() => getComputedStyle(/** @type {Element} */ (document.activeElement)).boxShadow);
      await main.keyboard.press("Tab");
      await main.keyboard.press("Tab");
      expectEqual(await main.evaluate(() => /** @type {HTMLInputElement} */ (document.activeElement).type), "checkbox", "Tab to the checkbox");
      const checkboxRing = await ringOf();
      await main.keyboard.press("Tab");
      const linkRing = await ringOf();
      if (checkboxRing === "none" || checkboxRing !== linkRing) throw new Error(`checkbox ring ${checkboxRing}, other controls ${linkRing}`);
      await main.getByRole("button", { name: "Sign In" }).click();
      await main.getByText("Please enter a valid email address").waitFor();
      await main.getByText("Password is required").waitFor();
      await main.screenshot({ path: join(shotDir, "app-login.png") });
      await signIn(main, "ana@larkspur.example", "wrong");
      await main.getByRole("alert").filter({ hasText: "Invalid email or password." }).waitFor();
      await main.getByRole("heading", { name: "Welcome back" }).waitFor();
      await settled(main);
      await main.screenshot({ path: join(shotDir, "app-login-refused.png") });
      expectEqual(await coveredByToast(main, "Invalid email or password."), [], "what the toast covers");
    });

    await check("app: signing in turns the timer window into the bar at the top centre", async () => {
      const before = (await windowCalls(main)).length;
      await signIn(main, "ana@larkspur.example", DEMO_PASSWORD);
      await main.getByRole("toolbar", { name: "Timer" }).waitFor();
      // Read from here: the bridge answers with a promise, and waitForFunction
      // takes any promise as met.
      await untilEqual(async () => (await windowCalls(main)).slice(before).some((c) => c.cmd === "plugin:window|show"), true, "the window shown after signing in");
      const calls = (await windowCalls(main)).slice(before);
      const shape = shapeOf(calls);
      for (const expected of [
        'set_always_on_top {"value":true}',
        'set_skip_taskbar {"value":true}',
        'set_size {"width":400,"height":40,"unit":"logical"}',
        'set_position {"x":760,"y":0}',
      ]) {
        if (!shape.includes(expected)) throw new Error(`no ${expected} among ${JSON.stringify(shape)}`);
      }
      expectEqual(calls[0]?.cmd, "plugin:window|hide", "first call");
      await main.setViewportSize({ width: 400, height: 40 });
      await main.screenshot({ path: join(shotDir, "app-bar.png") });
    });

    await check("app: the dashboard opened from the bar receives the session by window events", async () => {
      const opened = context.waitForEvent("page");
      await main.getByRole("button", { name: "Dashboard" }).click();
      dashboard = await opened;
      dashboard.setDefaultTimeout(10000);
      await dashboard.getByText("Ana Petrova", { exact: true }).waitFor();
      await dashboard.setViewportSize({ width: 1280, height: 800 });
      await dashboard.screenshot({ path: join(shotDir, "app-dashboard.png") });
      expectEqual(new URL(dashboard.url()).search, "?window=dashboard", "dashboard address");
      const create = (await windowCalls(main)).find((c) => c.cmd === "plugin:webview|create_webview_window");
      expectEqual(
        create?.args,
        {
          label: "dashboard",
          url: "/?window=dashboard",
          width: 1280,
          height: 800,
          minWidth: 1100,
          minHeight: 680,
          center: true,
          backgroundColor: "#F1EEE5",
          decorations: false,
          resizable: true,
          title: "Corvane Dashboard",
        },
        "dashboard window",
      );
      // The double's tokens read "acc_..." and "ref_...".
      const kept = await dashboard.evaluate(() => JSON.stringify({ ...localStorage }));
      if (/"(acc|ref)_/.test(kept)) throw new Error("a token reached local storage");
    });

    await check("app: the dashboard's offline gate comes and goes with the service", async () => {
      const gate = /** @type {Page} */ (dashboard);
      await control("/offline", { offline: true });
      await emitFrom(main, "connectivity-changed", { apiReachable: false });
      await gate.getByRole("heading", { name: "You're offline" }).waitFor();
      await gate.getByRole("button", { name: "Try again" }).click();
      await gate.getByRole("heading", { name: "You're offline" }).waitFor();
      await gate.getByRole("button", { name: "Try again" }).waitFor();
      await control("/offline", { offline: false });
      // The gate asks the service again on its own too: when that answer comes
      // first, the gate is gone before Try again is pressed, which is the same
      // outcome.
      const offline = gate.getByRole("heading", { name: "You're offline" });
      await gate.getByRole("button", { name: "Try again" }).click().catch(async (error) => {
        if (await offline.count()) throw error;
      });
      await offline.waitFor({ state: "detached" });
      await gate.getByText("Ana Petrova", { exact: true }).waitFor();
    });

    await check("app: the dashboard reloaded after navigating keeps the dashboard", async () => {
      const page = /** @type {Page} */ (dashboard);
      const nav = page.getByRole("navigation", { name: "Main navigation" });
      await nav.getByRole("button", { name: "Notebook" }).click();
      await page.getByRole("heading", { name: "Notebook" }).waitFor();
      expectEqual(new URL(page.url()).search, "?window=dashboard", "address after navigating");
      await page.reload();
      await page.getByText("Ana Petrova", { exact: true }).waitFor();
      await page.getByRole("heading", { name: "Notebook" }).waitFor();
      if (await page.getByRole("heading", { name: "Welcome back" }).count()) throw new Error("the reload showed the login form");
      await nav.getByRole("button", { name: "Dashboard" }).click();
      await page.waitForURL((url) => url.pathname === "/" && url.search === "?window=dashboard");
    });

    await check("app: signing out from the bar closes the dashboard and gives the login form back", async () => {
      const gone = /** @type {Page} */ (dashboard).waitForEvent("close");
      const before = (await windowCalls(main)).length;
      await main.setViewportSize({ width: 440, height: 540 });
      await main.getByRole("button", { name: "Logout" }).click();
      await gone;
      await main.getByRole("heading", { name: "Welcome back" }).waitFor();
      const shape = shapeOf((await windowCalls(main)).slice(before));
      if (!shape.includes('set_size {"width":440,"height":540,"unit":"logical"}')) {
        throw new Error(`no login shape among ${JSON.stringify(shape)}`);
      }
    });

    await check("app: the two-factor road, the code typed in two halves", async () => {
      await signIn(main, "nikola@larkspur.example", DEMO_PASSWORD);
      await main.getByRole("heading", { name: "Two-factor verification" }).waitFor();
      const verify = main.getByRole("button", { name: "Verify and sign in" });
      await main.getByLabel("Verification code").fill("000000");
      await verify.click();
      const refusal = main.getByRole("alert").last();
      await refusal.waitFor();
      await settled(main);
      await main.screenshot({ path: join(shotDir, "app-login-wrong-code.png") });
      expectEqual(await coveredByToast(main, (await refusal.innerText()).split("\n").pop() ?? ""), [], "what the toast covers");
      await refusal.getByRole("button", { name: "Dismiss notification" }).click();
      await main.getByLabel("Verification code").fill(`${DEMO_TWO_FACTOR_CODE.slice(0, 3)} ${DEMO_TWO_FACTOR_CODE.slice(3)}`);
      await verify.click();
      await main.getByRole("toolbar", { name: "Timer" }).waitFor();
      await main.getByRole("button", { name: "Logout" }).click();
      await main.getByRole("heading", { name: "Welcome back" }).waitFor();
    });

    await check("app: a page fetches only the font files of the script it draws", async () => {
      for (const language of ["en", "bg"]) {
        const fresh = await browser.newContext({ viewport: { width: 440, height: 540 } });
        await fresh.addInitScript((lng) => localStorage.setItem("corvane_language", lng), language);
        /** @type {string[]} */
        const fonts = [];
        fresh.on("request", (request) => {
          if (/\.woff2?$/.test(new URL(request.url()).pathname)) fonts.push(new URL(request.url()).pathname);
        });
        const page = await fresh.newPage();
        try {
          await page.goto(`${base}/`);
          await page.locator("form").waitFor();
          await page.evaluate(() => document.fonts.ready);
          const cyrillic = fonts.filter((f) => f.includes("cyrillic"));
          const latin = fonts.filter((f) => /-latin-\d/.test(f));
          if (latin.length === 0) throw new Error(`${language}: no Latin font fetched (${JSON.stringify(fonts)})`);
          if (language === "en") expectEqual(cyrillic, [], "Cyrillic font files on the English page");
          else if (cyrillic.length === 0) throw new Error(`bg: no Cyrillic font fetched (${JSON.stringify(fonts)})`);
          expectEqual(await page.evaluate(() => document.documentElement.lang), language, "document language");
        } finally {
          await fresh.close();
        }
      }
    });

    await check("app: no script errors in either window", async () => {
      expectEqual(pageErrors, [], "page errors");
    });
  } finally {
    await context.close();
  }
}
