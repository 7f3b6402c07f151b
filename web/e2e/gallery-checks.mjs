// Browser checks of the widget gallery (src/dev/gallery.html) in Debian's
// Chromium: the design tokens in both themes, the folding header and filter
// bar, container-width layouts, where floating panels open, the CSV and PDF
// exports, Bulgarian texts, and a screenshot per theme. The gallery comes
// from the run's check build; it never ships with the program.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { serveCheckPage } from "./check-page.mjs";
import { runProjectDetailChecks } from "./project-detail-checks.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

/** @param {boolean} ok @param {string} what */
function expectTrue(ok, what) {
  if (!ok) throw new Error(what);
}

// The token values as the style sheet declares them, dark and light.
/** @param {string} webDir */
function declaredTokens(webDir) {
  const css = readFileSync(join(webDir, "src/styles/tokens.css"), "utf8");
  const at = css.indexOf(":root.light");
  /** @param {string} text */
  const read = (text) =>
    Object.fromEntries(
      [...text.matchAll(/(--(?:color|shadow)-[a-z0-9-]+):\s*([^;]+);/g)].map((m) => [m[1], m[2].trim().toLowerCase()]),
    );
  return { dark: read(css.slice(0, at)), light: read(css.slice(at)) };
}

/** @param {Page} page @param {string[]} names */
function computedTokens(page, names) {
  return page.evaluate(
    (list) => Object.fromEntries(list.map((n) => [n, getComputedStyle(document.documentElement).getPropertyValue(n).trim().toLowerCase()])),
    names,
  );
}

/** @param {Page} page @param {"dark" | "light"} theme */
async function setTheme(page, theme) {
  await page.evaluate((t) => {
    document.documentElement.className = t;
  }, theme);
}

/** @param {Page} page @param {string} box @param {string} width */
async function setBoxWidth(page, box, width) {
  await page.evaluate(
    ([name, w]) => {
      const el = document.querySelector(`[data-gallery-box="${name}"]`);
      if (!(el instanceof HTMLElement)) throw new Error(`no box ${name}`);
      el.style.width = w;
    },
    [box, width],
  );
  // Measurements follow at most once per animation frame.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(undefined)))));
}

/** @param {Page} page @param {string} selector */
async function scrollToBottomOfView(page, selector) {
  await page.evaluate((sel) => {
    document.querySelector(sel)?.scrollIntoView({ block: "end" });
  }, selector);
}

/** @param {Page} page */
async function headerButtons(page) {
  return page.evaluate(() => {
    const header = document.querySelector("[data-gallery-page] > header");
    if (!header) return [];
    return Array.from(header.querySelectorAll("button"))
      .filter((b) => !b.closest("[aria-hidden='true']") && b.offsetParent !== null)
      .map((b) => b.getAttribute("aria-label") ?? (b.textContent ?? "").trim());
  });
}

/** @param {Page} page */
async function lastSavedFile(page) {
  const saved = await page.evaluate(() => {
    const files = /** @type {{ path: string; data: unknown }[]} */ (/** @type {any} */ (window).__galleryFiles);
    return files[files.length - 1] ?? null;
  });
  if (!saved) throw new Error("nothing was saved");
  // The bridge has carried file bytes both as a list of numbers and as base64.
  const bytes = Array.isArray(saved.data) ? Buffer.from(saved.data) : Buffer.from(String(saved.data), "base64");
  return { path: saved.path, bytes };
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runGalleryChecks({ browser, check, expectEqual, webDir, freePort }) {
  const shotDir = resolve(webDir, "../build/e2e");
  /** @type {{ base: string; close: () => Promise<void> } | null} */
  let served = null;
  try {
    served = await serveCheckPage({ webDir, freePort, dir: "gallery", input: "src/dev/gallery.html" });
    const url = `${served.base}/src/dev/gallery.html`;
    await galleryChecks({ browser, check, expectEqual, url, webDir, shotDir });
  } finally {
    await served?.close();
  }
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; url: string; webDir: string; shotDir: string }} run
 */
