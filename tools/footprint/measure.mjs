// Measures the desktop program side by side with the bare web views built
// beside this file and prints the table of figures: memory (proportional,
// pages counted once among each program's own processes) and the UI
// process's private dirty memory at the login window, signed in with the
// timer bar only and with the dashboard open too; the cold start to the login
// form painted; the CPU while tracking with the bar only and how often the
// web process's main thread woke meanwhile; the memory after one and after
// two rounds of every sidebar page in the dashboard, each round ending with
// the dashboard closed, and each round's processor time and slowest page
// while the dashboard was open. Each figure is the median of the runs; after the
// table, the last run's processes and the threads that woke most often while
// tracking. Run through tools/footprint/measure.sh, which starts
// the display and builds the helpers.
//
// The start-up rows come from a series of cold starts of their own, taken
// before the runs: STARTS pairs, the bare view and the program alternating
// which goes first, each started alone in a fresh home and stopped once its
// picture has settled (a single start, or one beside another window still
// loading, is too noisy on a shared machine to compare). The runs' own
// starts, the program beside the bare view for the login window's memory,
// are kept in the saved runs but not in the table. --starts 0 takes the
// start-up rows from those; --runs 0 gives the start-up rows alone.
//
//   node measure.mjs --binary build/bin/corvane --tools DIR [--runs 5] [--starts 20] [--cpu-seconds 60] [--json FILE]
//   node measure.mjs --table FILE     the table of the runs saved in FILE
import { spawn, execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { DEMO_PASSWORD } from "../../web/e2e/service-double/areas/accounts.mjs";
import { startServiceDouble } from "../../web/e2e/service-double/server.mjs";
import { stretchShiftOverToday } from "../e2e/road_checks.mjs";
import { children, delay, waitFor } from "../e2e/waiting.mjs";
import { CLOCK_TICKS, busiestThreads, groupMemory, ticks } from "./measure-processes.mjs";
import { printTable, readSaved } from "./measure-table.mjs";
import { WebDriver, exe, freePort, stopProcess, threadCounts, tree, xWindow } from "./session-tools.mjs";

const options = { runs: "5", starts: "20", "cpu-seconds": "60" };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) options[argv[i].replace(/^--/, "")] = argv[i + 1];
if (!options.table && (!options.binary || !options.tools)) {
  console.error("usage: measure.mjs --binary PATH --tools DIR [--runs N] [--starts N] [--cpu-seconds S] [--json FILE]");
  process.exit(2);
}
const BINARY = options.binary ? resolve(options.binary) : "";
const RUNS = Number(options.runs);
const STARTS = Number(options.starts);
const CPU_SECONDS = Number(options["cpu-seconds"]);
const tool = (name) => join(options.tools, name);
// Seconds a window is left to settle before its memory is read.
const SETTLE_MS = 5000;

// ---- processes -------------------------------------------------------------

const memory = (groups) => groupMemory(tool("group_pss"), groups);

// ---- starting windows ------------------------------------------------------

// A home given back once its programs have ended: a process still writing
// into it can fill an emptied folder again while it is taken away
// (ENOTEMPTY), which a retry outlasts.
function dropHome(home) {
  rmSync(home, { recursive: true, force: true, maxRetries: 10 });
}

function freshHome() {
  const home = mkdtempSync(join(tmpdir(), "corvane-footprint-"));
  return {
    home,
    env: {
      ...process.env,
      HOME: home,
      XDG_DATA_HOME: join(home, ".local/share"),
      XDG_CACHE_HOME: join(home, ".cache"),
      XDG_CONFIG_HOME: join(home, ".config"),
    },
  };
}

// Starts COMMAND under the paint watcher; resolves once the picture of the
// window titled `title` has settled, with the times (ms from the start) of
// its form painted, the window mapped, its first picture and the last
// change (paint_watch.c), and the program's pid.
function startWatched(title, command, args, env) {
  const watcher = spawn(tool("paint_watch"), [title, command, ...args], {
    env, stdio: ["ignore", "pipe", "ignore"],
  });
  const painted = new Promise((resolveStart, reject) => {
    let text = "";
    watcher.stdout.on("data", (chunk) => {
      text += chunk;
      const line = text.split("\n")[0];
      if (!text.includes("\n")) return;
      const m = /^painted (\d+) mapped (\d+) first (\d+) settled (\d+)/.exec(line);
      if (m) resolveStart({ painted: Number(m[1]), mapped: Number(m[2]), first: Number(m[3]), settled: Number(m[4]) });
      else reject(new Error(`${title}: ${line}`));
    });
    watcher.once("exit", () => reject(new Error(`${title}: the watcher ended`)));
  });
  return {
    painted,
    pid: () => children(watcher.pid)[0],
    // Stops the program and waits (10 s at most) until the processes it
    // started are gone too: the web engine's own ones outlive it a moment
    // and may still write into its home meanwhile.
    stop: async () => {
      const program = children(watcher.pid)[0];
      const pids = program === undefined ? [] : tree(program);
      await stopProcess(watcher);
      await waitFor("the program's processes to end", () => pids.every((pid) => !existsSync(`/proc/${pid}`)), 10000)
        .catch(() => undefined);
    },
  };
}

