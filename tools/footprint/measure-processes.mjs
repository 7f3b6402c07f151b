// What the footprint script reads of the processes it measures: their CPU
// ticks, their threads' wake-ups and their memory by group.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

import { comm } from "./session-tools.mjs";

export const CLOCK_TICKS = 100;

// The name the thread counts give the web process's main thread. Runs saved
// before the main thread had a name of its own summed it with the other
// threads of the process's name, under that name.
export const WEB_MAIN_THREAD = "WebKitWebProces: main";
export const WEB_MAIN_THREAD_BEFORE = "WebKitWebProces: WebKitWebProces";

// CPU ticks (user + system) of each process.
export function ticks(pids) {
  const out = new Map();
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      out.set(pid, Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone
    }
  }
  return out;
}

// The threads that woke most often between two counts, per second, summed by name.
export function busiestThreads(before, after, seconds, top = 6) {
  const byName = new Map();
  for (const [key, b] of after) {
    const a = before.get(key) ?? { wakes: 0, ticks: 0 };
    const sum = byName.get(b.name) ?? { name: b.name, wakes_per_s: 0, cpu_percent: 0 };
    sum.wakes_per_s += (b.wakes - a.wakes) / seconds;
    sum.cpu_percent += (100 * (b.ticks - a.ticks)) / CLOCK_TICKS / seconds;
    byName.set(b.name, sum);
  }
  const list = [...byName.values()].sort((x, y) => y.wakes_per_s - x.wakes_per_s);
  // The table's row of the web process's main thread reads it from here.
  const busiest = list.slice(0, top);
  const webMain = list.find((t) => t.name === WEB_MAIN_THREAD);
  if (webMain && !busiest.includes(webMain)) busiest.push(webMain);
  return busiest;
}

// { name: { pss_mb, ui_private_dirty_mb, processes } } for each group of a
// tree, as the group_pss tool at `groupPss` reads them.
export function groupMemory(groupPss, groups) {
  const args = [];
  for (const [name, pids] of Object.entries(groups)) args.push(name, pids.join(","));
  const out = {};
  for (const line of execFileSync(groupPss, args).toString().trim().split("\n")) {
    const g = JSON.parse(line);
    out[g.group] = {
      pss_mb: g.pss_kb / 1024,
      ui_private_dirty_mb: g.processes[0].private_dirty_kb / 1024,
      processes: g.processes.map((p) => ({ ...p, name: comm(p.pid) })),
    };
  }
  return out;
}
