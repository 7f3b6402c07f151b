// End-to-end checks of how the dashboard reads, against the service double:
// in English with the light theme and in Bulgarian with the dark theme, at
// 1280x800 and at the window's minimum 1100x680, signed in as the owner, a
// manager and a team member, no stat card's figure runs out of its card, no
// label of the cards, the sidebar or its footer is cut to an ellipsis, the
// document's language is the interface language, and a Bulgarian page shows
// no English text of the program's own. Then the keyboard: the notifications
// panel takes the focus, keeps it and hands it back to the bell, and no chart
// is an unnamed Tab stop. Called by the dashboard group with the check page
// it built; screenshots land in build/e2e/look-<account>-<language>-<width>.png.
import { join } from "node:path";

import { closing } from "./check-browser.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";
import { demoCompany } from "./service-double/demo-company.mjs";
import { checkContext } from "./dashboard-session.mjs";
import { FIRST_SCREEN_MS, settled } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 * @typedef {import("playwright-core").Browser} Browser
 */

const MODES = [
  { language: "en", theme: "light" },
  { language: "bg", theme: "dark" },
];
const SIZES = [
  { width: 1280, height: 800 },
  { width: 1100, height: 680 },
];
const ACCOUNTS = [
  { who: "owner", email: "elena@larkspur.example" },
  { who: "manager", email: "georgi@larkspur.example" },
  { who: "employee", email: "ana@larkspur.example" },
];

/**
 * A signed-in dashboard in the given language, theme and size.
 * @param {Browser} browser @param {string} pageUrl
 * @param {{ language: string; theme: string; width: number; height: number; email: string }} how
 */
async function openDashboard(browser, pageUrl, how) {
  const { context, page, errors } = await checkContext(browser, { language: how.language, viewport: { width: how.width, height: how.height } });
  // The load event waits for every font and picture; the page is usable
  // sooner. The bundle alone takes seconds to start on a busy machine.
  await page.goto(pageUrl, { waitUntil: "domcontentloaded", timeout: 30000 });
  await page.evaluate((theme) => {
    document.documentElement.className = theme;
  }, how.theme);
  await page.waitForFunction(() => /** @type {any} */ (window).__dashboardCheck != null);
  await page.evaluate(
    ([email, password]) => /** @type {any} */ (window).__dashboardCheck.signIn(email, password),
    [how.email, DEMO_PASSWORD],
  );
  await page.getByRole("heading", { level: 1 }).waitFor({ timeout: FIRST_SCREEN_MS });
  await page.locator("[data-cols]").first().waitFor();
  // Every figure has come in once no card shows its loading dash... or the
  // double's data; the charts have drawn once their code has come and
  // their boxes are measured.
  await page.waitForFunction(() =>
    !document.querySelector("[data-card] [aria-busy=true]") &&
    [...document.querySelectorAll(".recharts-responsive-container")].every((c) => c.querySelector("svg")),
  );
  await settled(page);
  return { context, page, errors };
}

/**
 * What does not fit: a text cut short inside its box (an ellipsis, or a
 * figure wider than its line), or any text of a stat card reaching past the
 * card.
 * @param {Page} page
 */
function unfitTexts(page) {
  return page.evaluate(() => {
    /** @type {string[]} */
    const found = [];
    /** @param {Element} el */
    const cut = (el) => el.scrollWidth > el.clientWidth + 1;
    for (const grid of document.querySelectorAll("[data-cols]")) {
      for (const card of grid.children) {
        const box = card.getBoundingClientRect();
        for (const el of card.querySelectorAll("p")) {
          const r = el.getBoundingClientRect();
          if (cut(el) || r.right > box.right + 0.5 || r.left < box.left - 0.5) found.push(`card: ${el.textContent}`);
          // A figure keeps to one line: broken, it no longer reads as one.
          const line = parseFloat(getComputedStyle(el).lineHeight);
          if (el.classList.contains("tabular-nums") && r.height > line * 1.5) found.push(`card, broken figure: ${el.textContent}`);
        }
      }
    }
    const nav = document.querySelector("nav");
    for (const el of nav?.querySelectorAll("span, h2, p") ?? []) {
      if (el.children.length === 0 && cut(el)) found.push(`sidebar: ${el.textContent}`);
    }
    return found;
  });
}

/**
 * The program's own texts a Bulgarian page shows in Latin letters: visible
 * text and accessible names, minus the service's names and data.
 * @param {Page} page @param {string[]} dataTexts
 */
async function latinTexts(page, dataTexts) {
  const texts = await page.evaluate(() => {
    /** @type {string[]} */
    const out = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (!parent || parent.closest("[aria-hidden='true'], script, style")) continue;
      const text = (node.textContent ?? "").trim();
      if (text) out.push(text);
    }
    for (const el of document.querySelectorAll("[aria-label]")) out.push(el.getAttribute("aria-label") ?? "");
    return out;
  });
  return [...new Set(texts)].filter((text) => {
    let rest = text;
    for (const data of dataTexts) rest = rest.split(data).join(" ");
    // The product's name, and initials and abbreviations (AI, PDF), which a
    // Bulgarian text writes as they are.
    rest = rest.replace(/\bCorvane\b|\b[A-Z]{2,3}\b/g, " ");
    return /[A-Za-z]{2,}/.test(rest);
  });
}

