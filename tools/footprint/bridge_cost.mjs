// What the desktop program costs while tracking with the bar only, thread by
// thread, against the bare counter view, for one or more builds taken in
// turn (A, B, A, B, ...): each run signs the demo employee in, leaves the bar
// unfocused for a while and then counts, over SECONDS, each thread's wake-ups
// and its time on a processor (schedstat, in nanoseconds, where the footprint
// table's clock ticks round small threads to nothing). With --exchanges N it
// then times N HTTP exchanges through the page's bridge on each of its roads
// in turn (the four calls with bytes as lists of numbers, the two calls with
// Base64, and the one call that carries the body with its head) and prints
// the processor time of the program's processes per exchange. Prints one JSON
// line per run. Run through bridge_cost.sh, which starts the display.
//
//   node bridge_cost.mjs --tools DIR --binaries A[,B...] [--runs 3] [--seconds 60] [--exchanges 100]
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

import { DEMO_PASSWORD } from "../../web/e2e/service-double/areas/accounts.mjs";
import { startServiceDouble } from "../../web/e2e/service-double/server.mjs";
import { stretchShiftOverToday } from "../e2e/road_checks.mjs";
import { delay, waitFor } from "../e2e/waiting.mjs";
import { WebDriver, comm, exe, freePort, stopProcess, threadCounts, tree, xWindow } from "./session-tools.mjs";

const options = { runs: "3", seconds: "60", exchanges: "0" };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) options[argv[i].replace(/^--/, "")] = argv[i + 1];
if (!options.tools || !options.binaries) {
  console.error("usage: bridge_cost.mjs --tools DIR --binaries A[,B...] [--runs N] [--seconds S] [--exchanges N]");
  process.exit(2);
}
const BINARIES = options.binaries.split(",").map((b) => resolve(b));
const RUNS = Number(options.runs);
const SECONDS = Number(options.seconds);
const EXCHANGES = Number(options.exchanges);
// Time for the page to settle after sign-in, once its animations (the
// chip's while the monitor first decides, some 15 s) have ended, before
// anything is counted.
const SETTLE_MS = 5000;

const onCpuNs = (counts) => [...counts.values()].reduce((sum, t) => sum + t.ns, 0);

// Per second between two counts, summed by thread name, busiest first.
function perSecond(before, after, seconds) {
  const byName = new Map();
  for (const [key, b] of after) {
    const a = before.get(key) ?? { wakes: 0, ns: 0 };
    const sum = byName.get(b.name) ?? { name: b.name, wakes_per_s: 0, cpu_ms_per_s: 0 };
    sum.wakes_per_s += (b.wakes - a.wakes) / seconds;
    sum.cpu_ms_per_s += (b.ns - a.ns) / 1e6 / seconds;
    byName.set(b.name, sum);
  }
  const list = [...byName.values()].filter((t) => t.cpu_ms_per_s >= 0.005).sort((x, y) => y.cpu_ms_per_s - x.cpu_ms_per_s);
  return {
    cpu_ms_per_s: list.reduce((sum, t) => sum + t.cpu_ms_per_s, 0),
    threads: list.map((t) => ({ ...t, wakes_per_s: +t.wakes_per_s.toFixed(1), cpu_ms_per_s: +t.cpu_ms_per_s.toFixed(3) })),
  };
}

// N exchanges with the service double's clock through the page's bridge on
// one road, in the page, each waiting for the one before; answers the bytes
// of body read in all. The replies are taken off the bridge before the
// front end sees them, as measure.mjs's raw commands are.
const EXCHANGE_SCRIPT = `
  const [road, n, url, bodyText, done] = arguments;
  const bridge = window.__corvaneBridge;
  const handler = window.webkit.messageHandlers.corvane;
  let nextId = 900000000;
  const call = (cmd, args) => new Promise((resolve, reject) => {
    const id = nextId++;
    const previous = bridge.deliver;
    bridge.deliver = function (m) {
      if (m && m.kind === "reply" && m.id === id) {
        bridge.deliver = previous;
        if (m.ok) resolve(m.value); else reject(new Error(m.value));
        return;
      }
      return previous.call(this, m);
    };
    handler.postMessage(JSON.stringify({ id, cmd, args }));
  });
  const body = new TextEncoder().encode(bodyText);
  const headers = [["Content-Type", "application/json"]];
  const toBase64 = (bytes) => {
    let s = "";
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(s);
  };
  const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  (async () => {
    let read = 0;
    for (let i = 0; i < n; i++) {
      if (road === "four calls, lists of numbers") {
        const requestId = await call("plugin:http|fetch", { method: "GET", url, headers, data: Array.from(body) });
        const head = await call("plugin:http|fetch_send", { requestId });
        for (;;) {
          const chunk = await call("plugin:http|fetch_read_body", { bodyId: head.bodyId });
          if (!chunk.every((b) => Number.isInteger(b) && b >= 0 && b <= 255)) throw new Error("not bytes");
          if (chunk[chunk.length - 1] === 1) break;
          read += chunk.length - 1;
        }
        continue;
      }
      const one = road === "one call, Base64";
      const head = await call("plugin:http|fetch", { method: "GET", url, headers, data: null, dataBase64: toBase64(body), send: true, ...(one ? { read: "base64" } : {}) });
      let piece = one ? head.piece : await call("plugin:http|fetch_read_body", { bodyId: head.bodyId, encoding: "base64" });
      for (;;) {
        read += fromBase64(piece.bytes).length;
        if (piece.end) break;
        piece = await call("plugin:http|fetch_read_body", { bodyId: head.bodyId, encoding: "base64" });
      }
    }
    done(read);
  })().catch((error) => done("failed: " + error.message));`;

