// End-to-end checks of the dashboard frame against the service double, in
// Debian's Chromium: signed in as the owner, a manager and a team member, the
// sidebar shows the sections of that access level, and a guarded address the
// level may not open lands on the dashboard. The check page
// (e2e/dashboard-check/) comes from the run's check build; it never ships
// with the program. Screenshots land in build/e2e/sidebar-<account>.png.
import { join, resolve } from "node:path";

import { closing, pageContext, signInOnCheckPage } from "./check-browser.mjs";
import { runDashboardLookChecks } from "./dashboard-look-checks.mjs";
import { runDashboardPageChecks } from "./dashboard-page-checks.mjs";
import { navigateInFrame, startPagesCheck } from "./dashboard-session.mjs";
import { runHeaderChecks } from "./header-checks.mjs";
import { runSearchChecks } from "./search-checks.mjs";
import { runTitleBarChecks } from "./title-bar-checks.mjs";
import { FIRST_SCREEN_MS } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

// The double's non-owner accounts carry an explicit two-key permission map
// (task rights only), so that map, not their level's preset, decides: the
// manager differs from the team member only by the level-guarded Roles item.
// Everyone sees Business, which holds at least their own payroll.
const ACCOUNTS = [
  { who: "owner", email: "elena@larkspur.example", groups: ["Work", "Organization", "Business"], roles: true },
  { who: "manager", email: "georgi@larkspur.example", groups: ["Work", "Organization", "Business"], roles: true },
  { who: "employee", email: "ana@larkspur.example", groups: ["Work", "Organization", "Business"], roles: false },
];

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runDashboardChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "dashboard-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    for (const account of ACCOUNTS) {
      await check(`dashboard frame: sidebar sections for the ${account.who}`, async () => {
        await closing(pageContext(browser, { viewport: { width: 1200, height: 800 } }), async ({ page }) => {
          await signInOnCheckPage(page, pageUrl, "__dashboardCheck", account.email);
          const nav = page.getByRole("navigation", { name: "Main navigation" });
          await nav.waitFor({ timeout: FIRST_SCREEN_MS });
          const groups = await nav.locator("section h2").allTextContents();
          expectEqual(groups.map((g) => g.trim().toLowerCase()), account.groups.map((g) => g.toLowerCase()), "sidebar groups");
          expectEqual(await nav.getByRole("button", { name: "Roles" }).count(), account.roles ? 1 : 0, "roles item");
          await page.screenshot({ path: join(shotDir, `sidebar-${account.who}.png`) });
          // A guarded address opened from inside the frame.
          await navigateInFrame(page, "/roles");
          await page.waitForFunction(
            (want) => location.pathname === want,
            account.roles ? "/roles" : "/",
          );
        });
      });
    }
    await runDashboardPageChecks({ browser, check, expectEqual, pageUrl, doubleUrl: double.url, shotDir });
    await runDashboardLookChecks({ browser, check, expectEqual, pageUrl, doubleUrl: double.url, shotDir });
    await runHeaderChecks({ browser, check, expectEqual, pageUrl, doubleUrl: double.url, shotDir });
    await runSearchChecks({ browser, check, expectEqual, pageUrl, shotDir });
    await runTitleBarChecks({ browser, check, expectEqual, pageUrl, shotDir });
  } finally {
    await close();
  }
}
