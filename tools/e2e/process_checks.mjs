// The program's web processes in the real windows: the dashboard opens in the
// timer window's web process, and when that process dies both windows load
// again in a new one. Uses drive.mjs's helpers, handed in.
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync, readlinkSync, statSync } from "node:fs";
import { join, resolve } from "node:path";

import { makeActive, openTestWindow } from "./test_windows.mjs";
import { descendants } from "./waiting.mjs";

// A window of the user's own work: a program in neither program list, whose
// title the rules read as productive.
const WORK_TITLE = "Sprint planning meeting";

export const DASHBOARD = {
  label: "dashboard", url: "/?window=dashboard", title: "Corvane Dashboard", width: 1280, height: 800,
  minWidth: 1100, minHeight: 680, center: true, backgroundColor: "#F1EEE5", decorations: false, resizable: true,
};


function comm(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "";
  }
}

// The running program started from `binary` (the one WebKitWebDriver launched).
function programPid(binary) {
  const wanted = resolve(binary);
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      if (readlinkSync(`/proc/${name}/exe`) === wanted) return Number(name);
    } catch {
      // not ours to read, or gone
    }
  }
  return null;
}

// The program's web processes (a sandbox may stand between them and it).
export function webProcesses(binary) {
  const pid = programPid(binary);
  if (pid === null) return [];
  return descendants(pid).filter((p) => comm(p).startsWith("WebKitWebProces"));
}

// Keeps the time of every `auth-request` the timer window's page is told of
// (the dashboard asks for the session as its page starts) in window.__authAsked.
const HEAR_AUTH_REQUEST = `
  const bridge = window.__corvaneBridge;
  window.__authAsked = [];
  const previous = bridge.deliver;
  bridge.deliver = function (m) {
    if (m && m.kind === "event" && m.event === "auth-request") window.__authAsked.push(Date.now());
    return previous.call(this, m);
  };
  return true;`;


function windowNames() {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--name", "."]).toString().trim().split(/\s+/)
      .map((id) => execFileSync("xdotool", ["getwindowname", id]).toString().trim());
  } catch {
    return [];
  }
}

function logSize(file) {
  return statSync(file).size;
}

function logSince(file, offset) {
  return readFileSync(file).subarray(offset).toString("utf8").split("\n");
}

// The dashboard's X window: titled by the window until its page names it.
const DASHBOARD_TITLES = "(Corvane Dashboard|.+ · Corvane)";

// The private memory a process has written to (smaps_rollup), in MB.
function privateDirtyMb(pid) {
  const m = /^Private_Dirty:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"));
  return m ? Number(m[1]) / 1024 : NaN;
}

// What a closed dashboard may leave in the bar's web process, past what the
// bar held alone before it opened.
const LEFT_BY_A_CLOSED_DASHBOARD_MB = 15;
// The web processes' module (native/platform/linux/web_process) gives it
// back about a second after the close. The engine alone would wait for its
// pressure handler, two of its 30 s polls, or for good.
const GIVEN_BACK_WITHIN_MS = 20000;
// Both readings are of memory that has stopped moving: two readings a second
// apart within this. A release gives back at once and the bar then builds up
// a little again (its code compiled anew, its next ticks' objects), so a
// reading taken mid-way, or one just after a release set against one long
// after, would set two different states side by side.
const STANDING_MB = 1;
const STANDS_WITHIN_MS = 20000;
const SIDEBAR_ITEMS = "nav section li button";

