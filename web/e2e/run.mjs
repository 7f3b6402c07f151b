// Browser checks of the front end, in Debian's Chromium through playwright-core.
// Builds the check pages once (check-page.mjs), then runs the
// check groups (groups.mjs) side by side, CORVANE_E2E_JOBS at a time (the
// number of cores by default), each in a process of its own (run-group.mjs)
// with its own browser, service double and ports; more, up to
// CORVANE_E2E_MAX_JOBS (the number of cores by default), while cores stand
// idle beside them. A group's output is printed whole when it ends; the last
// line is "N passed, N failed" for the whole run.
// CORVANE_E2E_ONLY=<group>,<group> runs only those. The smoke group takes
// ../dist as it is (run `npm run build` first). Screenshots land in
// ../build/e2e/.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { availableParallelism } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { SHARED_PAGES_ENV, buildCheckPages } from "./check-page.mjs";
import { groups, groupsWithoutCheckPages } from "./groups.mjs";
import { spareCoreGauge } from "./spare-cores.mjs";
import { chromiumPath } from "./setup.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const webDir = resolve(here, "..");
const onlyGroups = (process.env.CORVANE_E2E_ONLY ?? "").split(",").map((g) => g.trim()).filter(Boolean);
// A group still running after this long has hung (the checks' own waits give
// up long before); it is stopped and counted as failed so the run ends.
const HUNG_GROUP_MS = 15 * 60 * 1000;

/** @param {string} line */
function setupFailure(line) {
  console.log(`FAIL setup: ${line}`);
  console.log("0 passed, 1 failed");
  process.exit(1);
}

/** @param {string} name */
function jobSetting(name) {
  const asked = process.env[name];
  if (asked === undefined || asked === "") return Math.max(1, availableParallelism());
  const jobs = Number(asked);
  if (!Number.isInteger(jobs) || jobs < 1) setupFailure(`${name} must be a whole number above 0, not "${asked}"`);
  return jobs;
}

// A group takes about one core, in its browser's processes and its own,
// less what it spends waiting on its pages: one more is started when about
// that much has stood idle for a while, and the next only once the one
// before has had time to take its share.
const SPARE_FOR_A_GROUP = 0.75;
const SPARE_SAMPLE_MS = 5000;
const SPARE_SAMPLES = 3;
const SPARE_SETTLE_MS = 20000;

/** @typedef {{ name: string; passed: number; failed: number; seconds: number; output: string }} GroupOutcome */

/** @type {Set<import("node:child_process").ChildProcess>} */
const running = new Set();

/**
 * Runs one group in its own process and collects what it prints.
 * @param {string} name @param {NodeJS.ProcessEnv} env @returns {Promise<GroupOutcome>}
 */
function runGroup(name, env) {
  const started = Date.now();
  const child = spawn(process.execPath, [join(here, "run-group.mjs"), name], { cwd: webDir, env, stdio: ["ignore", "pipe", "pipe"] });
  running.add(child);
  /** @type {Buffer[]} */
  const parts = [];
  child.stdout.on("data", (part) => parts.push(part));
  child.stderr.on("data", (part) => parts.push(part));
  let hung = false;
  const guard = setTimeout(() => {
    hung = true;
    child.kill("SIGKILL");
  }, HUNG_GROUP_MS);
  return new Promise((done) => {
    child.on("close", (code, signal) => {
      clearTimeout(guard);
      running.delete(child);
      const lines = Buffer.concat(parts).toString("utf8").replace(/\n$/, "").split("\n");
      const tally = /^(\d+) passed, (\d+) failed$/.exec(lines.at(-1) ?? "");
      if (tally) lines.pop();
      const passed = tally ? Number(tally[1]) : lines.filter((line) => line.startsWith("ok ")).length;
      let failed = tally ? Number(tally[2]) : lines.filter((line) => line.startsWith("FAIL ")).length;
      const problem = hung
        ? `still running after ${HUNG_GROUP_MS / 60000} min, stopped`
        : !tally
          ? `its process ended (${signal ?? `code ${code}`}) without its tally`
          : code !== 0 && failed === 0
            ? `its process ended with code ${code} after its checks passed`
            : null;
      if (problem) {
        lines.push(`FAIL ${name}: ${problem}`);
        failed += 1;
      }
      done({ name, passed, failed, seconds: (Date.now() - started) / 1000, output: lines.join("\n") });
    });
  });
}