/**
 * The names and texts the double holds now, which a page shows as they are,
 * the longest first, so a name is taken out whole before any part of it.
 * @param {string} doubleUrl
 */
async function serviceTexts(doubleUrl) {
  /** @type {string[]} */
  const texts = [];
  /** @param {unknown} value */
  const collect = (value) => {
    if (typeof value === "string" && /[A-Za-z]{2}/.test(value)) texts.push(value);
    else if (Array.isArray(value)) value.forEach(collect);
    else if (value && typeof value === "object") Object.values(value).forEach(collect);
  };
  for (const name of Object.keys(demoCompany(new Date()).collections)) {
    const reply = await fetch(`${doubleUrl}/__test/collections/${encodeURIComponent(name)}`);
    if (reply.ok) collect(await reply.json());
  }
  return [...new Set(texts)].sort((a, b) => b.length - a.length);
}

/**
 * @param {{ browser: Browser; check: Check; expectEqual: ExpectEqual; pageUrl: string; doubleUrl: string; shotDir: string }} run
 */
export async function runDashboardLookChecks({ browser, check, expectEqual, pageUrl, doubleUrl, shotDir }) {
  const dataTexts = await serviceTexts(doubleUrl);
  for (const mode of MODES) {
    for (const size of SIZES) {
      for (const account of ACCOUNTS) {
        const name = `dashboard look: the ${account.who}'s page in ${mode.language} (${mode.theme}) at ${size.width}x${size.height}`;
        await check(name, async () => {
          await closing(openDashboard(browser, pageUrl, { ...mode, ...size, email: account.email }), async ({ page, errors }) => {
            await page.screenshot({ path: join(shotDir, `look-${account.who}-${mode.language}-${size.width}.png`) });
            expectEqual(await page.evaluate(() => document.documentElement.lang), mode.language, "document language");
            expectEqual(await unfitTexts(page), [], "texts that do not fit");
            if (mode.language === "bg") expectEqual(await latinTexts(page, dataTexts), [], "English texts on the Bulgarian page");
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  }

  await check("dashboard look: the owner's permission matrix in Bulgarian", async () => {
    await closing(openDashboard(browser, pageUrl, { ...MODES[1], ...SIZES[0], email: ACCOUNTS[0].email }), async ({ page }) => {
      await page.getByRole("button", { name: "Вашите права" }).click();
      const matrix = page.getByRole("dialog");
      await matrix.getByText("AI служители", { exact: true }).waitFor();
      await page.screenshot({ path: join(shotDir, "look-permissions-bg.png") });
      expectEqual(await latinTexts(page, dataTexts), [], "English texts in the matrix");
    });
  });

  await check("dashboard keyboard: the notifications panel holds the focus and gives it back to the bell", async () => {
    await closing(openDashboard(browser, pageUrl, { ...MODES[0], ...SIZES[0], email: ACCOUNTS[0].email }), async ({ page }) => {
      const bell = page.getByRole("button", { name: /unread|Notifications/ }).first();
      await bell.focus();
      await page.keyboard.press("Enter");
      const panel = page.getByRole("dialog", { name: "Notifications" });
      await panel.waitFor();
      const inPanel = () => page.evaluate(() => document.activeElement?.closest("[role='dialog']")?.getAttribute("aria-label") ?? null);
      await page.waitForFunction(() => document.activeElement?.closest("[role='dialog']") != null);
      // Round the panel and past its last control: the focus stays inside.
      const stops = await panel.locator("button, [href], input, [tabindex]:not([tabindex='-1'])").count();
      for (let i = 0; i < stops + 2; i += 1) {
        await page.keyboard.press("Tab");
        expectEqual(await inPanel(), "Notifications", `focus after Tab ${i + 1}`);
      }
      await page.keyboard.press("Shift+Tab");
      expectEqual(await inPanel(), "Notifications", "focus after Shift+Tab");
      await page.screenshot({ path: join(shotDir, "look-notifications-focus.png") });
      await page.keyboard.press("Escape");
      await panel.waitFor({ state: "detached" });
      expectEqual(await bell.evaluate((el) => el === document.activeElement), true, "focus back on the bell");
    });
  });

  await check("dashboard keyboard: every chart the Tab key reaches has a name", async () => {
    await closing(openDashboard(browser, pageUrl, { ...MODES[0], ...SIZES[0], email: ACCOUNTS[0].email }), async ({ page }) => {
      const unnamed = await page.evaluate(() =>
        [...document.querySelectorAll(".recharts-wrapper svg, .recharts-surface")]
          .filter((el) => /** @type {SVGElement} */ (el).tabIndex >= 0)
          .filter((el) => !(el.getAttribute("aria-label") ?? "").trim() && !el.getAttribute("aria-labelledby"))
          .length,
      );
      expectEqual(unnamed, 0, "unnamed chart Tab stops");
      const legends = await page.locator(".recharts-legend-wrapper [aria-label]").evaluateAll((els) => els.map((el) => el.getAttribute("aria-label")));
      expectEqual(legends, [], "legend swatches with names of their own");
    });
  });
}
