// Browser checks of an AI employee's documents against the service double:
// the owner saves a new soul and brings an older one back, adds a skill,
// clears the AI's own memory; a team member who may see AI employees reads
// them all and sends nothing; the three tabs in both languages at both
// window sizes. Screenshots land in build/e2e/ai-docs-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withAiEmployeePage } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";
const VEGA = "emp-ai-vega";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runAiDocsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "ai-docs-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withAiEmployeePage } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, grant, clearRequests } = doubleControls(double.url);
  /** @param {string} kind @param {string} name @returns {Promise<string[]>} */
  const bodies = async (kind, name) =>
    ((await collection("aiDocs")).find((d) => d.employee_id === VEGA && d.kind === kind && d.name === name)?.versions ?? []).map((/** @type {any} */ v) => v.body);
  /** @param {string} tab @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options] */
  const openTab = (tab, { email = OWNER, language = "en", viewport = { width: 1280, height: 800 } } = {}) =>
    openSignedIn(browser, { pageUrl, email, language, viewport, path: `/team/ai/${VEGA}?tab=${tab}` });
  /** @param {import("playwright-core").Page} page @param {string} title */
  const section = (page, title) => page.locator("section").filter({ has: page.getByRole("heading", { name: title, exact: true }) });
  /** @param {import("playwright-core").Page} page @param {RegExp} text */
  const toast = (page, text) => page.getByText(text).first().waitFor();

  try {
    await check("ai-docs: the owner saves a persona version and restores an older one", async () => {
      await reset();
      await closing(openTab("persona"), async ({ page, errors }) => {
        const soul = section(page, "Soul");
        const text = soul.getByRole("textbox", { name: "Soul" });
        await untilEqual(() => text.inputValue(), "# Vega\n\nCareful, plain-spoken and quick. Asks before guessing.", "newest soul");
        await soul.getByText(/^Version 3 · saved/).waitFor();
        await text.fill("# Vega\n\nCareful and kind.");
        await soul.getByText("Unsaved changes").waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-docs-persona-en.png") });
        await soul.getByRole("button", { name: "Save version" }).click();
        await toast(page, /Saved as a new version\./);
        await soul.getByText(/^Version 4 · saved/).waitFor();
        await soul.getByRole("button", { name: "History" }).click();
        await soul.getByRole("button", { name: /^v1/ }).click();
        await soul.getByRole("button", { name: "Use this version" }).click();
        await untilEqual(() => text.inputValue(), "# Vega\n\nCareful and plain-spoken.", "older soul in the editor");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-docs-history-en.png") });
        await soul.getByRole("button", { name: "Save version" }).click();
        await soul.getByText(/^Version 5 · saved/).waitFor();
        expectEqual((await bodies("soul", "soul")).slice(3), ["# Vega\n\nCareful and kind.", "# Vega\n\nCareful and plain-spoken."], "versions added");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-docs: the owner adds a skill and its first version", async () => {
      await reset();
      await closing(openTab("skills"), async ({ page, errors }) => {
        const skills = section(page, "Skills");
        await skills.getByRole("button", { name: /fix-a-failing-test/ }).waitFor();
        await skills.getByRole("button", { name: "Add skill" }).click();
        const dialog = page.getByRole("dialog", { name: "Add a skill" });
        await dialog.getByRole("textbox", { name: "Skill name" }).fill("Deploy the Shop!");
        await dialog.getByText("Saved as deploy-the-shop").waitFor();
        await dialog.getByRole("button", { name: "Add" }).click();
        await skills.getByText("This skill does not exist yet — saving creates version 1.").waitFor();
        await skills.getByRole("textbox", { name: "deploy-the-shop" }).fill("1. Build.\n2. Copy the files.");
        await skills.getByRole("button", { name: "Save version" }).click();
        await toast(page, /Saved as a new version\./);
        await skills.getByRole("button", { name: /deploy-the-shop.*v1/ }).waitFor();
        await page.getByRole("heading", { name: "Team playbook · Product" }).waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-docs-skills-en.png"), fullPage: true });
        expectEqual(await bodies("skill", "deploy-the-shop"), ["1. Build.\n2. Copy the files."], "the new skill");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-docs: the owner clears the AI's own memory as an empty version", async () => {
      await reset();
      await closing(openTab("memory"), async ({ page, errors }) => {
        const own = section(page, "Its own memory");
        await own.getByText(/^Version 1 · saved/).waitFor();
        expectEqual(await page.getByText("chat-conv-ai").count(), 0, "chat memories hidden");
        await own.getByRole("button", { name: "Clear" }).click();
        await page.getByRole("alertdialog", { name: "Clear its memory" }).getByRole("button", { name: "Clear" }).click();
        await toast(page, /^Cleared\.$/);
        await own.getByText(/^Version 2 · saved/).waitFor();
        expectEqual(await own.getByRole("button", { name: "Clear" }).count(), 0, "no Clear once empty");
        await section(page, "Session notes").getByRole("button", { name: /2026-session-search/ }).click();
        await page.getByText("This note was cleared.").waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-docs-memory-en.png"), fullPage: true });
        expectEqual(await bodies("memory", "lessons"), ["The shop's basket lives in web/basket.\nThe designers answer after 10:00.", ""], "memory versions");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-docs: a team member who may see AI employees reads every document and sends nothing", async () => {
      await reset();
      await grant("emp-member", { "ai_employees.view.own_team": "view" });
      await clearRequests();
      for (const tab of ["persona", "skills", "memory"]) {
        await closing(openTab(tab, { email: MEMBER }), async ({ page, errors }) => {
          await page.getByRole("tabpanel").locator("section").first().waitFor();
          await settled(page);
          const editable = await page.getByRole("tabpanel").locator("textarea:not([readonly])").count();
          expectEqual(editable, 0, `no editable text (${tab})`);
          for (const name of ["Save version", "Revert", "Add skill", "Clear", "Erase"]) {
            expectEqual(await page.getByRole("button", { name, exact: true }).count(), 0, `no ${name} (${tab})`);
          }
          if (tab === "memory") await page.getByText("The shop's basket lives in web/basket.", { exact: false }).waitFor();
          if (tab === "persona") {
            await section(page, "Soul").getByRole("button", { name: "History" }).click();
            await section(page, "Soul").getByRole("button", { name: /^v2/ }).click();
            expectEqual(await page.getByRole("button", { name: "Use this version" }).count(), 0, "no Use this version");
            await page.screenshot({ path: join(shotDir, "ai-docs-viewer-en.png") });
          }
          expectEqual(errors, [], `page errors (${tab})`);
        });
      }
      const writes = (await requestsTo(double.url)).filter((r) => r.method !== "GET" && r.path.includes("/docs"));
      expectEqual(writes, [], "nothing sent");
    });

    await check("ai-docs: the tabs in both languages at both window sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
          for (const tab of ["persona", "skills", "memory"]) {
            await closing(openTab(tab, { language, viewport }), async ({ page, errors }) => {
              await page.getByRole("tabpanel").locator("textarea").first().waitFor();
              await settled(page);
              await page.screenshot({ path: join(shotDir, `ai-docs-${tab}-${language}-${viewport.width}.png`) });
              const overflow = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
              expectEqual(overflow, false, `no sideways scroll (${tab}, ${language}, ${viewport.width})`);
              expectEqual(errors, [], "page errors");
            });
          }
        }
      }
    });
  } finally {
    await close();
  }
}
