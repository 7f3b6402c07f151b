// How many of the cores this process may run on stood idle lately, read off
// the kernel's counters (/proc/stat) for those cores alone, so a run given
// some of a machine's cores (taskset) counts only its own. Time given to
// work at a lower priority (a build run under nice) counts as busy: a core
// is spare only when nobody at all wanted it.
import { readFileSync } from "node:fs";

/**
 * The cores in a list as the kernel writes one ("0-3,8,10-11").
 * @param {string} list @returns {number[]}
 */
export function parseCoreList(list) {
  /** @type {number[]} */
  const cores = [];
  for (const part of list.trim().split(",")) {
    if (part === "") continue;
    const [from, to = from] = part.split("-").map(Number);
    if (!Number.isInteger(from) || !Number.isInteger(to) || to < from) throw new Error(`not a list of cores: "${list}"`);
    for (let core = from; core <= to; core += 1) cores.push(core);
  }
  return cores;
}

/**
 * Idle and total ticks of the cores named, summed, from the text of
 * /proc/stat. Waiting for the disk counts as idle.
 * @param {string} stat @param {Set<number>} cores
 * @returns {{ idle: number; total: number }}
 */
export function coreTicks(stat, cores) {
  let idle = 0;
  let total = 0;
  for (const line of stat.split("\n")) {
    const match = /^cpu(\d+)\s+(.*)$/.exec(line);
    if (!match || !cores.has(Number(match[1]))) continue;
    // user nice system idle iowait irq softirq steal (guest time is in user).
    const ticks = match[2].trim().split(/\s+/).slice(0, 8).map(Number);
    idle += (ticks[3] ?? 0) + (ticks[4] ?? 0);
    total += ticks.reduce((sum, t) => sum + t, 0);
  }
  return { idle, total };
}

/**
 * A gauge of spare cores: each reading gives how many of this process's
 * cores stood idle, on average, since the reading before. Null where the
 * kernel's counters cannot be read.
 * @returns {(() => number) | null}
 */
export function spareCoreGauge() {
  try {
    const status = readFileSync("/proc/self/status", "utf8");
    const allowed = /^Cpus_allowed_list:\s*(.+)$/m.exec(status);
    if (!allowed) return null;
    const cores = new Set(parseCoreList(allowed[1]));
    const read = () => coreTicks(readFileSync("/proc/stat", "utf8"), cores);
    let last = read();
    if (last.total === 0) return null;
    return () => {
      const now = read();
      const total = now.total - last.total;
      const spare = total > 0 ? ((now.idle - last.idle) / total) * cores.size : 0;
      last = now;
      return spare;
    };
  } catch {
    return null;
  }
}
