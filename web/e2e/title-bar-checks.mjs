// End-to-end checks of the dashboard window's title bar against the service
// double, signed in as the team member: today's shift is drawn as a timeline
// with the member's meetings, deadline and lunch break; the wheel zooms it;
// the timer's counter appears once the timer bar says it is collapsed (sent
// over the bridge's cross-tab channel, as the bar's window would). Called by
// the dashboard group with the check page it built. It also installs a ready
// update from the sidebar, and signs in as the newcomer awaiting placement.
// Screenshots land in build/e2e/title-bar*.png and placement-pending.png.
import { join } from "node:path";

import { closing, pageContext, signInOnCheckPage } from "./check-browser.mjs";
import { FIRST_SCREEN_MS } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; pageUrl: string; shotDir: string }} run
 */
export async function runTitleBarChecks({ browser, check, expectEqual, pageUrl, shotDir }) {
  await check("dashboard title bar: the day's shift, its timeline and the timer mirror", async () => {
    await closing(pageContext(browser, { viewport: { width: 1280, height: 800 }, bridge: false }), async ({ page, errors }) => {
      await signInOnCheckPage(page, pageUrl, "__dashboardCheck", "ana@larkspur.example");
      const bar = page.getByTestId("dashboard-title-bar");
      await bar.getByText("Day shift").waitFor({ timeout: FIRST_SCREEN_MS });
      const timeline = bar.getByRole("group", { name: "09:00–17:30" });
      await timeline.waitFor();
      for (const chip of [
        "Sprint planning — 10:00–11:00",
        "Lunch — 12:30–13:00",
        "Checkout design review — 14:30–15:15",
        "Beta hand-off — 16:30–17:00",
      ]) {
        expectEqual(await timeline.getByLabel(chip).count(), 1, chip);
      }
      // Each hour's mark ends above its number, never through it.
      const marksThroughNumbers = await page.evaluate(() =>
        [...document.querySelectorAll('[data-testid="shift-timeline"] span')]
          .filter((label) => /^\d\d$/.test(label.textContent ?? ""))
          .filter((label) => {
            const mark = label.previousElementSibling?.getBoundingClientRect();
            return !mark || mark.bottom > label.getBoundingClientRect().top;
          })
          .map((label) => label.textContent),
      );
      expectEqual(marksThroughNumbers, [], "hour marks drawn through their numbers");
      expectEqual(await bar.getByRole("timer").count(), 0, "no mirror while the bar shows");
      const barBox = await bar.boundingBox();
      expectEqual(Math.round(barBox?.height ?? 0), 40, "title bar height");

      await bar.screenshot({ path: join(shotDir, "title-bar-day.png") });

      // Zoom in over the planning meeting: the span shrinks, half hours appear.
      const chipBox = await timeline.getByLabel("Sprint planning — 10:00–11:00").boundingBox();
      await page.mouse.move((chipBox?.x ?? 0) + 2, (chipBox?.y ?? 0) + 2);
      await page.mouse.wheel(0, -1500);
      await page.waitForFunction(() => {
        const view = document.querySelector('[data-testid="shift-timeline"]')?.getAttribute("data-view") ?? "0-1440";
        const [from, to] = view.split("-").map(Number);
        return (to ?? 1440) - (from ?? 0) <= 300;
      });
      expectEqual((await timeline.getByText(":30").count()) > 0, true, "half-hour ticks when zoomed");

      await page.evaluate(() => {
        const channel = new BroadcastChannel("corvane-bridge");
        channel.postMessage({ event: "timer-update", payload: { activityState: "productive", elapsedSeconds: 5025, isRunning: true }, target: null });
        channel.postMessage({ event: "timer-collapsed", payload: { collapsed: true }, target: null });
        channel.close();
      });
      const mirror = bar.getByRole("timer");
      await mirror.waitFor();
      expectEqual((await mirror.textContent())?.includes("01:23:45"), true, "mirror counter");
      await bar.screenshot({ path: join(shotDir, "title-bar.png") });
      await page.screenshot({ path: join(shotDir, "title-bar-window.png") });

      // The timer window reports a downloaded update: the sidebar offers it.
      await page.evaluate(() => {
        const channel = new BroadcastChannel("corvane-bridge");
        channel.postMessage({ event: "update-status", payload: { status: "ready", version: "1.27.0", notes: null, progress: 100 }, target: null });
        channel.close();
      });
      const banner = page.getByRole("region", { name: "Update ready" });
      await banner.getByText("Version 1.27.0").waitFor();
      await banner.getByRole("button", { name: "Restart to update" }).click();
      const confirm = page.getByRole("alertdialog", { name: "Install update?" });
      await confirm.getByText(/restart to install version 1\.27\.0/).waitFor();
      await confirm.getByRole("button", { name: "Restart to update" }).click();
      await banner.getByRole("button", { name: "Restarting…" }).waitFor();
      await page.screenshot({ path: join(shotDir, "title-bar-update.png") });
      expectEqual(errors, [], "page errors");
    });
  });

  await check("dashboard frame: a member awaiting placement sees only the placement screen under the title bar", async () => {
    await closing(pageContext(browser, { viewport: { width: 1280, height: 800 }, bridge: false }), async ({ page }) => {
      await signInOnCheckPage(page, pageUrl, "__dashboardCheck", "ivo@larkspur.example");
      await page.getByRole("heading", { name: "Hi Ivo — almost ready" }).waitFor({ timeout: FIRST_SCREEN_MS });
      await page.getByTestId("dashboard-title-bar").waitFor();
      expectEqual(await page.getByRole("navigation", { name: "Main navigation" }).count(), 0, "no sidebar");
      await page.screenshot({ path: join(shotDir, "placement-pending.png") });
    });
  });
}
