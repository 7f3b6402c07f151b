// Browser checks of the AI employee page against the service double: the
// owner opens a working AI employee, pauses and resumes it; offboards a
// paused one twice (the first leaves its machine running); tries the on-call
// switch of a support engineer outside everyone's line; a team member who
// may see AI employees gets the chat alone and sends nothing else; an
// unknown id shows not found; the page in both languages at both window
// sizes. Screenshots land in build/e2e/ai-employee-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withAiEmployeePage } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runAiEmployeeChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "ai-employee-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withAiEmployeePage } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, grant, clearRequests } = doubleControls(double.url);
  /** @param {string} id */
  const recordOf = async (id) => (await collection("employees")).find((e) => e._id === id);

  /** @param {string} id @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number }; query?: string }} [options] */
  const openAi = async (id, { email = OWNER, language = "en", viewport = { width: 1280, height: 800 }, query = "" } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: `/team/ai/${id}${query}` });
    return opened;
  };
  /** @param {import("playwright-core").Page} page */
  const actions = (page) => page.getByRole("group", { name: /AI employee actions|Действия с AI служителя/ });
  /** @param {import("playwright-core").Page} page */
  const actionNames = (page) => actions(page).getByRole("button").evaluateAll((buttons) => buttons.map((b) => b.getAttribute("aria-label") ?? b.textContent?.trim() ?? ""));
  /** @param {import("playwright-core").Page} page @param {RegExp} text */
  const toast = (page, text) => page.getByText(text).first().waitFor();

  try {
    await check("ai-employee: the owner opens a working AI employee, pauses and resumes it", async () => {
      await reset();
      await closing(openAi("emp-ai-vega"), async ({ page, errors }) => {
        await page.getByText("AI Developer · @vega").waitFor();
        expectEqual(await actionNames(page), ["Chat", "Pause", "Rotate access", "Offboard", "Actions"], "buttons");
        expectEqual(await page.getByRole("tab", { name: "Overview" }).getAttribute("aria-selected"), "true", "overview first");
        await page.getByText("corvane-reason-3").waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-employee-overview-en.png"), fullPage: true });
        await actions(page).getByRole("button", { name: "Pause" }).click();
        await toast(page, /Vega is paused\. The machine is powering down\./);
        await actions(page).getByRole("button", { name: "Resume" }).waitFor();
        expectEqual((await recordOf("emp-ai-vega")).ai.state, "paused", "state after pause");
        await actions(page).getByRole("button", { name: "Resume" }).click();
        await toast(page, /Vega is back at work\./);
        await actions(page).getByRole("button", { name: "Pause" }).waitFor();
        await actions(page).getByRole("button", { name: "Actions" }).click();
        await untilEqual(() => page.getByRole("menuitem").allInnerTexts().then((all) => all.map((x) => x.trim())), ["Change manager", "Move to another team"], "placement actions");
        await page.keyboard.press("Escape");
        const changes = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path.startsWith("/ai-employees/"));
        expectEqual(changes.map((r) => r.path), ["/ai-employees/emp-ai-vega/pause", "/ai-employees/emp-ai-vega/resume"], "one request a click");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-employee: offboarding twice, the first leaving the machine running", async () => {
      await reset();
      await closing(openAi("emp-ai-atlas"), async ({ page, errors }) => {
        await page.getByText("AI QA tester · @atlas").waitFor();
        expectEqual(await actionNames(page), ["Chat", "Resume", "Rotate access", "Offboard", "Actions"], "buttons of a paused AI");
        const offboard = async () => {
          await actions(page).getByRole("button", { name: "Offboard" }).click();
          const dialog = page.getByRole("alertdialog", { name: "Offboard this AI employee" });
          await dialog.getByText(/This cannot be undone/).waitFor();
          await dialog.getByRole("button", { name: "Offboard" }).click();
          await dialog.waitFor({ state: "detached" });
        };
        await offboard();
        await toast(page, /Atlas is offboarded, but its machine is still running\. Offboard again to delete it\./);
        await untilEqual(() => actionNames(page), ["Chat", "Offboard"], "buttons once offboarded");
        expectEqual(await actions(page).getByRole("button", { name: "Chat" }).isDisabled(), true, "chat disabled");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-employee-machine-kept-en.png") });
        await offboard();
        await toast(page, /Atlas has been offboarded\./);
        await untilEqual(() => page.evaluate(() => location.pathname), "/team", "address after the second offboard");
        const atlas = await recordOf("emp-ai-atlas");
        expectEqual([atlas.status.is_active, Boolean(atlas.ai.pc_released_at)], [false, true], "offboarded for good");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-employee: the on-call switch of an AI outside the owner's line is refused and turns read-only", async () => {
      await reset();
      await closing(openAi("emp-ai-sirius"), async ({ page, errors }) => {
        const toggle = page.getByRole("switch", { name: "On call" });
        await toggle.waitFor();
        expectEqual(await toggle.getAttribute("aria-checked"), "true", "on call at first");
        await toggle.click();
        await page.getByText("Only a person with “Manage AI employees” in this AI's line can change this.").waitFor();
        expectEqual(await toggle.isDisabled(), true, "switch disabled");
        const puts = (await requestsTo(double.url)).filter((r) => r.method === "PUT" && r.path.endsWith("/on-call"));
        expectEqual(puts.map((r) => r.body), [{ on: false }], "one request");
        expectEqual((await recordOf("emp-ai-sirius")).on_call, true, "unchanged");
        await settled(page);
        await page.getByRole("switch", { name: "On call" }).scrollIntoViewIfNeeded();
        await page.screenshot({ path: join(shotDir, "ai-employee-on-call-refused-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-employee: a team member who may see AI employees gets only the chat and sends nothing else", async () => {
      await reset();
      await grant("emp-member", { "ai_employees.view.own_team": "view" });
      await clearRequests();
      await closing(openAi("emp-ai-vega", { email: MEMBER }), async ({ page, errors }) => {
        await page.getByText("AI Developer · @vega").waitFor();
        expectEqual(await actionNames(page), ["Chat"], "buttons");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-employee-member-en.png") });
        await actions(page).getByRole("button", { name: "Chat" }).click();
        await untilEqual(() => page.evaluate(() => location.pathname), "/chat", "address after Chat");
        const writes = (await requestsTo(double.url)).filter((r) => r.method !== "GET" && /\/(ai-employees|ai-deciders|chat)\//.test(r.path));
        expectEqual(writes.map((r) => `${r.method} ${r.path}`), ["POST /chat/ai"], "the member's AI requests");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-employee: an unknown id shows not found with the way back", async () => {
      await reset();
      await closing(openAi("emp-ai-nobody"), async ({ page, errors }) => {
        await page.getByText("AI employee not found").waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-employee-not-found-en.png") });
        await page.getByRole("button", { name: "Back to team" }).click();
        await untilEqual(() => page.evaluate(() => location.pathname), "/team", "address");
        expectEqual(errors.filter((e) => !/404/.test(e)), [], "page errors");
      });
    });

    await check("ai-employee: both languages at both window sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
          await closing(openAi("emp-ai-lyra", { language, viewport }), async ({ page, errors }) => {
            await page.getByRole("switch").first().waitFor();
            await page.getByText(language === "en" ? "No working hours set" : "Няма зададено работно време").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `ai-employee-${language}-${viewport.width}.png`) });
            const overflow = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
            expectEqual(overflow, false, `no sideways scroll (${language}, ${viewport.width})`);
            expectEqual(errors, [], "page errors");
          });
        }
      }
    });
  } finally {
    await close();
  }
}