// ---- WebDriver ---------------------------------------------------------------

const DASHBOARD = {
  label: "dashboard", url: "/?window=dashboard", title: "Corvane Dashboard", width: 1280, height: 800,
  minWidth: 1100, minHeight: 680, center: true, backgroundColor: "#F1EEE5", decorations: false, resizable: true,
};

// A plain X window made active, so the bar does not have the focus.
async function otherWindow() {
  const child = spawn("xmessage", ["-title", "Elsewhere", "-geometry", "360x120+100+300", "Elsewhere"], { stdio: "ignore" });
  const id = await waitFor("the other window", () => xWindow("Elsewhere"), 10000);
  const activate = () => {
    execFileSync("xdotool", ["windowactivate", "--sync", id], { timeout: 5000 });
    execFileSync("xdotool", ["mousemove_relative", "--", "1", "1"], { timeout: 5000 });
  };
  activate();
  return { activate, close: () => child.kill() };
}

// ---- rounds of the sidebar's pages --------------------------------------------

const SIDEBAR_ITEMS = "nav section li button";
const ROUNDS = 2;
// How long the program is left with the bar alone after a round before its
// memory is read: past one poll (30 s) of the web process's memory pressure
// handler, which gives back what the closed dashboard left.
const ROUND_SETTLE_MS = 35000;

// The page's main view showing its data: something in it, nothing in it
// loading, and, polled a while, no new request (the count of resources
// fetched stays the same); answers that count, or -1 while it is not there.
const PAGE_SHOWN = `
  const main = document.querySelector("main");
  if (!main || main.innerText.trim() === "") return -1;
  if (main.querySelector(".animate-spin, .animate-pulse, [aria-busy=true], [role=status] .animate-spin")) return -1;
  return performance.getEntriesByType("resource").length;`;

// Opens every page of the sidebar in turn in the dashboard the driver is
// switched to, each until its main view shows its data; answers how many and
// the slowest, named, with the time from its click to the poll that first
// read the resource count it then kept (the polls that confirm it are not
// counted).
async function visitEveryPage(driver) {
  const count = await waitFor("the sidebar", () =>
    driver.execute(`performance.setResourceTimingBufferSize(100000); return document.querySelectorAll("${SIDEBAR_ITEMS}").length || null;`),
    60000);
  let slowest = { name: "", ms: 0 };
  for (let i = 0; i < count; i++) {
    const name = await driver.execute(`
      const item = document.querySelectorAll("${SIDEBAR_ITEMS}")[arguments[0]];
      item.click();
      return item.textContent.trim();`, [i]);
    const clicked = Date.now();
    await waitFor(`sidebar page ${i + 1}`, () =>
      driver.execute(`return document.querySelectorAll("${SIDEBAR_ITEMS}")[arguments[0]]?.getAttribute("aria-current") === "page";`, [i]),
      30000);
    let last = -2;
    let steady = 0;
    let shown = 0;
    await waitFor(`sidebar page ${i + 1} to show its data`, async () => {
      const fetched = await driver.execute(PAGE_SHOWN);
      const read = Date.now();
      steady = fetched >= 0 && fetched === last ? steady + 1 : 0;
      if (steady === 0) shown = read;
      last = fetched;
      return steady >= 5;
    }, 60000, 200);
    if (shown - clicked > slowest.ms) slowest = { name, ms: shown - clicked };
  }
  return { count, slowest };
}

