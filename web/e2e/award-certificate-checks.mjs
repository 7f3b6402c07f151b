// Browser checks of the award certificate against the service double, on
// the awards page: a team member opens her own award in Bulgarian and saves
// it as a PDF through the save dialog (a fake that keeps the bytes), whose
// text reads back in Cyrillic with her money line; she shares it by e-mail,
// once as an .eml draft in the temporary folder and once, where the shell
// offers no temporary folder, through the plain mailto: fallback; and with
// the organization's awards in view she sees no money on a colleague's
// award, in the dialog or in its PDF. Screenshots of the dialog in English
// and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/award-certificate-*.png.
import { join, resolve } from "node:path";

import { doubleControls, openSignedIn, startPagesCheck } from "./dashboard-session.mjs";
import { pdfShownText } from "./pdf-text.mjs";
import { catchSaves, savedEntries, writtenTo } from "./saved-files.mjs";
import { settled } from "./waits.mjs";

/** @typedef {import("playwright-core").Page} Page */

const MEMBER = "ana@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };

// Her award: a built-in template's completion (so its title has a Bulgarian
// text), with a money prize; the manager's award with one too.
const AWARDS = [
  { _id: "award-2", type: "performance", title: "Revenue Target — Completed", description: "Hit the revenue target, fueling the company's growth trajectory.", user_id: "emp-member", reward_points: 150, monetary_value: 10, monetary_currency: "EUR", issued_by_name: "Georgi Ivanov", issued_at: "2025-09-30T10:00:00.000Z", tags: ["Q3"] },
  { _id: "award-3", type: "milestone", title: "Five years at Larkspur", recipient_id: "emp-manager", reward_points: 60, monetary_value: 40, monetary_currency: "EUR", date_earned: "2025-02-15" },
];
const BG_TITLE = "Шампион по приходи — Завършена";
// The file is named from the shown title: a Cyrillic one leaves no letters
// for the name, so the name says "award".
const PDF_NAME = "corvane-award-award-ward2.pdf";

/** What the shell would be asked to open, kept in `window.__opened`. @param {Page} page @param {boolean} withTempFolder */
async function catchOpens(page, withTempFolder) {
  await page.evaluate((temp) => {
    const bridge = /** @type {any} */ (window).__corvaneBrowserCheck.bridge;
    const opened = /** @type {{ cmd: string; args: any }[]} */ ([]);
    Object.assign(window, { __opened: opened });
    const keep = (/** @type {string} */ cmd, /** @type {unknown} */ answer) =>
      bridge.registerBrowserCommand(cmd, (/** @type {any} */ args) => {
        opened.push({ cmd, args });
        return answer;
      });
    keep("plugin:opener|open_url", null);
    if (!temp) return;
    keep("plugin:path|resolve_directory", "/tmp/corvane");
    bridge.registerBrowserCommand("plugin:path|join", (/** @type {{ paths: string[] }} */ a) => a.paths.join("/"));
    keep("plugin:fs|write_text_file", null);
    keep("plugin:opener|open_path", null);
  }, withTempFolder);
}

/** @param {Page} page */
const opened = async (page) => /** @type {{ cmd: string; args: any }[]} */ (await page.evaluate(() => /** @type {any} */ (window).__opened));

