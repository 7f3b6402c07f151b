// Browser checks of the AI employee page's PC and Ledger tabs against the
// service double: the owner opens the live view of an AI in session and
// reconnects it, sees the no-machine state of a 503, and raises a spending
// cap directly while a level-4 manager requests it. Both languages at both
// window sizes. Screenshots land in build/e2e/ai-machine-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { LIVE_VIEW_ORIGIN } from "./service-double/areas/ai-machine.mjs";
import { withAiMachine } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const VEGA = "emp-ai-vega";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runAiMachineChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "ai-machine-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withAiMachine } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);
  /** @param {string} id @param {(row: any) => any} change */
  const editEmployee = async (id, change) => replace("employees", (await collection("employees")).map((e) => (e._id === id ? change(e) : e)));
  /** @param {string} path */
  const posts = async (path) => (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === path);

  /** @param {string} id @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number }; tab: string }} options */
  const openTab = async (id, { email = OWNER, language = "en", viewport = { width: 1280, height: 800 }, tab }) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: `/team/ai/${id}?tab=${tab}` });
    // The machine's desktop, served in place of the fleet.
    await opened.context.route(`${LIVE_VIEW_ORIGIN}/**`, (route) =>
      route.fulfill({ contentType: "text/html", body: "<html><body style='margin:0;background:#1f2a33;color:#dfe7ee;font:16px sans-serif;display:grid;place-items:center;height:100vh'>desktop</body></html>" }),
    );
    return opened;
  };
  // The session's start script runs in every frame, the machine's desktop
  // included, where the browser denies it the dashboard's storage.
  /** @param {string[]} errors */
  const pageErrors = (errors) => errors.filter((e) => !/Failed to read the 'localStorage' property/.test(e));
  /** @param {import("playwright-core").Page} page */
  const frameSrc = (page) => page.locator("iframe").getAttribute("src");

  try {
    await check("ai-machine: the owner opens the live view of an AI in session and reconnects it", async () => {
      await reset();
      await closing(openTab(VEGA, { tab: "pc" }), async ({ page, errors }) => {
        const strip = page.getByTestId("ai-session-strip");
        await strip.getByText("5 Corvane updates this session").waitFor();
        await strip.getByText("Moved Fix the basket badge to In review").waitFor();
        await strip.getByText("In session 1h 15m").waitFor();
        await page.getByText("Software updated: 4.11.2 → 4.12.0.").waitFor();
        await page.getByText(/Opens a window onto this AI employee's own desktop/).waitFor();
        const path = `/ai-employees/${VEGA}/live-view-token`;
        await page.getByRole("button", { name: "Open live view" }).click();
        await page.getByTitle("Vega — live view").waitFor();
        const first = await frameSrc(page);
        expectEqual(first?.startsWith(`${LIVE_VIEW_ORIGIN}/desktop/`), true, "framed link");
        expectEqual(await page.locator("iframe").getAttribute("sandbox"), "allow-scripts allow-same-origin", "sandbox");
        await page.getByText(/^Link expires in 4:5\d|^Link expires in 5:00/).waitFor();
        await page.frameLocator("iframe").getByText("desktop").waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-machine-live-view-en.png") });
        await page.getByRole("button", { name: "Reconnect" }).click();
        await untilEqual(async () => (await frameSrc(page)) !== first, true, "a new link replaces the frame");
        expectEqual((await posts(path)).length, 2, "one request a click");
        const stored = await page.evaluate(() => JSON.stringify({ ...localStorage }) + JSON.stringify({ ...sessionStorage }));
        expectEqual(stored.includes("corvane-fleet"), false, "the link is not stored");
        await page.getByRole("tabpanel").getByRole("button", { name: "Pause" }).click();
        await page.getByText("Vega is paused. The machine is powering down.").first().waitFor();
        await untilEqual(() => page.locator("iframe").count(), 0, "the link goes before the pause");
        expectEqual(pageErrors(errors), [], "page errors");
      });
    });

    await check("ai-machine: without a machine the live view answers 503 and shows its unavailable state", async () => {
      await reset();
      await editEmployee(VEGA, (e) => ({ ...e, ai: { ...e.ai, pc_id: null } }));
      await closing(openTab(VEGA, { tab: "pc" }), async ({ page, errors }) => {
        await page.getByText("Not provisioned yet").waitFor();
        await page.getByRole("button", { name: "Open live view" }).click();
        await page.getByText("There is no machine to watch yet. It is still being provisioned — try again in a few minutes.").waitFor();
        expectEqual(await page.getByRole("button", { name: "Open live view" }).count(), 0, "no header action while a problem shows");
        expectEqual(await page.getByText("The live view could not be opened.").count(), 0, "no error toast");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-machine-unavailable-en.png") });
        await editEmployee(VEGA, (e) => ({ ...e, ai: { ...e.ai, pc_id: "pc-vega" } }));
        await page.getByRole("button", { name: "Try again" }).click();
        await page.getByTitle("Vega — live view").waitFor();
        expectEqual((await posts(`/ai-employees/${VEGA}/live-view-token`)).length, 2, "requests");
        expectEqual(pageErrors(errors).filter((e) => !/503/.test(e)), [], "page errors");
      });
    });

    await check("ai-machine: the owner reads the month's ledger and raises the cap directly", async () => {
      await reset();
      await closing(openTab(VEGA, { tab: "ledger" }), async ({ page, errors }) => {
        await page.getByText("40.0 h of 40 h").waitFor();
        await page.getByText("0.0 h over the allowance").waitFor();
        await page.getByText("€412.37 / €649.00").waitFor();
        await page.getByText("€236.63 left").waitFor();
        const imageRow = page.getByRole("row", { name: /fal:flux-pro/ });
        expectEqual((await imageRow.getByRole("cell").allInnerTexts()).map((x) => x.trim()), ["fal:flux-pro", "—", "—", "3 MP"], "image model row");
        await page.getByText("Compute time: 2h 5m").waitFor();
        await page.getByText("Steps: 1,284").waitFor();
        await page.getByRole("button", { name: "Raise cap" }).click();
        const dialog = page.getByRole("dialog", { name: "Raise the spending cap" });
        await dialog.getByText("You are senior enough to raise this cap yourself. It takes effect immediately.").waitFor();
        const submit = dialog.getByRole("button", { name: "Raise cap" });
        expectEqual(await dialog.getByRole("spinbutton").inputValue(), "649", "filled with the current cap");
        expectEqual(await submit.isDisabled(), true, "the current cap is no raise");
        await dialog.getByRole("spinbutton").fill("700.5");
        expectEqual(await submit.isDisabled(), true, "a reason is required");
        await dialog.getByRole("textbox").fill("  Launch week  ");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-machine-raise-cap-direct-en.png") });
        await submit.click();
        await page.getByText("The cap is now €700.50.").first().waitFor();
        await dialog.waitFor({ state: "detached" });
        await page.getByText("€412.37 / €700.50").waitFor();
        const patches = (await requestsTo(double.url)).filter((r) => r.method === "PATCH" && r.path === `/ai-employees/${VEGA}`);
        expectEqual(patches.map((r) => r.body), [{ monthly_cap_cents: 70050 }], "one direct raise");
        await page.getByRole("button", { name: "Month" }).click();
        await page.getByRole("option").last().click();
        await page.getByText("No usage recorded for this month.").waitFor();
        await page.getByText("0.0 h of 40 h").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-machine: a level-4 manager requests a higher cap through approval", async () => {
      await reset();
      await editEmployee("emp-manager", (e) => {
        const grants = { ...e.effective_permissions, "ai_employees.view.own_team": "view", "ai_employees.manage.own_team": "edit" };
        return { ...e, access_level: 4, custom_permissions: grants, effective_permissions: grants };
      });
      await closing(openTab(VEGA, { email: "georgi@larkspur.example", tab: "ledger" }), async ({ page, errors }) => {
        await page.getByRole("button", { name: "Raise cap" }).click();
        const dialog = page.getByRole("dialog", { name: "Raise the spending cap" });
        await dialog.getByText("Raising a cap is decided by your manager. The request goes to them with your reason.").waitFor();
        await dialog.getByRole("spinbutton").fill("800");
        await dialog.getByRole("textbox").fill("Three extra campaigns");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-machine-raise-cap-request-en.png") });
        await dialog.getByRole("button", { name: "Request" }).click();
        await page.getByText("Your request has been sent for approval.").first().waitFor();
        await dialog.waitFor({ state: "detached" });
        const log = await requestsTo(double.url);
        const filed = log.filter((r) => r.method === "POST" && r.path === "/approval-requests").map((r) => r.body);
        expectEqual(filed, [{
          requester_id: "emp-manager", entity_type: "ai", entity_id: VEGA, action: "raise_cap", label: "Raise Spending Cap",
          payload: { new_cap_cents: 80000, reason: "Three extra campaigns" }, target_endpoint: `PATCH /ai-employees/${VEGA}`,
        }], "the approval request");
        expectEqual(log.filter((r) => r.method === "PATCH").length, 0, "no direct change");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-machine: the PC and Ledger tabs in both languages at both window sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
          await closing(openTab(VEGA, { language, viewport, tab: "pc" }), async ({ page, errors }) => {
            await page.getByTestId("ai-session-strip").getByText(language === "en" ? "Last action" : "Последно действие").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `ai-machine-pc-${language}-${viewport.width}.png`) });
            await page.getByRole("tab", { name: language === "en" ? "Ledger" : "Сметка" }).click();
            await page.getByText(language === "en" ? "40.0 h of 40 h" : "40.0 ч от 40 ч").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `ai-machine-ledger-${language}-${viewport.width}.png`) });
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