// ROUNDS times: the dashboard opened, every sidebar page in it, the
// dashboard closed; the program's memory after each round, and what the round
// took while the dashboard was open: the wall time, the processor time of
// all the program's processes (the dashboard shares the bar's web process)
// and its slowest page.
async function pageRounds(driver, program, other) {
  const bar = await driver.handle();
  const out = [];
  for (let round = 1; round <= ROUNDS; round++) {
    const before = new Set(await driver.handles());
    const ticksBefore = ticks(program());
    const started = Date.now();
    const opened = await driver.invoke("plugin:webview|create_webview_window", DASHBOARD);
    if (!opened.ok) throw new Error(`create_webview_window: ${opened.value}`);
    const dashboard = await waitFor("the dashboard's handle", async () =>
      (await driver.handles()).find((h) => !before.has(h)), 30000);
    await driver.switchTo(dashboard);
    const { count: pages, slowest } = await visitEveryPage(driver);
    const ms = Date.now() - started;
    const ticksAfter = ticks(program());
    let used = 0;
    for (const [pid, t] of ticksAfter) used += t - (ticksBefore.get(pid) ?? 0);
    await driver.switchTo(bar);
    await driver.invoke("plugin:window|close", { label: "dashboard" });
    await waitFor("the dashboard to close", () => !xWindow("Corvane Dashboard"), 30000);
    other.activate();
    await delay(ROUND_SETTLE_MS);
    out.push({ pages, ms, cpu_s: used / CLOCK_TICKS, slowest_page: slowest, ...memory({ program: program() }).program });
  }
  return out;
}

// ---- cold starts ---------------------------------------------------------------

// One cold start of `who` ("bare" or "program") alone, in a fresh home:
// its times (startWatched), once its picture has settled.
async function coldStart(who) {
  const { home, env } = freshHome();
  const started = who === "bare"
    ? startWatched("Bare", tool("bare_view"), [], env)
    : startWatched("Corvane", BINARY, [], env);
  try {
    return await started.painted;
  } finally {
    await started.stop();
    dropHome(home);
  }
}

// `count` pairs of cold starts, the bare view first in every other pair.
async function startPairs(count) {
  const pairs = [];
  for (let i = 0; i < count; i++) {
    const pair = {};
    for (const who of i % 2 === 0 ? ["bare", "program"] : ["program", "bare"]) pair[who] = await coldStart(who);
    pairs.push(pair);
    console.error(`start ${i + 1}/${count}: form painted ${pair.program.painted}/${pair.bare.painted} ms ` +
      `(mapped ${pair.program.mapped}/${pair.bare.mapped}, first ${pair.program.first}/${pair.bare.first}, ` +
      `settled ${pair.program.settled}/${pair.bare.settled})`);
  }
  return pairs;
}

// ---- one run -----------------------------------------------------------------

async function loginRun(order) {
  const { home, env } = freshHome();
  const started = {};
  const figures = {};
  try {
    for (const who of order) {
      started[who] = who === "bare"
        ? startWatched("Bare", tool("bare_view"), [], env)
        : startWatched("Corvane", BINARY, [], env);
      const start = await started[who].painted;
      figures[`start_${who}_ms`] = start.painted;
      figures[`start_${who}`] = start;
    }
    await delay(SETTLE_MS);
    const m = memory({ program: tree(started.program.pid()), bare: tree(started.bare.pid()) });
    figures.login = m;
  } finally {
    for (const s of Object.values(started)) await s.stop();
    dropHome(home);
  }
  return figures;
}

