// Drives the desktop program's real window through WebKitWebDriver's W3C
// HTTP interface: the page comes from the corvane scheme, commands make the
// round trip through the raw bridge transport, and the window is painted.
//
//   node drive.mjs --binary build/bin/corvane --out build/e2e [--log FILE]
import { spawn, execFileSync } from "node:child_process";
import { openSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { netChecks } from "./net_checks.mjs";
import { delay, waitFor } from "./waiting.mjs";
import {
  endLeftPrograms, freePort, invokeRaw, nextRawId, programsLaunchedBy, SEND_RAW, stopProcess, WebDriver,
} from "./webdriver.mjs";

import { appChecks, crashGroup, signInFromLoginForm, signOutFromBar } from "./app_checks.mjs";
import { attributionGroup } from "./attribution_checks.mjs";
import { pageInterestChecks } from "./interest_checks.mjs";
import { shutdownChecks } from "./shutdown_checks.mjs";

const options = parseArgs(process.argv.slice(2));
const results = [];

// CORVANE_WINDOW_ONLY=app,net runs those check groups alone (page, window,
// net, app, attribution, crash, shutdown); the first page load runs always, since every group needs it.
const onlyGroups = (process.env.CORVANE_WINDOW_ONLY ?? "").split(",").map((g) => g.trim()).filter(Boolean);
const wanted = (group) => onlyGroups.length === 0 || onlyGroups.includes(group);

function parseArgs(argv) {
  const out = {};
  for (let i = 0; i < argv.length; i += 2) out[argv[i].replace(/^--/, "")] = argv[i + 1];
  if (!out.binary || !out.out) {
    console.error("usage: drive.mjs --binary PATH --out DIR [--log FILE]");
    process.exit(2);
  }
  return out;
}

async function check(name, body) {
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

function colourCount(file) {
  return Number(execFileSync("identify", ["-format", "%k", file]).toString().trim());
}

// The program started by hand without --automation, with WebKit's inspector
// server on: WebKitWebDriver can reach it but must get no session. (With the
// flag a session opens in well under a second.)
async function refusesAutomationWithoutFlag() {
  const inspectorPort = await freePort();
  const driverPort = await freePort();
  const app = spawn(options.binary, [], {
    stdio: "ignore",
    env: { ...process.env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}` },
  });
  const webdriver = spawn("WebKitWebDriver", [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`], {
    stdio: "ignore",
  });
  const driver = new WebDriver(`http://127.0.0.1:${driverPort}`);
  try {
    await waitFor("WebKitWebDriver", () => driver.call("GET", "/status").then((v) => v.ready), 10000);
    const outcome = await Promise.race([
      driver.call("POST", "/session", { capabilities: { alwaysMatch: {} } }).then(
        (value) => ({ session: value.sessionId }),
        (error) => ({ refused: error.message }),
      ),
      delay(5000).then(() => ({ refused: "no session within 5 s" })),
    ]);
    if (outcome.session) {
      driver.session = outcome.session;
      await driver.stop();
      throw new Error("a WebDriver session was opened");
    }
  } finally {
    await stopProcess(webdriver);
    await stopProcess(app);
  }
}

// The X11 window of our program whose title is `title`, or null.
function xWindowByTitle(title) {
  try {
    const ids = execFileSync("xdotool", ["search", "--onlyvisible", "--name", `^${title}$`])
      .toString().trim().split(/\s+/);
    return ids[0] || null;
  } catch {
    return null;
  }
}

function xprop(id, ...names) {
  return execFileSync("xprop", ["-id", id, ...names]).toString();
}

async function answer(driver, cmd, args, expectEvent = null) {
  const seen = await invokeRaw(driver, cmd, args, expectEvent);
  if (!seen.reply.ok) throw new Error(`${cmd}: ${seen.reply.value}`);
  return expectEvent ? seen : seen.reply.value;
}

// Window commands on the real window: the timer window's shape, the dashboard
// created by label, and the notifications that come back.
async function windowChecks(driver) {
  await check("set_size and set_position shape the timer window", async () => {
    await answer(driver, "plugin:window|set_size", { width: 400, height: 40 });
    const moved = await answer(driver, "plugin:window|set_position", { x: 440, y: 0 }, "moved");
    expectEqual(moved.event.target, "main", "the moved notification's window");
    await waitFor("the new shape", async () => {
      const size = await answer(driver, "plugin:window|outer_size", {});
      const at = await answer(driver, "plugin:window|outer_position", {});
      return size.width === 400 && size.height === 40 && at.x === 440 && at.y === 0;
    }, 5000);
    expectEqual(await answer(driver, "plugin:window|scale_factor", {}), 1, "scale factor");
    const id = xWindowByTitle("Corvane");
    if (!id) throw new Error("no X window titled Corvane");
    const geometry = execFileSync("xwininfo", ["-id", id]).toString();
    if (!/Width: 400\b/.test(geometry) || !/Height: 40\b/.test(geometry)) throw new Error(geometry);
  });

  await check("center right after set_size centres the new size", async () => {
    // As the login shape does: the size is not yet confirmed when center comes.
    await answer(driver, "plugin:window|set_size", { width: 440, height: 540, unit: "logical" });
    await answer(driver, "plugin:window|center", {});
    let last = null;
    await waitFor("the login shape, centred", async () => {
      const at = await answer(driver, "plugin:window|outer_position", {});
      const size = await answer(driver, "plugin:window|outer_size", {});
      last = { ...at, ...size };
      return at.x === 420 && at.y === 130 && size.width === 440 && size.height === 540;
    }, 5000).catch((error) => {
      throw new Error(`${error.message}; last ${JSON.stringify(last)}`);
    });
  });

  await check("set_always_on_top puts the timer window above others", async () => {
    const id = xWindowByTitle("Corvane");
    await answer(driver, "plugin:window|set_always_on_top", { value: true });
    await waitFor("_NET_WM_STATE_ABOVE", () => xprop(id, "_NET_WM_STATE").includes("_NET_WM_STATE_ABOVE"), 5000);
    await answer(driver, "plugin:window|set_always_on_top", { value: false });
    await waitFor("the state without ABOVE", () => !xprop(id, "_NET_WM_STATE").includes("_NET_WM_STATE_ABOVE"), 5000);
  });

  await check("create_webview_window opens the dashboard and says created", async () => {
    const dashboard = {
      label: "dashboard", url: "/?window=dashboard", title: "Corvane Dashboard", width: 1280, height: 800,
      minWidth: 1100, minHeight: 680, center: true, backgroundColor: "#F1EEE5", decorations: false, resizable: true,
    };
    const created = await answer(driver, "plugin:webview|create_webview_window", dashboard, "created");
    expectEqual(created.event.payload, { label: "dashboard" }, "created payload");
    expectEqual(created.event.target, "main", "created goes to the caller");
    expectEqual(await answer(driver, "plugin:window|get_all_windows", {}), ["dashboard", "main"], "windows");
    const id = await waitFor("the dashboard's X window", () => xWindowByTitle("Corvane Dashboard"), 5000);
    await waitFor("the dashboard to be mapped", () =>
      /Map State: IsViewable/.test(execFileSync("xwininfo", ["-id", id]).toString()), 5000);
    const size = await waitFor("the dashboard's size", async () => {
      const s = await answer(driver, "plugin:window|inner_size", { label: "dashboard" });
      return s.width === 1280 && s.height === 800 ? s : null;
    }, 5000);
    expectEqual([size.width, size.height], [1280, 800], "dashboard size");
    const hints = xprop(id, "WM_NORMAL_HINTS");
    if (!/minimum size: 1100 by 680/.test(hints)) throw new Error(`hints: ${hints}`);
    const again = await answer(driver, "plugin:webview|create_webview_window", dashboard, "error");
    expectEqual(again.event.payload.label, "dashboard", "error payload");
  });

  await check("a window label outside the capability is refused", async () => {
    const { reply } = await invokeRaw(driver, "plugin:webview|create_webview_window",
      { label: "popup", url: "/", width: 300, height: 200 });
    expectEqual(reply.ok, false, "ok");
    if (!String(reply.value).includes("window `popup` is not one of ours")) throw new Error(reply.value);
  });

  await check("closing the dashboard leaves the timer window", async () => {
    await answer(driver, "plugin:window|close", { label: "dashboard" });
    await waitFor("the dashboard to go", async () => {
      const labels = await answer(driver, "plugin:window|get_all_windows", {});
      return labels.length === 1 && labels[0] === "main";
    }, 5000);
  });
}

async function main() {
  const port = await freePort();
  const logFd = options.log ? openSync(options.log, "w") : "ignore";
  const webdriver = spawn("WebKitWebDriver", [`--port=${port}`], {
    stdio: ["ignore", logFd, logFd],
  });
  const driver = new WebDriver(`http://127.0.0.1:${port}`);
  // Taken while the driver is still their parent: once it has ended, they are init's.
  let launched = [];
  try {
    await waitFor("WebKitWebDriver", () => driver.call("GET", "/status").then((v) => v.ready), 10000);
    await driver.start(options.binary);
    launched = programsLaunchedBy(webdriver, options.binary);

    await check("the page loads from corvane://app/", async () => {
      const url = await waitFor("the first page", async () => {
        const u = await driver.url();
        return u && u !== "about:blank" ? u : null;
      }, 15000);
      if (!url.startsWith("corvane://app/")) throw new Error(`page is ${url}`);
      await waitFor("the page to finish loading", () =>
        driver.execute("return document.readyState === 'complete' && !!window.__corvaneBridge;"), 15000);
      expectEqual(await driver.execute("return window.__corvaneBridge.label;"), "main", "bridge label");
    });

    if (wanted("page")) await pageChecks(driver);
    if (wanted("window")) await windowChecks(driver);
    if (wanted("net")) await netChecks({ driver, check, answer, invokeRaw, expectEqual });
    if (wanted("app")) {
      await appChecks({
        driver, check, answer, waitFor, expectEqual, xWindowByTitle, xprop, out: options.out,
        binary: options.binary,
      });
    }
    if (wanted("attribution")) {
      await attributionGroup({
        driver, check, waitFor, expectEqual, xWindowByTitle, out: options.out,
        signIn: (email) => signInFromLoginForm(driver, waitFor, email),
        signOut: () => signOutFromBar(driver, waitFor),
      });
    }
    // Last: the crash ends the session.
    if (wanted("crash")) {
      await crashGroup({
        driver, check, answer, waitFor, expectEqual, xWindowByTitle, out: options.out, binary: options.binary,
        log: options.log,
      });
    }
  } catch (error) {
    results.push({ name: "session", ok: false });
    console.log(`FAIL session: ${error.message}`);
  } finally {
    await driver.stop();
    for (const program of programsLaunchedBy(webdriver, options.binary)) {
      if (!launched.some((p) => p.pid === program.pid && p.start === program.start)) launched.push(program);
    }
    await stopProcess(webdriver);
    await endLeftPrograms(launched);
  }
  if (wanted("page")) await check("automation is refused without --automation", refusesAutomationWithoutFlag);
  // Programs of their own, each ended by a signal.
  if (wanted("shutdown")) await shutdownChecks({ check, binary: options.binary, out: options.out, WebDriver, freePort });
  const passed = results.filter((r) => r.ok).length;
  const failed = results.length - passed;
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

// The page's own services through the raw transport, and its paint.
async function pageChecks(driver) {
  await check("the page is a secure context with local storage", async () => {
    const state = await driver.execute(`
      localStorage.setItem("corvane_e2e", "1");
      return { secure: window.isSecureContext, stored: localStorage.getItem("corvane_e2e"), origin: location.origin };`);
    expectEqual(state.secure, true, "isSecureContext");
    expectEqual(state.stored, "1", "local storage");
  });

  await check("greet answers through the raw transport", async () => {
    const { reply } = await invokeRaw(driver, "greet", { name: "Ada" });
    expectEqual(reply.ok, true, "ok");
    expectEqual(reply.value, "Hello, Ada! Welcome to Corvane.", "reply");
  });

  await check("an unknown command is refused", async () => {
    const { reply } = await invokeRaw(driver, "nope", {});
    expectEqual(reply.ok, false, "ok");
    expectEqual(reply.value, "command nope not found", "error");
  });

  await check("an emitted event comes back to the sender", async () => {
    const seen = await invokeRaw(driver, "plugin:event|emit", { event: "e2e-ping", payload: { n: 1 } }, "e2e-ping");
    expectEqual(seen.reply.ok, true, "ok");
    expectEqual(seen.reply.value, null, "reply");
    expectEqual(seen.event.payload, { n: 1 }, "payload");
    expectEqual(seen.event.target, null, "target");
  });

  await pageInterestChecks({ driver, check, answer, waitFor, expectEqual });

  await check("a message over 8 MiB is refused", async () => {
    const id = nextRawId();
    // Built inside the page so that 9 MiB need not travel through the driver.
    const big = `() => '{"id":${id},"cmd":"greet","args":{"name":"' + "x".repeat(9 * 1024 * 1024) + '"}}'`;
    const seen = await driver.executeAsync(
      SEND_RAW.replace("typeof text === \"string\" ? text : text()", `(${big})()`), ["", id, null]);
    expectEqual(seen.reply.ok, false, "ok");
    if (!String(seen.reply.value).startsWith("message too large")) throw new Error(`error is ${seen.reply.value}`);
  });

  await check("the window shows the page (screenshot is not blank)", async () => {
    // WebKitGTK's W3C screenshot waits for a compositing frame that never
    // comes once compositing is off (as the shell sets it without a GPU), so
    // the window's area is captured from the X display instead.
    // Shot until drawn: a busy machine may take a while to paint.
    const rect = await driver.call("GET", driver.s("/window/rect"));
    const file = join(options.out, "main-window.png");
    const crop = `${rect.width}x${rect.height}+${rect.x}+${rect.y}`;
    const shot = () => {
      execFileSync("import", ["-window", "root", "-crop", crop, "+repage", file]);
      return colourCount(file);
    };
    let colours = 0;
    await waitFor("the window drawn", () => (colours = shot()) > 1, 15000).catch(() => {
      throw new Error(`${file} has ${colours} colour(s)`);
    });
    console.log(`     ${file}: ${crop}, ${colours} colours`);
  });
}

main();