/** @param {string} signal */
function stopAll(signal) {
  for (const child of running) child.kill("SIGTERM");
  process.exit(signal === "SIGINT" ? 130 : 143);
}

async function main() {
  const unknown = onlyGroups.filter((name) => !Object.hasOwn(groups, name));
  if (unknown.length > 0) setupFailure(`no check group named ${unknown.join(", ")}; the groups: ${Object.keys(groups).join(", ")}`);
  if (!existsSync(chromiumPath)) setupFailure(`no Chromium at ${chromiumPath} (apt-get install chromium)`);
  const chosen = Object.keys(groups).filter((name) => onlyGroups.length === 0 || onlyGroups.includes(name));
  const jobs = Math.min(jobSetting("CORVANE_E2E_JOBS"), chosen.length);
  const maxJobs = Math.min(Math.max(jobs, jobSetting("CORVANE_E2E_MAX_JOBS")), chosen.length);
  process.on("SIGINT", stopAll);
  process.on("SIGTERM", stopAll);

  const buildStarted = Date.now();
  const pages = chosen.some((name) => !groupsWithoutCheckPages.has(name)) ? await buildCheckPages(webDir) : null;
  const upTo = maxJobs > jobs ? ` (up to ${maxJobs} while cores stand idle)` : "";
  console.log(`[e2e] ${chosen.length} groups, ${jobs} at a time${upTo}; check pages built in ${((Date.now() - buildStarted) / 1000).toFixed(1)} s`);
  const env = { ...process.env, ...(pages ? { [SHARED_PAGES_ENV]: pages } : {}) };

  const queue = [...chosen];
  /** @type {GroupOutcome[]} */
  const outcomes = [];
  let groupsRunning = 0;
  /** @type {() => void} */
  let allEnded = () => undefined;
  const ended = new Promise((done) => (allEnded = () => done(undefined)));
  const startGroup = () => {
    const name = queue.shift();
    if (name === undefined) return;
    groupsRunning += 1;
    void runGroup(name, env).then((outcome) => {
      groupsRunning -= 1;
      outcomes.push(outcome);
      console.log(`[e2e] ${name}: ${outcome.passed} passed, ${outcome.failed} failed in ${outcome.seconds.toFixed(1)} s`);
      if (outcome.output) console.log(outcome.output);
      if (groupsRunning < jobs) startGroup();
      if (groupsRunning === 0 && queue.length === 0) allEnded();
    });
  };
  for (let started = 0; started < jobs; started += 1) startGroup();
  if (groupsRunning === 0) allEnded();

  // Beyond the groups asked for, one more at a time while cores stand idle:
  // once the phases beside the checks have ended, or between their steps.
  const gauge = maxJobs > jobs ? spareCoreGauge() : null;
  /** @type {number[]} */
  const spares = [];
  let lastExtra = 0;
  const watch = gauge
    ? setInterval(() => {
        spares.push(gauge());
        if (spares.length > SPARE_SAMPLES) spares.shift();
        const spare = Math.min(...spares);
        const now = Date.now();
        if (spares.length === SPARE_SAMPLES && spare >= SPARE_FOR_A_GROUP && groupsRunning < maxJobs && queue.length > 0 && now - lastExtra >= SPARE_SETTLE_MS) {
          lastExtra = now;
          console.log(`[e2e] ${spare.toFixed(1)} cores idle: ${groupsRunning + 1} groups at a time`);
          startGroup();
        }
      }, SPARE_SAMPLE_MS)
    : null;
  watch?.unref();
  await ended;
  if (watch) clearInterval(watch);

  const slowest = [...outcomes].sort((a, b) => b.seconds - a.seconds).slice(0, 5);
  console.log(`[e2e] slowest groups: ${slowest.map((o) => `${o.name} ${o.seconds.toFixed(0)} s`).join(", ")}`);
  const failedGroups = outcomes.filter((o) => o.failed > 0).map((o) => o.name);
  if (failedGroups.length > 0) console.log(`[e2e] groups with failures: ${failedGroups.join(", ")}`);
  const passed = outcomes.reduce((sum, o) => sum + o.passed, 0);
  const failed = outcomes.reduce((sum, o) => sum + o.failed, 0);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  for (const child of running) child.kill("SIGTERM");
  console.log(`FAIL run: ${error instanceof Error ? error.stack : String(error)}`);
  console.log("0 passed, 1 failed");
  process.exit(1);
});
