// End-to-end checks of the front end in the real timer window, against the
// service double on the development port: the demo credentials typed into
// the login form turn the window into the 40 px bar at the top centre of the
// screen, fitted to its width, always on top and out of the taskbar; while signed in the main
// road runs (road_checks.mjs: the timer, the monitor, the day's time entry);
// signing out from the bar gives the login form its shape back and sends the
// timer's final flush. Uses drive.mjs's helpers, handed in.
import { execFileSync } from "node:child_process";
import { join } from "node:path";

import { DEMO_PASSWORD } from "../../web/e2e/service-double/areas/accounts.mjs";
import { startServiceDouble } from "../../web/e2e/service-double/server.mjs";
import { barInterestCheck } from "./interest_checks.mjs";
import { crashChecks, sharedProcessChecks } from "./process_checks.mjs";
import { roadChecks, stretchShiftOverToday } from "./road_checks.mjs";

// Signs `email` in from the login form and waits for the bar's counter.
export async function signInFromLoginForm(driver, waitFor, email) {
  await waitFor("the login form", () => driver.element("input[type=email]"), 15000);
  await driver.type("input[type=email]", email);
  await driver.type("input[type=password]", DEMO_PASSWORD);
  await driver.click("button[type=submit]");
  await waitFor("the bar's counter", () => driver.execute(
    "return /^\\d{2}:\\d{2}:\\d{2}$/.test(document.querySelector('[role=toolbar] [role=timer]')?.textContent ?? '');"),
  15000);
}

// Signs out from the bar and waits for the login form.
export async function signOutFromBar(driver, waitFor) {
  await driver.click("button[aria-label='Logout']");
  await waitFor("the login form", () => driver.element("input[type=email]"), 15000);
}

function screenArea(file, rect) {
  execFileSync("import", ["-window", "root", "-crop", `${rect.width}x${rect.height}+${rect.x}+${rect.y}`, "+repage", file]);
}

export async function appChecks({ driver, check, answer, waitFor, expectEqual, xWindowByTitle, xprop, out, binary }) {
  // The program's HTTP allow-list admits the development service only on
  // http://localhost:3000, so the double must take that port.
  const double = await startServiceDouble({ host: "127.0.0.1", port: 3000, quiet: true });
  const road = roadChecks({ driver, check, waitFor, expectEqual, xWindowByTitle, double, out });
  const shape = async () => ({
    ...(await answer(driver, "plugin:window|outer_position", {})),
    ...(await answer(driver, "plugin:window|outer_size", {})),
  });
  try {
    await stretchShiftOverToday(double);
    await check("the demo credentials typed into the login form turn the window into the bar at the top centre", async () => {
      await waitFor("the login form", () => driver.element("input[type=email]"), 10000);
      const login = await shape();
      screenArea(join(out, "app-login.png"), login);
      await driver.type("input[type=email]", "ana@larkspur.example");
      await driver.type("input[type=password]", DEMO_PASSWORD);
      road.signingIn();
      await driver.click("button[type=submit]");
      // The bar opens 400 px wide at the top centre (x 440 on this screen),
      // then the window is fitted to the bar's own width, keeping its left edge.
      const bar = await waitFor("the bar shape, fitted to its width", async () => {
        const now = await shape();
        const fitted = await driver.execute(
          "const b = document.querySelector('[role=toolbar]'); return b ? Math.ceil(b.getBoundingClientRect().width) : 0;");
        return fitted > 0 && now.width === fitted && now.height === 40 && now.x === 440 && now.y === 0 ? now : null;
      }, 15000);
      const id = xWindowByTitle("Corvane");
      if (!id) throw new Error("no X window titled Corvane");
      const state = await waitFor("the bar's window state", () => {
        const s = xprop(id, "_NET_WM_STATE");
        return s.includes("_NET_WM_STATE_ABOVE") && s.includes("_NET_WM_STATE_SKIP_TASKBAR") ? s : null;
      }, 5000);
      if (!state) throw new Error("no window state");
      await waitFor("the bar's own content", () =>
        driver.execute("return !!document.querySelector('[role=toolbar] [data-testid=bar-state]') && !!document.querySelector(\"button[aria-label='Logout']\");"), 5000);
      const file = join(out, "app-bar.png");
      screenArea(file, bar);
      console.log(`     ${file}`);
    });

    await road.whileSignedIn();
    await barInterestCheck({ driver, check, waitFor, expectEqual });
    await sharedProcessChecks({ driver, check, answer, waitFor, expectEqual, xWindowByTitle, binary, out });

    await check("signing out from the bar gives the login form its shape back", async () => {
      await driver.click("button[aria-label='Logout']");
      await waitFor("the login shape, centred", async () => {
        const now = await shape();
        return now.width === 440 && now.height === 540 && now.x === 420 && now.y === 130;
      }, 15000);
      await waitFor("the login form", () => driver.element("input[type=email]"), 5000);
      const id = xWindowByTitle("Corvane");
      expectEqual(xprop(id, "_NET_WM_STATE").includes("_NET_WM_STATE_ABOVE"), false, "always on top after sign-out");
    });

    await road.afterSignOut();
  } finally {
    road.closeWindows();
    await double.close();
  }
}

// The crash of the shared web process (process_checks.mjs), signed in from
// the login form against a double of its own. Last of all: it ends the
// WebDriver session.
export async function crashGroup({ driver, check, answer, waitFor, expectEqual, xWindowByTitle, out, binary, log }) {
  const double = await startServiceDouble({ host: "127.0.0.1", port: 3000, quiet: true });
  try {
    // A connection kept open to the app group's double on this port fails
    // the first request after it; the wait lets that one go.
    await waitFor("the service double", () => fetch(`${double.url}/__test/health`).then((r) => r.ok), 5000);
    await stretchShiftOverToday(double);
    const signIn = () => signInFromLoginForm(driver, waitFor, "ana@larkspur.example");
    await crashChecks({ driver, check, answer, waitFor, expectEqual, xWindowByTitle, binary, log, out, signIn });
  } finally {
    await double.close();
  }
}
