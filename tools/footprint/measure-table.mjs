// The footprint table of tools/footprint/measure.mjs: the medians of the
// saved runs and cold starts against their goals, and the last run's
// processes and busiest threads after it.
import { readFileSync } from "node:fs";

import { WEB_MAIN_THREAD, WEB_MAIN_THREAD_BEFORE } from "./measure-processes.mjs";

function median(values) {
  const v = values.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  if (v.length === 0) return NaN;
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
}

// The p-th percentile (nearest rank) of the finite values.
function percentile(values, p) {
  const v = values.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  if (v.length === 0) return NaN;
  return v[Math.min(v.length - 1, Math.max(0, Math.ceil((p / 100) * v.length) - 1))];
}

// The start-up rows: from the series of cold starts when there is one, else
// from the runs' own starts.
function startRows(runs, starts) {
  const times = (who) => (starts.length > 0
    ? starts.map((s) => s[who])
    : runs.map((r) => r[`start_${who}`] ?? { painted: r[`start_${who}_ms`] }));
  const program = times("program");
  const bare = times("bare");
  const rows = [];
  const sp = median(program.map((t) => t?.painted)) / 1000;
  const sb = median(bare.map((t) => t?.painted)) / 1000;
  rows.push(["cold start to the login form painted", `${sp.toFixed(2)} s`, `${sb.toFixed(2)} s`, `${(sp / sb).toFixed(2)}x`, "<= 1.5x"]);
  const steps = (list, at) =>
    ["mapped", "first", "painted", "settled"].map((step) => at(list.map((t) => t?.[step])).toFixed(0)).join(" / ");
  const count = starts.length > 0 ? `${starts.length} alternating cold starts each` : `${runs.length} runs`;
  rows.push([`start-up: window mapped / first picture / form painted / settled (median of ${count})`,
    `${steps(program, median)} ms`, `${steps(bare, median)} ms`, "", ""]);
  rows.push(["start-up, the same steps: 90th percentile", `${steps(program, (v) => percentile(v, 90))} ms`,
    `${steps(bare, (v) => percentile(v, 90))} ms`, "", ""]);
  return rows;
}