async function signedInRun(double) {
  const { home, env } = freshHome();
  const port = await freePort();
  const webdriver = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: "ignore" });
  const driver = new WebDriver(`http://127.0.0.1:${port}`);
  let bare = startWatched("Bare", tool("bare_view"), [], env);
  let other = null;
  const figures = {};
  try {
    await bare.painted;
    await waitFor("WebKitWebDriver", () => driver.call("GET", "/status").then((v) => v.ready), 20000);
    const session = await driver.call("POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: BINARY, args: ["--automation"] } } },
    });
    driver.session = session.sessionId;
    const program = () => {
      const pid = tree(webdriver.pid).find((p) => exe(p) === BINARY);
      return tree(pid);
    };
    await waitFor("the login form", () => driver.element("input[type=email]"), 60000);
    await driver.type("input[type=email]", "ana@larkspur.example");
    await driver.type("input[type=password]", DEMO_PASSWORD);
    await driver.click("button[type=submit]");
    await waitFor("the timer bar", () =>
      driver.execute("return !!document.querySelector('[role=toolbar] [role=timer]');"), 60000);
    other = await otherWindow();
    await delay(SETTLE_MS);
    figures.bar = memory({ program: program(), bare: tree(bare.pid()) });

    const opened = await driver.invoke("plugin:webview|create_webview_window", DASHBOARD);
    if (!opened.ok) throw new Error(`create_webview_window: ${opened.value}`);
    await waitFor("the dashboard window", () => xWindow("Corvane Dashboard"), 30000);
    other.activate();
    await delay(SETTLE_MS * 2);
    figures.dashboard = memory({ program: program(), bare: tree(bare.pid()) });
    await driver.invoke("plugin:window|close", { label: "dashboard" });
    await waitFor("the dashboard to close", () => !xWindow("Corvane Dashboard"), 30000);

    // The CPU row: the bar tracking, not focused, against the counter view.
    await bare.stop();
    bare = startWatched("Bare counter", tool("bare_view"), ["--counter"], env);
    await bare.painted;
    other.activate();
    await delay(SETTLE_MS);
    const before = { program: ticks(program()), bare: ticks(tree(bare.pid())) };
    const threadsBefore = { program: threadCounts(program()), bare: threadCounts(tree(bare.pid())) };
    await delay(CPU_SECONDS * 1000);
    const after = { program: ticks(program()), bare: ticks(tree(bare.pid())) };
    figures.threads = {
      program: busiestThreads(threadsBefore.program, threadCounts(program()), CPU_SECONDS),
      bare: busiestThreads(threadsBefore.bare, threadCounts(tree(bare.pid())), CPU_SECONDS),
    };
    const percent = (a, b) => {
      let used = 0;
      for (const [pid, t] of b) used += t - (a.get(pid) ?? 0);
      return (100 * used) / CLOCK_TICKS / CPU_SECONDS;
    };
    figures.cpu_program_percent = percent(before.program, after.program);
    figures.cpu_bare_percent = percent(before.bare, after.bare);
    figures.still_counting = await driver.execute("return !!document.querySelector('[role=toolbar] [role=timer]');");

    // The rows of the sidebar's pages, once the CPU row is taken.
    figures.rounds = await pageRounds(driver, program, other);
  } finally {
    other?.close();
    if (driver.session) await driver.call("DELETE", driver.s("")).catch(() => {});
    await stopProcess(webdriver);
    await bare.stop();
    dropHome(home);
  }
  return figures;
}


async function main() {
  // --table FILE prints the table of runs saved by an earlier --json FILE.
  if (options.table) {
    // A file saved before runs kept their own length reads it from --cpu-seconds.
    const { starts, runs, cpuSeconds } = readSaved(options.table);
    printTable(runs, starts, cpuSeconds ?? CPU_SECONDS);
    return;
  }
  const double = await startServiceDouble({ host: "127.0.0.1", port: 3000, quiet: true });
  const runs = [];
  let starts = [];
  // Saved after every run, so that a run cut short keeps what it measured.
  const save = () => {
    if (options.json) writeFileSync(options.json, JSON.stringify({ starts, runs, cpuSeconds: CPU_SECONDS }, null, 1));
  };
  try {
    await fetch(`${double.url}/__test/reset`, { method: "POST" });
    starts = await startPairs(STARTS);
    save();
    for (let i = 0; i < RUNS; i++) {
      await fetch(`${double.url}/__test/reset`, { method: "POST" });
      await stretchShiftOverToday(double);
      const run = { ...(await loginRun(i % 2 === 0 ? ["bare", "program"] : ["program", "bare"])) };
      Object.assign(run, await signedInRun(double));
      runs.push(run);
      save();
      console.error(`run ${i + 1}/${RUNS}: login ${run.login.program.pss_mb.toFixed(0)}/${run.login.bare.pss_mb.toFixed(0)} MB, ` +
        `bar ${run.bar.program.pss_mb.toFixed(0)} MB, dashboard ${run.dashboard.program.pss_mb.toFixed(0)} MB, ` +
        `start ${run.start_program_ms}/${run.start_bare_ms} ms, cpu ${run.cpu_program_percent.toFixed(2)}/${run.cpu_bare_percent.toFixed(2)} %, ` +
        `rounds ${run.rounds.map((r) => r.pss_mb.toFixed(0)).join("/")} MB ` +
        `${run.rounds.map((r) => r.cpu_s.toFixed(1)).join("/")} s of processor ` +
        `(slowest ${run.rounds.map((r) => `"${r.slowest_page.name}" ${r.slowest_page.ms}`).join("/")} ms)` +
        (run.still_counting ? "" : ", the bar stopped counting"));
    }
  } finally {
    await double.close();
  }
  printTable(runs, starts, CPU_SECONDS);
}

main().catch((error) => {
  console.error(`measure: ${error.stack ?? error.message}`);
  process.exit(1);
});