async function galleryChecks({ browser, check, expectEqual, url, webDir, shotDir }) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  /** @type {string[]} */
  const errors = [];
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error" && !message.text().startsWith("Failed to load resource")) errors.push(message.text());
  });
  page.on("response", (response) => {
    if (response.status() >= 400) errors.push(`${response.status()} ${response.url()}`);
  });
  const scroll = "[data-gallery-scroll]";

  try {
    await check("gallery: the page opens with the dark theme by default", async () => {
      await page.goto(url);
      await page.getByRole("heading", { name: "Widget gallery" }).waitFor();
      expectEqual(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(26, 23, 18)", "dark page colour");
    });

    await check("gallery: every token is a custom property with its dark value and its light override", async () => {
      const declared = declaredTokens(webDir);
      const names = Object.keys(declared.dark);
      expectTrue(names.length >= 57, `only ${names.length} tokens declared`);
      expectEqual(await computedTokens(page, names), declared.dark, "dark tokens");
      await setTheme(page, "light");
      const expectedLight = { ...declared.dark, ...declared.light };
      expectEqual(await computedTokens(page, names), expectedLight, "light tokens");
      expectEqual(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(241, 238, 229)", "light page colour");
      expectEqual(await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor), "rgb(241, 238, 229)", "light window colour");
      await setTheme(page, "dark");
      expectEqual(await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor), "rgb(21, 18, 11)", "dark window colour");
    });

    await check("gallery: header actions fold into the dots menu in order and come back when there is room", async () => {
      const all = ["Switch theme", "BG", "New task", "Share", "Export2", "Delete", "Play page tour", "Help"];
      expectEqual(await headerButtons(page), all, "wide header");
      await page.setViewportSize({ width: 760, height: 900 });
      await page.waitForFunction(() => document.querySelector("[data-gallery-page] > header button[aria-label='More actions']") !== null);
      const narrow = await headerButtons(page);
      const shown = narrow.filter((n) => n !== "More actions");
      expectEqual(shown, all.slice(0, shown.length), "shown actions keep their order");
      expectTrue(shown.length < all.length, "some actions fold");
      await page.locator("[data-gallery-page] > header").getByRole("button", { name: "More actions" }).click();
      const folded = await page.getByRole("menu").getByRole("menuitem").allTextContents();
      expectEqual([...shown, ...folded], all, "folded actions keep their order");
      await page.keyboard.press("Escape");
      await page.setViewportSize({ width: 1280, height: 900 });
      await page.waitForFunction(() => document.querySelector("[data-gallery-page] > header button[aria-label='More actions']") === null);
      expectEqual(await headerButtons(page), all, "widened header");
    });

    await check("gallery: a long subtitle moves below the header row, a short one stays under the title", async () => {
      const places = await page.evaluate(() => {
        const shortOne = Array.from(document.querySelectorAll("[data-gallery-page] > header p:not([aria-hidden])"))[0];
        const longOne = document.querySelector("[data-gallery-box='subtitle'] header > p:not([aria-hidden])");
        return {
          short: shortOne?.previousElementSibling?.tagName ?? null,
          long: longOne?.parentElement?.tagName ?? null,
        };
      });
      expectEqual(places, { short: "H1", long: "HEADER" }, "subtitle places");
    });

    await check("gallery: five stat cards show three columns at 700 px and one divided row at 500 px", async () => {
      await setBoxWidth(page, "stats", "700px");
      const grid = await page.evaluate(() => {
        const el = /** @type {HTMLElement} */ (document.querySelector("[data-gallery-box='stats'] > div"));
        const style = getComputedStyle(el);
        return { display: style.display, columns: style.gridTemplateColumns.split(" ").length };
      });
      expectEqual(grid, { display: "grid", columns: 3 }, "700 px");
      await setBoxWidth(page, "stats", "500px");
      const row = await page.evaluate(() => getComputedStyle(/** @type {HTMLElement} */ (document.querySelector("[data-gallery-box='stats'] > div"))).display);
      expectEqual(row, "flex", "500 px");
      await setBoxWidth(page, "stats", "100%");
    });

    await check("gallery: a narrow filter bar folds its last filters into a menu where triggers are full-width and stay open", async () => {
      await page.locator("[data-gallery-box='filters']").scrollIntoViewIfNeeded();
      await setBoxWidth(page, "filters", "320px");
      const more = page.locator("[data-gallery-box='filters']").getByRole("button", { name: "More filters" });
      await more.waitFor();
      await more.click();
      const menu = page.getByRole("dialog", { name: "More filters" });
      await menu.waitFor();
      const widths = await menu.evaluate((el) => {
        const trigger = el.querySelector("[data-filter-trigger]");
        const inner = el.getBoundingClientRect().width - 2 * 8 - 2;
        return { trigger: trigger?.getBoundingClientRect().width ?? 0, inner };
      });
      expectTrue(Math.abs(widths.trigger - widths.inner) <= 2, `trigger ${widths.trigger} px in a ${widths.inner} px menu`);
      await menu.locator("[data-filter-trigger]").first().click();
      await page.getByRole("listbox").last().getByRole("option").nth(1).click();
      expectTrue(await menu.isVisible(), "the filter menu stays open");
      await page.keyboard.press("Escape");
      await setBoxWidth(page, "filters", "100%");
    });

    await check("gallery: a select near the bottom opens upward, scrolls within 320 px, and only a page scroll closes it", async () => {
      await scrollToBottomOfView(page, "[data-gallery-box='select-twenty']");
      const trigger = page.getByRole("button", { name: "Twenty options" });
      await trigger.click();
      const list = page.getByRole("listbox");
      await list.waitFor();
      const geometry = await page.evaluate(() => {
        const listEl = /** @type {HTMLElement} */ (document.querySelector("[role='listbox'][data-scroll-ignore]"));
        const triggerEl = /** @type {HTMLElement} */ (document.querySelector("[aria-label='Twenty options']"));
        return {
          listBottom: listEl.getBoundingClientRect().bottom,
          triggerTop: triggerEl.getBoundingClientRect().top,
          height: listEl.getBoundingClientRect().height,
          scrolls: listEl.scrollHeight > listEl.clientHeight,
        };
      });
      expectTrue(geometry.listBottom <= geometry.triggerTop, "the list sits above its trigger");
      expectTrue(geometry.height <= 320, `the list is ${geometry.height} px high`);
      expectTrue(geometry.scrolls, "the list scrolls");
      await list.evaluate((el) => {
        el.scrollTop = 200;
        el.dispatchEvent(new Event("scroll"));
      });
      expectTrue(await list.isVisible(), "scrolling the list keeps it open");
      await page.evaluate((sel) => {
        const el = /** @type {HTMLElement} */ (document.querySelector(sel));
        el.scrollTop -= 40;
      }, scroll);
      await list.waitFor({ state: "detached" });
    });

    await check("gallery: a row menu of five near the bottom opens upward and the edge tooltip stays inside the window", async () => {
      await scrollToBottomOfView(page, "[data-gallery-box='row-end']");
      const button = page.locator("[data-gallery-box='row-end']").getByRole("button", { name: "Actions" });
      await button.click();
      const menu = page.getByRole("menu");
      const menuBox = await menu.boundingBox();
      const buttonBox = await button.boundingBox();
      expectTrue(!!menuBox && !!buttonBox && menuBox.y + menuBox.height <= buttonBox.y, "the menu opens above its button");
      await page.keyboard.press("Escape");
      await page.locator("[data-gallery-edge-tip]").hover();
      const tip = await page.getByRole("tooltip").boundingBox();
      const width = page.viewportSize()?.width ?? 0;
      expectTrue(!!tip && tip.x >= 8 && tip.x + tip.width <= width - 8 + 0.5, `tooltip at ${tip?.x} + ${tip?.width} in ${width}`);
      await page.mouse.move(10, 10);
    });

    await check("gallery: the CSV export writes a marked UTF-8 file with inert formula cells", async () => {
      await page.locator("[data-gallery-section='dialogs']").scrollIntoViewIfNeeded();
      await page.getByRole("button", { name: "Export hours" }).click();
      await page.getByRole("button", { name: "Export CSV" }).click();
      await page.getByText("CSV exported successfully").waitFor();
      const file = await lastSavedFile(page);
      expectEqual(file.path, "/gallery/hours-may.csv", "path");
      expectEqual([...file.bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], "byte-order mark");
      const text = file.bytes.toString("utf8").slice(1);
      const lines = text.split("\n");
      expectEqual(lines[0], "Name,Date,Project,Hours,Billable", "header");
      expectEqual(lines.length, 201, "one line per row");
      expectEqual(lines[1], "Ana Petrova,2024-05-01,\"'=HYPERLINK(\"\"http://example.test\"\")\",0.0h,no", "a formula cell is inert");
    });

    await check("gallery: PDF exports are portrait for five columns, landscape for seven, and span pages", async () => {
      /** @param {string} button @param {string} path */
      const pdf = async (button, path) => {
        await page.getByRole("button", { name: button }).click();
        await page.getByRole("radio", { name: "PDF" }).click();
        await page.getByRole("button", { name: "Export PDF" }).click();
        await page.waitForFunction(
          (p) => /** @type {{ path: string }[]} */ (/** @type {any} */ (window).__galleryFiles).some((f) => f.path === p),
          path,
        );
        await page.getByRole("dialog").waitFor({ state: "detached" });
        const file = await lastSavedFile(page);
        const body = file.bytes.toString("latin1");
        return {
          start: body.slice(0, 5),
          pages: (body.match(/\/Type \/Page\b(?!s)/g) ?? []).length,
          box: /\/MediaBox \[([^\]]+)\]/.exec(body)?.[1]?.trim() ?? "",
        };
      };
      const portrait = await pdf("Export hours", "/gallery/hours-may.pdf");
      expectEqual(portrait.start, "%PDF-", "a PDF");
      expectTrue(portrait.pages > 2, `${portrait.pages} pages for 200 rows`);
      expectEqual(portrait.box.split(/\s+/).map(Number).map(Math.round), [0, 0, 595, 842], "portrait A4");
      const landscape = await pdf("Export all columns", "/gallery/hours-wide.pdf");
      expectEqual(landscape.box.split(/\s+/).map(Number).map(Math.round), [0, 0, 842, 595], "landscape A4");
    });

    await runProjectDetailChecks({ page, check, expectEqual, url, shotDir });

    await check("gallery: no script errors", async () => {
      expectEqual(errors, [], "page errors");
    });

    /** @param {string} name */
    const shoot = async (name) => {
      await page.evaluate((sel) => {
        const el = document.querySelector(sel);
        if (el) el.scrollTop = 0;
      }, scroll);
      const height = await page.evaluate(() => document.querySelector("[data-gallery-page]")?.scrollHeight ?? 900);
      await page.setViewportSize({ width: 1280, height: Math.min(Math.ceil(height), 9000) });
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(undefined)))));
      const file = join(shotDir, name);
      await page.screenshot({ path: file });
      console.log(`     ${file}`);
      await page.setViewportSize({ width: 1280, height: 900 });
    };

    await check("gallery: screenshots in both themes", async () => {
      await page.goto(url);
      await page.getByRole("heading", { name: "Widget gallery" }).waitFor();
      await shoot("gallery-dark.png");
      await page.goto(`${url}?theme=light`);
      await page.getByRole("heading", { name: "Widget gallery" }).waitFor();
      await shoot("gallery-light.png");
    });

    await check("gallery: Bulgarian texts and unit letters", async () => {
      await page.goto(`${url}?lang=bg`);
      await page.getByRole("heading", { name: "Widget gallery" }).waitFor();
      await page.getByText("1ч 30м").first().waitFor();
      expectTrue((await page.getByText("Пн", { exact: true }).count()) > 0, "Bulgarian weekday heads");
      expectTrue((await page.getByText("Продуктивен").count()) > 0, "Bulgarian activity label");
      await page.evaluate(() => localStorage.setItem("corvane_language", "en"));
    });
  } finally {
    await context.close();
  }
}