function table(runs, starts, cpuSeconds) {
  const lines = ["| what | program | bare | ratio | goal |", "|---|---|---|---|---|"];
  if (runs.length === 0) {
    for (const row of startRows(runs, starts)) lines.push(`| ${row.join(" | ")} |`);
    return lines.join("\n");
  }
  const pick = (f) => median(runs.map(f));
  const rows = [];
  const mem = (what, key, goal) => {
    const p = pick((r) => r[key]?.program.pss_mb);
    const b = pick((r) => r[key]?.bare.pss_mb);
    rows.push([what, `${p.toFixed(0)} MB`, `${b.toFixed(0)} MB`, `${(p / b).toFixed(2)}x`, goal]);
  };
  const dirty = (what, key) => {
    const p = pick((r) => r[key]?.program.ui_private_dirty_mb);
    const b = pick((r) => r[key]?.bare.ui_private_dirty_mb);
    rows.push([what, `${p.toFixed(1)} MB`, `${b.toFixed(1)} MB`, `+${(p - b).toFixed(1)} MB`, "<= bare + 10 MB"]);
  };
  mem("memory, login window", "login", "<= 1.15x");
  dirty("UI private dirty, login window", "login");
  mem("memory, signed in, timer bar only", "bar", "<= 1.25x");
  dirty("UI private dirty, timer bar only", "bar");
  mem("memory, bar and dashboard open", "dashboard", "<= 1.5x");
  rows.push(...startRows(runs, starts));
  const cp = pick((r) => r.cpu_program_percent);
  const cb = pick((r) => r.cpu_bare_percent);
  rows.push([`CPU, tracking with the bar only (${cpuSeconds} s, bar not focused)`, `${cp.toFixed(2)} % of a core`,
    `${cb.toFixed(2)} % (400x40 counter view)`, `${(cp / cb).toFixed(2)}x`, "<= 1.5x that counter view"]);
  const webMain = (threads) => threads?.find((t) => t.name === WEB_MAIN_THREAD) ?? threads?.find((t) => t.name === WEB_MAIN_THREAD_BEFORE);
  const wakes = (who) => pick((r) => webMain(r.threads?.[who])?.wakes_per_s);
  const wp = wakes("program");
  const wb = wakes("bare");
  rows.push(["wake-ups of the web process's main thread, the same time", `${wp.toFixed(1)} a second`, `${wb.toFixed(1)} a second`,
    `${(wp / wb).toFixed(2)}x`, "<= that counter view"]);
  const round = (n) => pick((r) => r.rounds?.[n - 1]?.pss_mb);
  const r1 = round(1);
  const r2 = round(2);
  const pages = pick((r) => r.rounds?.[0]?.pages);
  rows.push([`memory after a round of every sidebar page (${pages} pages), dashboard closed`, `${r1.toFixed(0)} MB`, "", "", ""]);
  rows.push(["memory after a second round, dashboard closed", `${r2.toFixed(0)} MB`, "",
    `+${(pick((r) => (r.rounds ? r.rounds[1].pss_mb - r.rounds[0].pss_mb : NaN))).toFixed(1)} MB`, "<= the first round + 15 MB"]);
  // Runs saved before the rounds were timed have no such figures.
  const roundTimes = (f, digits, unit) => [1, 2].map((n) => pick((r) => f(r.rounds?.[n - 1])).toFixed(digits)).join(" / ") + unit;
  if (runs.some((r) => r.rounds?.[0]?.cpu_s !== undefined)) {
    rows.push(["processor time of a round, dashboard open (first / second round)", roundTimes((x) => x?.cpu_s, 1, " s"), "", "", ""]);
    rows.push(["wall time of a round, dashboard open (first / second round)", roundTimes((x) => x?.ms / 1000, 1, " s"), "", "", ""]);
    rows.push(["slowest sidebar page of a round to show its data (first / second round)", roundTimes((x) => x?.slowest_page.ms, 0, " ms"), "", "", ""]);
  }
  for (const row of rows) lines.push(`| ${row.join(" | ")} |`);
  return lines.join("\n");
}

function processLines(runs) {
  const last = runs[runs.length - 1];
  if (!last) return "";
  const lines = [];
  for (const key of ["login", "bar", "dashboard"]) {
    if (!last[key]) continue;
    for (const who of ["program", "bare"]) {
      const parts = last[key][who].processes.map((p) => `${p.name} ${(p.pss_kb / 1024).toFixed(0)} MB`);
      lines.push(`${key}, ${who}: ${parts.join(", ")}`);
    }
  }
  for (const [i, round] of (last.rounds ?? []).entries()) {
    const parts = round.processes.map((p) => `${p.name} ${(p.pss_kb / 1024).toFixed(0)} MB`);
    lines.push(`after round ${i + 1} of the sidebar's pages, program: ${parts.join(", ")}`);
  }
  for (const who of ["program", "bare"]) {
    const threads = last.threads?.[who] ?? [];
    const parts = threads.map((t) => `${t.name} ${t.wakes_per_s.toFixed(1)}/s ${t.cpu_percent.toFixed(2)} %`);
    if (parts.length > 0) lines.push(`busiest threads while tracking, ${who} (wake-ups a second, CPU): ${parts.join("; ")}`);
  }
  return lines.join("\n");
}

// What --json FILE keeps: the cold starts, the runs and how long the
// processor was read while tracking. A file written before the cold starts
// were taken apart is the list of runs alone.
export function readSaved(file) {
  const saved = JSON.parse(readFileSync(file, "utf8"));
  return Array.isArray(saved)
    ? { starts: [], runs: saved, cpuSeconds: undefined }
    : { starts: saved.starts ?? [], runs: saved.runs ?? [], cpuSeconds: saved.cpuSeconds };
}

export function printTable(runs, starts, cpuSeconds) {
  console.log(table(runs, starts, cpuSeconds));
  if (runs.length > 0) console.log(`\nmedian of ${runs.length}; processes of the last run:\n${processLines(runs)}`);
}
