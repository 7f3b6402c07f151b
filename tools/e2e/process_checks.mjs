// The program's web processes in the real windows: the dashboard opens in the
// timer window's web process. Uses drive.mjs's helpers, handed in.
import { readFileSync, readdirSync, readlinkSync } from "node:fs";
import { resolve } from "node:path";

import { children } from "./waiting.mjs";

export const DASHBOARD = {
  label: "dashboard", url: "/?window=dashboard", title: "Corvane Dashboard", width: 1280, height: 800,
  minWidth: 1100, minHeight: 680, center: true, backgroundColor: "#F1EEE5", decorations: false, resizable: true,
};


function descendants(pid) {
  const out = [];
  for (const child of children(pid)) out.push(child, ...descendants(child));
  return out;
}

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

// While signed in, with the bar up: the dashboard joins the bar's web
// process, and once it is closed the bar keeps counting.
export async function sharedProcessChecks({ driver, check, answer, waitFor, expectEqual, xWindowByTitle, binary }) {
  await check("the dashboard opens in the bar's web process and, closed, leaves the bar counting", async () => {
    const before = webProcesses(binary);
    expectEqual(before.length, 1, "web processes with the bar alone");
    await answer(driver, "plugin:webview|create_webview_window", DASHBOARD, "created");
    // The page starts loading as the window is made: a process of its own
    // would be there well within this time.
    await waitFor("the dashboard among the windows", async () =>
      (await answer(driver, "plugin:window|get_all_windows", {})).includes("dashboard"), 10000);
    await new Promise((r) => setTimeout(r, 15000));
    expectEqual(webProcesses(binary), before, "web processes with the dashboard open");
    await answer(driver, "plugin:window|close", { label: "dashboard" });
    await waitFor("the dashboard to go", () => !xWindowByTitle("Corvane Dashboard"), 10000);
    const counter = () => driver.execute("return document.querySelector('[role=toolbar] [role=timer]')?.textContent ?? '';");
    const first = await counter();
    await waitFor("the bar's counter to move on", async () => {
      const now = await counter();
      return /^\d{2}:\d{2}:\d{2}$/.test(now) && now !== first;
    }, 5000);
    expectEqual(webProcesses(binary), before, "web processes after the dashboard closed");
  });
}
