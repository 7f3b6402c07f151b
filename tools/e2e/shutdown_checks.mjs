// The program's orderly end in the real window: started here (not by
// WebKitWebDriver) so that the test is its parent, sends it SIGTERM and sees
// its exit status. Signed in against the service double and tracking for
// some seconds past the timer's last flush, the program must be gone within
// 3 s with status 0, and those seconds must have reached the double; with
// the double stopped first, they must be in the pending hours that the next
// start finds and sends. Each check has a data folder of its own, shared by
// its two starts. Uses drive.mjs's helpers, handed in.
import { spawn } from "node:child_process";
import { mkdtempSync, openSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { startServiceDouble } from "../../web/e2e/service-double/server.mjs";
import { signInFromLoginForm } from "./app_checks.mjs";
import { stretchShiftOverToday, stateSeconds } from "./road_checks.mjs";
import { delay, waitFor } from "./waiting.mjs";

const EMAIL = "ana@larkspur.example";
const PENDING_HOURS_KEY = "corvane_pending_hours";
// The timer flushes every 30 s; a flush or so of slack on a loaded machine.
const FLUSH_WAIT_MS = 45000;
// Seconds tracked past the last flush before the signal.
const PAST_FLUSH_MS = 8000;

const total = (hours) => Object.values(stateSeconds(hours)).reduce((a, b) => a + b, 0);

async function timerFlushes(double) {
  const response = await fetch(`${double.url}/__test/requests`);
  if (!response.ok) throw new Error(`GET /__test/requests: ${response.status}`);
  return (await response.json()).filter((r) =>
    (r.method === "PATCH" || r.method === "PUT") && /^\/time-entries\/[^/]+$/.test(r.path) && r.body?.hours);
}

// Every flush the double took, for a failure's message: when it came (by the
// signal), to which entry, and how many seconds it carried.
async function flushStory(double, signalAt) {
  const flushes = await timerFlushes(double);
  return flushes.map((r) => `${((r.at - signalAt) / 1000).toFixed(1)} s ${r.method} ${r.path} ${total(r.body.hours)} s`).join(", ");
}

async function startDouble() {
  const double = await startServiceDouble({ host: "127.0.0.1", port: 3000, quiet: true });
  await waitFor("the service double", () => fetch(`${double.url}/__test/health`).then((r) => r.ok), 5000);
  await stretchShiftOverToday(double);
  return double;
}

// One start of the program on `home`, with a WebDriver session on it.
async function startProgram({ binary, home, out, name, WebDriver, freePort }) {
  const inspectorPort = await freePort();
  const driverPort = await freePort();
  const logFile = join(out, `${name}.log`);
  const log = openSync(logFile, "w");
  const app = spawn(binary, ["--automation"], {
    stdio: ["ignore", log, log],
    env: {
      ...process.env, HOME: home, XDG_DATA_HOME: join(home, ".local/share"), XDG_CACHE_HOME: join(home, ".cache"),
      XDG_CONFIG_HOME: join(home, ".config"), WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}`,
    },
  });
  const exited = new Promise((resolve) => app.once("exit", (code, signal) => resolve({ code, signal, at: Date.now() })));
  const webdriver = spawn("WebKitWebDriver", [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`], { stdio: "ignore" });
  const driver = new WebDriver(`http://127.0.0.1:${driverPort}`);
  const stop = async () => {
    webdriver.kill("SIGTERM");
    if (app.exitCode === null && app.signalCode === null) app.kill("SIGKILL");
    await exited;
  };
  try {
    await waitFor("WebKitWebDriver", () => driver.call("GET", "/status").then((v) => v.ready), 10000);
    const value = await waitFor("a session on the program", () =>
      driver.call("POST", "/session", { capabilities: { alwaysMatch: {} } }), 15000, 500);
    driver.session = value.sessionId;
    await waitFor("the page to finish loading", () =>
      driver.execute("return document.readyState === 'complete' && !!window.__corvaneBridge;"), 15000);
  } catch (error) {
    await stop();
    throw error;
  }
  return { app, driver, exited, stop, logFile };
}

const signedIn = (driver) => driver.execute(
  "return /^\\d{2}:\\d{2}:\\d{2}$/.test(document.querySelector('[role=toolbar] [role=timer]')?.textContent ?? '');");

// Signed in and tracking: waits for a flush of the timer, then tracks a few
// seconds more. Answers the seconds the timer holds at that moment by the
// double's clock: the last flush's total and the time since it arrived.
async function trackPastAFlush(double, driver) {
  if (!(await signedIn(driver))) await signInFromLoginForm(driver, waitFor, EMAIL);
  const first = await waitFor("a timer flush at the double", async () => (await timerFlushes(double)).at(-1), FLUSH_WAIT_MS, 250);
  await delay(PAST_FLUSH_MS);
  const last = (await timerFlushes(double)).at(-1) ?? first;
  return { last, held: () => total(last.body.hours) + (Date.now() - last.at) / 1000 };
}

async function endWithSigterm(program) {
  const sent = Date.now();
  program.app.kill("SIGTERM");
  const exit = await Promise.race([program.exited, delay(3000).then(() => null)]);
  if (!exit) throw new Error(`still running 3 s after SIGTERM; log ${program.logFile}`);
  const log = readFileSync(program.logFile, "utf8").split("\n").filter((l) => l.startsWith("[shutdown]"));
  if (exit.code !== 0 || exit.signal !== null) {
    throw new Error(`exit code ${exit.code}, signal ${exit.signal}; ${log.join(" | ")}`);
  }
  return { sent, took: (exit.at - sent) / 1000, log };
}

function near(actual, expected, what) {
  if (!(Math.abs(actual - expected) <= 2)) throw new Error(`${what}: ${actual} s, expected ${expected.toFixed(1)} s (within 2 s)`);
}

// The program's engine processes outlive it for a moment and may still write
// into its data folder as it is removed, which fails the removal with
// ENOTEMPTY; on a busy machine that moment can last seconds. The removal is
// tried again until it finds the folder left alone.
async function removeHome(home) {
  await waitFor("the program's home removed", () => {
    rmSync(home, { recursive: true, force: true });
    return true;
  }, 30000, 200);
}

export async function shutdownChecks({ check, binary, out, WebDriver, freePort }) {
  const start = (home, name) => startProgram({ binary, home, out, name, WebDriver, freePort });

  await check("on SIGTERM the program flushes the seconds since the timer's last flush to the service and exits 0 within 3 s", async () => {
    const home = mkdtempSync(join(tmpdir(), "corvane-end-"));
    const double = await startDouble();
    let program = null;
    try {
      program = await start(home, "shutdown-flushed");
      const { last, held } = await trackPastAFlush(double, program.driver);
      const expected = held();
      const ended = await endWithSigterm(program);
      const final = (await timerFlushes(double)).filter((r) => r.at > last.at).at(-1);
      if (!final) throw new Error(`no flush after the signal; ${ended.log.join(" | ")}`);
      try {
        near(total(final.body.hours), expected, "seconds at the double");
      } catch (error) {
        throw new Error(`${error.message}; ${await flushStory(double, ended.sent)}; ${ended.log.join(" | ")}`);
      }
      if (!(total(final.body.hours) > total(last.body.hours))) throw new Error("the final flush added nothing");
      console.log(`     exited 0 in ${ended.took.toFixed(2)} s; ${total(last.body.hours)} s flushed before, ${total(final.body.hours)} s after (${expected.toFixed(1)} s held)`);
    } finally {
      await program?.stop();
      await double.close();
      await removeHome(home);
    }
  });

  await check("with the service gone, the seconds at SIGTERM go into the pending hours and the next start sends them", async () => {
    const home = mkdtempSync(join(tmpdir(), "corvane-end-"));
    let double = await startDouble();
    let program = null;
    try {
      program = await start(home, "shutdown-offline");
      const { held } = await trackPastAFlush(double, program.driver);
      await double.close();
      double = null;
      const expected = held();
      const ended = await endWithSigterm(program);
      await program.stop();

      double = await startDouble();
      program = await start(home, "shutdown-next-start");
      const raw = await program.driver.execute(`return localStorage.getItem("${PENDING_HOURS_KEY}");`);
      const kept = Object.values(JSON.parse(raw ?? "{}")).filter((e) => e?.hours);
      if (kept.length === 0) throw new Error(`no pending hours kept; ${ended.log.join(" | ")}`);
      const keptSeconds = Math.max(...kept.map((e) => total(e.hours)));
      near(keptSeconds, expected, "seconds in the pending hours");
      await trackPastAFlush(double, program.driver);
      const sent = Math.max(...(await timerFlushes(double)).map((r) => total(r.body.hours)));
      if (!(sent >= keptSeconds)) throw new Error(`${sent} s sent at the next start, ${keptSeconds} s kept`);
      console.log(`     exited 0 in ${ended.took.toFixed(2)} s; ${keptSeconds} s kept (${expected.toFixed(1)} s held), ${sent} s sent at the next start`);
    } finally {
      await program?.stop();
      await double?.close();
      await removeHome(home);
    }
  });

  // The last window closed by its page (as a user's close of it, or the
  // driver's, does) ends the loop without any signal: the program still stops
  // its workers and exits 0, where it once aborted with their threads running.
  await check("the last window closed ends the program with status 0, its workers stopped", async () => {
    const home = mkdtempSync(join(tmpdir(), "corvane-end-"));
    let program = null;
    try {
      program = await start(home, "shutdown-window-closed");
      await program.driver.call("DELETE", program.driver.s("/window")).catch(() => {});
      const exit = await Promise.race([program.exited, delay(10000).then(() => null)]);
      const log = readFileSync(program.logFile, "utf8").split("\n").filter((l) => l.startsWith("[shutdown]") || l.startsWith("terminate"));
      if (!exit) throw new Error(`still running 10 s after its last window closed; ${log.join(" | ")}`);
      if (exit.code !== 0 || exit.signal !== null) throw new Error(`exit code ${exit.code}, signal ${exit.signal}; ${log.join(" | ")}`);
      if (!log.some((l) => l.endsWith("session notices stopped"))) throw new Error(`the workers were not stopped: ${log.join(" | ")}`);
    } finally {
      await program?.stop();
      await removeHome(home);
    }
  });
}
