// Browser checks of the AI employee page's access tab and approvals tab
// against the service double: the owner adds a host to an AI employee's
// websites and removes one, saves, and the whole list is sent; a refused save
// keeps the edited list; a connection is revoked with its DELETE; a team
// member sees no edit or connection control and sends no change; a decision
// of an AI lead is undone from the approvals tab; both tabs in both
// languages at both window sizes. Screenshots land in
// build/e2e/ai-access-*.png.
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
export async function runAiAccessChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "ai-access-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withAiEmployeePage } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, grant, clearRequests } = doubleControls(double.url);
  /** @param {string} method @param {RegExp} path */
  const sent = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && path.test(r.path));
  /** @param {string} id @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number }; tab?: string }} [options] */
  const openAi = (id, { email = OWNER, language = "en", viewport = { width: 1280, height: 800 }, tab = "access" } = {}) =>
    openSignedIn(browser, { pageUrl, email, language, viewport, path: `/team/ai/${id}?tab=${tab}` });
  /** @param {import("playwright-core").Page} page @param {RegExp} text */
  const toast = (page, text) => page.getByText(text).first().waitFor();

  try {
    await check("ai-access: the owner adds and removes a host and saves the whole list; a refused save keeps it", async () => {
      await reset();
      await closing(openAi(VEGA), async ({ page, errors }) => {
        const hosts = page.getByRole("list", { name: "Websites" });
        await hosts.getByText("shop.harbor.example").waitFor();
        await page.getByText("preview.harbor.example").waitFor();
        const input = page.getByRole("textbox", { name: "Websites" });
        await input.fill("HTTPS://Api.Harbor.Example:8443/v1?x=1");
        await input.press("Enter");
        await hosts.getByText("api.harbor.example").waitFor();
        expectEqual(await input.inputValue(), "", "input emptied");
        await input.fill("not a host");
        await page.getByRole("button", { name: "Add", exact: true }).click();
        await page.getByRole("alert").getByText("Enter a website address, e.g. docs.example.com").waitFor();
        await input.fill("");
        await page.getByRole("button", { name: "Remove docs.harbor.example" }).click();
        await clearRequests();
        await page.getByRole("button", { name: "Save websites" }).click();
        await toast(page, /Websites saved/);
        const patches = await sent("PATCH", /\/ai-employees\/emp-ai-vega$/);
        expectEqual(patches.map((r) => r.body), [{ allowed_hosts: ["shop.harbor.example", "api.harbor.example"] }], "one PATCH with the whole list");

        await input.fill("refuse.example.com");
        await page.getByRole("button", { name: "Save websites" }).click();
        await toast(page, /The firewall service did not answer/);
        await hosts.getByText("refuse.example.com").waitFor();
        expectEqual(await page.getByRole("button", { name: "Save websites" }).isEnabled(), true, "save offered again");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-access: the owner revokes a connection", async () => {
      await reset();
      await closing(openAi(VEGA), async ({ page, errors }) => {
        await page.getByText("Corvane machine agent").waitFor();
        await page.getByText("cli-7f3a").waitFor();
        await page.getByText(/never used/).waitFor();
        await clearRequests();
        await page.getByRole("button", { name: "Revoke", exact: true }).nth(1).click();
        const dialog = page.getByRole("alertdialog");
        await dialog.getByText("Revoke this connection").waitFor();
        await dialog.getByRole("button", { name: "Revoke", exact: true }).click();
        await toast(page, /Connection revoked\./);
        await untilEqual(async () => page.getByText("cli-7f3a").count(), 0, "revoked connection gone");
        expectEqual((await sent("DELETE", /connections/)).map((r) => r.path), ["/ai-employees/emp-ai-vega/connections/grant-2"], "one DELETE");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-access: a team member sees no edit or connection control and sends no change", async () => {
      await reset();
      await grant("emp-member", { "ai_employees.view.own_team": "view" });
      await clearRequests();
      await closing(openAi(VEGA, { email: MEMBER }), async ({ page, errors }) => {
        await page.getByText("Connections are visible with the “Manage AI employees” permission.").waitFor();
        await page.getByText("shop.harbor.example").waitFor();
        expectEqual(await page.getByRole("textbox", { name: "Websites" }).count(), 0, "no host input");
        expectEqual(await page.getByRole("button", { name: /Revoke|Rotate access|Save websites|View permissions/ }).count(), 0, "no controls");
        const switches = page.getByRole("switch");
        const count = await switches.count();
        for (let i = 0; i < count; i += 1) expectEqual(await switches.nth(i).isDisabled(), true, `switch ${i} disabled`);
        const asked = (await requestsTo(double.url)).filter((r) => r.method !== "GET" || /connections|permissions|assignable-roles/.test(r.path));
        expectEqual(asked.map((r) => `${r.method} ${r.path}`).filter((p) => !/\/auth\/|presence|preferences|notifications/.test(p)), [], "nothing sent");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-access: the requests about an AI employee, and a decision of an AI lead undone", async () => {
      await reset();
      await closing(openAi(VEGA, { tab: "approvals" }), async (vega) => {
        await vega.page.getByText("Push the checkout total fix").waitFor();
        const pills = await vega.page.getByRole("tabpanel").locator("ul li button > span:last-child").allTextContents();
        const firstSettled = pills.findIndex((text) => text !== "Pending");
        expectEqual(firstSettled > 0 && !pills.slice(firstSettled).includes("Pending"), true, `pending requests first (${pills.join(", ")})`);
        expectEqual(await vega.page.getByText("Decided by this AI").count(), 0, "no decisions section for a non-decider");
        await settled(vega.page);
        await vega.page.screenshot({ path: join(shotDir, "ai-access-approvals-en-1280.png") });
        expectEqual(vega.errors, [], "page errors");
      });

      await closing(openAi("emp-ai-orion", { tab: "approvals" }), async ({ page, errors }) => {
        const decided = page.locator("li").filter({ hasText: "Push the basket badge fix" });
        await decided.getByText("Vega").waitFor();
        await decided.getByRole("button").click();
        await clearRequests();
        await page.getByRole("dialog").getByRole("button", { name: "Undo", exact: true }).click();
        const confirm = page.getByRole("alertdialog");
        await confirm.getByRole("button", { name: "Undo", exact: true }).click();
        await toast(page, /Undone\./);
        await decided.getByText("Undone", { exact: true }).waitFor();
        const undos = await sent("POST", /\/undo$/);
        expectEqual(undos.map((r) => [r.path, r.body ?? {}]), [["/approval-requests/appr-ai-decided/undo", {}]], "one undo");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-access: the tab in both languages at both sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
          await closing(openAi(VEGA, { language, viewport }), async ({ page, errors }) => {
            await page.getByText("cli-7f3a").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `ai-access-${language}-${viewport.width}.png`) });
            // The lower sections: websites and connections.
            await page.getByText("cli-7f3a").scrollIntoViewIfNeeded();
            await page.screenshot({ path: join(shotDir, `ai-access-${language}-${viewport.width}-lower.png`) });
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