/** @param {import("./groups.mjs").GroupRun} run */
export async function runAwardCertificateChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "award-certificate-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, replace, grant } = doubleControls(double.url);
  const start = async () => {
    await reset();
    await replace("awards", AWARDS);
  };
  /** @param {"en" | "bg"} language @param {{ width: number; height: number }} viewport */
  const openAwards = async (language, viewport) => {
    const signedIn = await openSignedIn(browser, { pageUrl, email: MEMBER, language, viewport, path: "/awards" });
    await signedIn.page.locator("[data-award-card='award-2']").waitFor();
    return signedIn;
  };
  /** @param {Page} page @param {string} title */
  const openCertificate = async (page, title) => {
    await page.locator("[data-award-card='award-2']").click();
    const dialog = page.getByRole("dialog", { name: `${title} — award detail` });
    await dialog.waitFor();
    return dialog;
  };

  try {
    await check("award-certificate: a team member saves her award as a PDF in Bulgarian", async () => {
      await start();
      const { context, page, errors } = await openAwards("bg", WIDE);
      try {
        const dialog = await openCertificate(page, BG_TITLE);
        await dialog.getByText("€10.00").waitFor();
        await catchSaves(page);
        await dialog.getByRole("button", { name: "Изтегли картата" }).click();
        // The toast comes once the file is written and goes after a while, and
        // handing the PDF's bytes over from the page can take longer than that
        // on a busy machine: look for it first.
        await page.getByText("Изтегли картата").last().waitFor();
        const bytes = await writtenTo(page, `/tmp/${PDF_NAME}`);
        const proposed = (await savedEntries(page)).find((s) => s.defaultPath);
        expectEqual(proposed?.filters, [{ name: "PDF", extensions: ["pdf"] }, { name: "Всички файлове", extensions: ["*"] }], "the save dialog's filters");
        expectEqual(bytes.subarray(0, 5).toString("latin1"), "%PDF-", "a PDF is written");
        const shown = pdfShownText(bytes);
        expectEqual(shown.join("").includes("\uFFFD"), false, "every text of the PDF reads back");
        // The title may wrap; its lines read back one after the other.
        expectEqual(shown.join(" ").includes(BG_TITLE), true, `the PDF shows the title: ${shown.slice(0, 4).join(" | ")}`);
        for (const text of ["ЕПИЧНА", "ИЗДАДЕНА ОТ", "СПЕЧЕЛЕНА", "Ana Petrova", "Georgi Ivanov", "NO. WARD-2"]) {
          expectEqual(shown.includes(text), true, `the PDF shows ${text}`);
        }
        expectEqual(shown.some((t) => /€10\.00$/.test(t)), true, "her own money line");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("award-certificate: sharing writes an .eml draft, or falls back to a mailto: address", async () => {
      await start();
      const { context, page, errors } = await openAwards("en", WIDE);
      try {
        const dialog = await openCertificate(page, "Revenue Champion — Completed");
        const share = async () => {
          await dialog.getByRole("button", { name: "Share achievement" }).click();
          await page.getByRole("menuitem", { name: "Send via email" }).click();
        };

        // The browser's shell offers no temporary folder: the plain text through mailto:.
        await catchOpens(page, false);
        await share();
        await page.getByText("Opened a plain-text email (rich draft unavailable on this system)").waitFor();
        const [mail] = await opened(page);
        const url = String(mail?.args.url);
        expectEqual(url.startsWith("mailto:?subject=Achievement%3A%20Revenue%20Champion%20%E2%80%94%20Completed&body="), true, `the mailto: address ${url.slice(0, 80)}`);
        expectEqual(decodeURIComponent(url.split("&body=")[1] ?? "").split("\n").slice(0, 2), ["Revenue Champion — Completed", "Epic · Performance · Corvane"], "the plain text as its body");

        // With one, the rich draft is written there and opened.
        await catchOpens(page, true);
        await share();
        await page.getByText("Rich email draft opened").waitFor();
        const calls = await opened(page);
        const path = "/tmp/corvane/corvane-award-revenue-champion-completed-ward2.eml";
        expectEqual(calls.map((c) => c.cmd), ["plugin:path|resolve_directory", "plugin:fs|write_text_file", "plugin:opener|open_path"], "the draft's steps");
        expectEqual(calls[1]?.args.path, path, "the draft's path");
        const eml = String(calls[1]?.args.data);
        expectEqual(eml.startsWith("Subject: =?UTF-8?B?"), true, "an encoded subject");
        expectEqual(eml.includes("\r\nX-Unsent: 1\r\n"), true, "an unsent draft");
        expectEqual(calls[2]?.args.path, path, "the draft is opened");
        expectEqual(await page.getByRole("menu").count(), 0, "the menu closed");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("award-certificate: a team member sees no money on a colleague's award, in the dialog or the PDF", async () => {
      await start();
      await grant("emp-member", { "awards.org_view.own_dept": "view" });
      const { context, page, errors } = await openAwards("en", WIDE);
      try {
        await page.getByRole("tab", { name: "Organization" }).click();
        const studio = page.getByRole("button", { name: /^Studio/ });
        await studio.waitFor();
        if ((await studio.getAttribute("aria-expanded")) !== "true") await studio.click();
        await page.getByRole("button", { name: /Georgi Ivanov/ }).first().click();
        await page.locator("[data-award-card='award-3']").click();
        const dialog = page.getByRole("dialog", { name: "Five years at Larkspur — award detail" });
        await dialog.getByText("No monetary reward").waitFor();
        expectEqual((await dialog.innerText()).includes("40"), false, "no amount in the dialog");
        await catchSaves(page);
        await dialog.getByRole("button", { name: "Download card" }).click();
        const shown = pdfShownText(await writtenTo(page, "/tmp/corvane-award-five-years-at-larkspur-ward3.pdf"));
        expectEqual(shown.some((t) => t.includes("Monetary reward") || t.includes("€")), false, "no money line in the PDF");
        expectEqual(shown.includes("Georgi Ivanov"), true, "the colleague's certificate");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("award-certificate: the dialog in both languages at both window sizes", async () => {
      await start();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const [size, viewport] of /** @type {const} */ ([["1280", WIDE], ["1100", NARROW]])) {
          const { context, page, errors } = await openAwards(language, viewport);
          try {
            const dialog = await openCertificate(page, language === "en" ? "Revenue Champion — Completed" : BG_TITLE);
            await settled(page);
            await page.screenshot({ path: join(shotDir, `award-certificate-${language}-${size}.png`) });
            await dialog.getByRole("button", { name: language === "en" ? "Share achievement" : "Сподели постижението" }).click();
            await page.getByRole("menu").waitFor();
            await page.screenshot({ path: join(shotDir, `award-certificate-share-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await page.getByRole("menu").waitFor({ state: "detached" });
            await page.keyboard.press("Escape");
            await dialog.waitFor({ state: "detached" });
            expectEqual(errors, [], `no page errors (${language} ${size})`);
          } finally {
            await context.close();
          }
        }
      }
    });
  } finally {
    await close();
  }
}