// Opens the sidebar's pages in turn in the window the driver is switched
// to, each until it is the current page and its main view has drawn something.
// Gives how many there were and the slowest, named, so a slow run says which
// page it waited on.
async function visitSidebarPages(driver, waitFor) {
  const count = await waitFor("the sidebar", () =>
    driver.execute(`return document.querySelectorAll("${SIDEBAR_ITEMS}").length || null;`), 60000);
  let slowest = { name: "", ms: 0 };
  for (let i = 0; i < count; i++) {
    const name = await driver.execute(`
      const item = document.querySelectorAll("${SIDEBAR_ITEMS}")[arguments[0]];
      item.click();
      return item.textContent.trim();`, [i]);
    const started = Date.now();
    let seen = "";
    await waitFor(`sidebar page ${i + 1} ("${name}")`, async () => {
      const state = await driver.execute(`
        const item = document.querySelectorAll("${SIDEBAR_ITEMS}")[arguments[0]];
        const main = document.querySelector("main");
        return { current: item?.getAttribute("aria-current") ?? null, main: main ? main.innerText.trim().slice(0, 80) : null, at: location.pathname + location.search, html: main ? main.innerHTML.slice(0, 400) : null };`, [i]);
      seen = JSON.stringify(state);
      return state.current === "page" && !!state.main;
    }, 30000).catch((error) => {
      throw new Error(`${error.message}; last seen ${seen}`);
    });
    const took = Date.now() - started;
    if (took > slowest.ms) slowest = { name, ms: took };
  }
  return { count, slowest };
}

// Where the bar's counter sits in its window (the bar's layout is fixed).
const COUNTER_CROP = "84x24+122+8";

function colours(file, xWindowByTitle) {
  const id = xWindowByTitle(DASHBOARD_TITLES);
  if (!id) return 0;
  execFileSync("import", ["-window", id, file]);
  return Number(execFileSync("identify", ["-format", "%k", file]).toString().trim());
}

// While signed in, with the bar up: the dashboard joins the bar's web
// process, and once it is closed the bar keeps counting.
export async function sharedProcessChecks({ driver, check, answer, waitFor, expectEqual, xWindowByTitle, binary, out }) {
  // The bar tells its web process when its screen has settled through a
  // function the process's module puts in the page (web/src/native/screen-settled.ts
  // looks for it by name and tells nothing without it): a module not loaded,
  // or the two names apart, would keep the start's slack without a word.
  await check("the web processes' module gives the bar's page the function it tells a settled screen through", async () => {
    expectEqual(await driver.execute("return typeof window.__corvaneScreenSettled;"), "function", "the function's type");
  });

  // A closed page's heap is freed only by a full collection, which the
  // engine's own timer may never run once the dashboard is gone, and only the
  // pressure handler's strict step gives freed memory back: without the web
  // processes' module the memory was kept or not by chance, and each round of
  // pages could add to it.
  await check("the dashboard, closed after its sidebar pages, gives its memory back to the bar's web process", async () => {
    const [web] = webProcesses(binary);
    // The bar told its screen settled as it showed, checks ago, and its web
    // process released its start's slack two seconds later: what it holds
    // alone is read once that has stood.
    let alone = privateDirtyMb(web);
    await waitFor("the bar's memory to stand", () => {
      const reading = privateDirtyMb(web);
      const stood = Math.abs(reading - alone) < STANDING_MB;
      alone = reading;
      return stood;
    }, STANDS_WITHIN_MS, 1000).catch((error) => {
      throw new Error(`${error.message}: last ${alone.toFixed(1)} MB`);
    });
    const bar = await driver.call("GET", driver.s("/window"));
    const known = new Set(await driver.call("GET", driver.s("/window/handles")));
    await answer(driver, "plugin:webview|create_webview_window", DASHBOARD, "created");
    const dashboard = await waitFor("the dashboard's handle", async () =>
      (await driver.call("GET", driver.s("/window/handles"))).find((h) => !known.has(h)), 30000);
    let pages = { count: 0, slowest: { name: "", ms: 0 } };
    let open = 0;
    // The dashboard is closed whatever happened in it: a check after this
    // one opens its own and expects the bar alone.
    try {
      await driver.call("POST", driver.s("/window"), { handle: dashboard });
      pages = await visitSidebarPages(driver, waitFor);
      open = privateDirtyMb(web);
    } finally {
      await driver.call("POST", driver.s("/window"), { handle: bar });
      await answer(driver, "plugin:window|close", { label: "dashboard" });
      await waitFor("the dashboard to go", () => !xWindowByTitle(DASHBOARD_TITLES), 10000);
    }
    // Read likewise once the close's release has run and the memory stands.
    let now = open;
    await waitFor("the closed dashboard's memory given back", () => {
      const reading = privateDirtyMb(web);
      const stood = Math.abs(reading - now) < STANDING_MB;
      now = reading;
      return stood && now <= alone + LEFT_BY_A_CLOSED_DASHBOARD_MB;
    }, GIVEN_BACK_WITHIN_MS, 1000).catch((error) => {
      throw new Error(`${error.message}: ${now.toFixed(0)} MB, ${alone.toFixed(0)} MB with the bar alone`);
    });
    console.log(`     ${pages.count} pages (the slowest "${pages.slowest.name}", ${pages.slowest.ms} ms): ${alone.toFixed(1)} MB with the bar alone, ${open.toFixed(1)} MB with the dashboard, ${now.toFixed(1)} MB once closed`);
  });

  await check("the dashboard opens in the bar's web process and, closed, leaves the bar counting", async () => {
    const before = webProcesses(binary);
    expectEqual(before.length, 1, "web processes with the bar alone");
    await answer(driver, "plugin:webview|create_webview_window", DASHBOARD, "created");
    // Once its page is painted, whatever process draws it is there.
    await waitFor("the dashboard among the windows", async () =>
      (await answer(driver, "plugin:window|get_all_windows", {})).includes("dashboard"), 10000);
    const painted = join(out, "dashboard-shared.png");
    await waitFor("the dashboard painted", () => colours(painted, xWindowByTitle) > 50, 60000);
    expectEqual(webProcesses(binary), before, "web processes with the dashboard open");
    await answer(driver, "plugin:window|close", { label: "dashboard" });
    await waitFor("the dashboard to go", () => !xWindowByTitle(DASHBOARD_TITLES), 10000);
    const counter = () => driver.execute("return document.querySelector('[role=toolbar] [role=timer]')?.textContent ?? '';");
    const first = await counter();
    await waitFor("the bar's counter to move on", async () => {
      const now = await counter();
      return /^\d{2}:\d{2}:\d{2}$/.test(now) && now !== first;
    }, 5000);
    expectEqual(webProcesses(binary), before, "web processes after the dashboard closed");
  });

}