const ROADS = ["four calls, lists of numbers", "two calls, Base64", "one call, Base64"];

async function exchangeCosts(driver, program) {
  // A body the size of the timer's save.
  const bodyText = JSON.stringify({ hours: { productive: 1234, idle: 56, break: 0 }, note: "x".repeat(400) });
  const url = "http://localhost:3000/api/v1/time/now";
  const costs = Object.fromEntries(ROADS.map((road) => [road, []]));
  const failed = {};
  // Taken in turn several times: the load of the machine moves meanwhile.
  for (let round = 0; round < 5; round++) {
    for (const road of ROADS) {
      if (failed[road]) continue;
      const before = onCpuNs(threadCounts(program()));
      const read = await driver.executeAsync(EXCHANGE_SCRIPT, [road, EXCHANGES, url, bodyText]);
      // A build from before a road was laid does not answer it.
      if (typeof read !== "number") failed[road] = String(read);
      else costs[road].push((onCpuNs(threadCounts(program())) - before) / 1e6 / EXCHANGES);
    }
  }
  const median = (v) => [...v].sort((a, b) => a - b)[(v.length - 1) >> 1];
  return Object.fromEntries(
    ROADS.map((road) => [
      road,
      failed[road] ? { failed: failed[road] } : { cpu_ms_median: +median(costs[road]).toFixed(3), cpu_ms: costs[road].map((c) => +c.toFixed(3)) },
    ]),
  );
}

async function run(binary, double) {
  const home = mkdtempSync(join(tmpdir(), "corvane-bridge-cost-"));
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, ".local/share"),
    XDG_CACHE_HOME: join(home, ".cache"),
    XDG_CONFIG_HOME: join(home, ".config"),
  };
  await fetch(`${double.url}/__test/reset`, { method: "POST" });
  await stretchShiftOverToday(double);
  const port = await freePort();
  const webdriver = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: "ignore" });
  const driver = new WebDriver(`http://127.0.0.1:${port}`);
  const bare = spawn(join(options.tools, "bare_view"), ["--counter"], { env, stdio: "ignore" });
  let other = null;
  try {
    await waitFor("WebKitWebDriver", () => driver.call("GET", "/status").then((v) => v.ready), 20000);
    const session = await driver.call("POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: ["--automation"] } } },
    });
    driver.session = session.sessionId;
    const program = () => tree(tree(webdriver.pid).find((p) => exe(p) === binary));
    await waitFor("the login form", () => driver.element("input[type=email]"), 60000);
    await driver.type("input[type=email]", "ana@larkspur.example");
    await driver.type("input[type=password]", DEMO_PASSWORD);
    await driver.click("button[type=submit]");
    await waitFor("the timer bar", () => driver.execute("return !!document.querySelector('[role=toolbar] [role=timer]');"), 60000);
    other = spawn("xmessage", ["-title", "Elsewhere", "-geometry", "360x120+100+300", "Elsewhere"], { stdio: "ignore" });
    const id = await waitFor("the other window", () => xWindow("Elsewhere"), 10000);
    execFileSync("xdotool", ["windowactivate", "--sync", id], { timeout: 5000 });
    execFileSync("xdotool", ["mousemove_relative", "--", "1", "1"], { timeout: 5000 });
    await waitFor("the bar's animations to end", () => driver.execute("return document.getAnimations().length === 0;"), 60000, 500);
    await delay(SETTLE_MS);

    const before = { program: threadCounts(program()), bare: threadCounts(tree(bare.pid)) };
    const started = Date.now();
    await delay(SECONDS * 1000);
    const seconds = (Date.now() - started) / 1000;
    const out = {
      binary,
      program: perSecond(before.program, threadCounts(program()), seconds),
      bare: perSecond(before.bare, threadCounts(tree(bare.pid)), seconds),
    };
    if (EXCHANGES > 0) out.exchanges = await exchangeCosts(driver, program);
    out.load = readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");
    return out;
  } finally {
    other?.kill();
    if (driver.session) await driver.call("DELETE", driver.s("")).catch(() => {});
    await stopProcess(webdriver);
    await stopProcess(bare);
    rmSync(home, { recursive: true, force: true });
  }
}

async function main() {
  const double = await startServiceDouble({ host: "127.0.0.1", port: 3000, quiet: true });
  try {
    for (let i = 0; i < RUNS; i++) {
      for (const binary of BINARIES) console.log(JSON.stringify(await run(binary, double)));
    }
  } finally {
    await double.close();
  }
}

main().catch((error) => {
  console.error(`bridge_cost: ${error.stack ?? error.message}`);
  process.exit(1);
});