// Signed in afresh with the bar up and the dashboard open in the bar's web
// process: when that process is killed, each window's page is loaded again
// within the reload limit, both in one new process, both pages start again,
// and once the dashboard is closed the bar shows again. Runs last: the
// crash ends the WebDriver session, whose page went with the process.
export async function crashChecks({ driver, check, answer, waitFor, expectEqual, xWindowByTitle, binary, log, out, signIn }) {
  await check("a crash of the shared web process loads both windows again within the reload limit, in one new process", async () => {
    if (!log) throw new Error("the program's log file is not known (drive.mjs --log)");
    await signIn();
    await driver.execute(HEAR_AUTH_REQUEST);
    await answer(driver, "plugin:webview|create_webview_window", DASHBOARD, "created");
    // The dashboard's page arms its crash recovery before it asks for the session.
    await waitFor("the dashboard's page to ask for the session", () =>
      driver.execute("return window.__authAsked.length > 0;"), 15000);
    const painted = join(out, "dashboard-before-crash.png");
    const before = await waitFor("the dashboard painted", () => {
      const n = colours(painted, xWindowByTitle);
      return n > 50 ? n : null;
    }, 15000);
    expectEqual(webProcesses(binary).length, 1, "web processes before the crash");
    const [shared] = webProcesses(binary);
    let counting = 0;

    const offset = logSize(log);
    process.kill(shared, "SIGKILL");
    const failures = (label) => logSince(log, offset).filter((l) =>
      l.startsWith(`[crash-recovery] WebView2 process failed on '${label}'`));
    await waitFor("both windows' failures in the log", () =>
      failures("main").length > 0 && failures("dashboard").length > 0, 15000);
    // Each page, loaded again, asks for its web view's services as it starts.
    const started = (label) => logSince(log, offset).some((l) => l.startsWith("[autofill]") && l.endsWith(`'${label}': not supported`));
    await waitFor("both pages started again", () => started("main") && started("dashboard"), 60000).catch((error) => {
      throw new Error(`${error.message}: main ${started("main")}, dashboard ${started("dashboard")}`);
    });
    const after = join(out, "dashboard-after-crash.png");
    await waitFor("the dashboard painted again", () => colours(after, xWindowByTitle) > before / 2, 60000);
    // Closed as the user would, through the window manager (the bar hides
    // while the dashboard is in front); then the bar shows again, counting.
    // A key sent while the window manager is still handing the focus over
    // goes to no window (the window, once it gets it, closes at once), so
    // the shortcut is pressed again, the window activated anew, until it goes.
    // The window is looked up anew for each press: on a slow machine the one
    // first found can be gone while another by the same title stands (the
    // reloaded page's), and pressing on the old one only failed.
    for (let press = 1; ; press += 1) {
      const dashboard = xWindowByTitle(DASHBOARD_TITLES);
      if (!dashboard) break;
      try {
        execFileSync("xdotool", ["windowactivate", "--sync", dashboard, "key", "--clearmodifiers", "alt+F4"], { timeout: 5000 });
      } catch (error) {
        // The window may have gone between the last look and this press, or
        // not yet have been handed the focus: the next press tries again.
        if (press >= 3 && xWindowByTitle(DASHBOARD_TITLES)) throw error;
      }
      const gone = await waitFor("the dashboard to go", () => !xWindowByTitle(DASHBOARD_TITLES), 5000).then(() => true, (error) => {
        if (press >= 3) throw error;
        return false;
      });
      if (gone) break;
    }
    const bar = await waitFor("the bar to show again", () => xWindowByTitle("Corvane"), 15000).catch((error) => {
      throw new Error(`${error.message}; windows: ${windowNames().join(", ")}`);
    });
    execFileSync("import", ["-window", bar, join(out, "bar-after-crash.png")]);
    // The bar, shown again, takes no focus, and with the dashboard gone the
    // display has no window in front: a poll without one is not confident
    // enough to start the reloaded engine, which waits for one that is. The
    // user goes on working in a program of theirs, whose window comes to
    // the front (the bar, kept on top, stays in view). Bringing the bar
    // itself to the front held only until the window manager handed the
    // focus back, so whether a poll saw it was a race. The page went with
    // the session, so the bar is read from the display: its counter cell,
    // shot twice, differs once the engine counts again.
    const work = await openTestWindow(WORK_TITLE, 0, waitFor, xWindowByTitle);
    try {
      makeActive(work.id);
      // Raw pixels, so that no stamp of the file's own makes two shots differ.
      const counterShot = () => execFileSync("import", ["-window", bar, "-crop", COUNTER_CROP, "+repage", "rgb:-"]);
      const first = counterShot();
      const shown = Date.now();
      await waitFor("the bar to count again", () => !counterShot().equals(first), 60000).catch((error) => {
        execFileSync("import", ["-window", bar, join(out, "bar-not-counting.png")]);
        // What the program said since the crash tells a slow start from a stuck one.
        throw new Error(`${error.message}; the log since the crash ends:\n${logSince(log, offset).slice(-40).join("\n")}`);
      });
      counting = (Date.now() - shown) / 1000;
    } finally {
      work.child.kill();
    }

    const now = webProcesses(binary);
    expectEqual(now.length, 1, "web processes after the crash");
    if (now[0] === shared) throw new Error(`the web process ${shared} is still there`);
    const told = logSince(log, offset).filter((l) => l.startsWith("[crash-recovery]"));
    expectEqual(told.filter((l) => l.includes("recovery stopped")), [], "recovery stopped");
    // A page still loading on a busy machine may be told unresponsive too,
    // and is reloaded once more; the limit is 3 reloads a minute.
    for (const label of ["main", "dashboard"]) {
      const n = failures(label).length;
      if (n < 1 || n > 3) throw new Error(`${n} failures told for ${label}: ${told.join(" | ")}`);
    }
    console.log(`     ${painted}, ${after}; counting ${counting.toFixed(1)} s after a window came to the front`);
  });
}
