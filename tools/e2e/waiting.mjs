// Small helpers the window checks and the footprint script share: waiting for
// a condition, and the child processes of a process.
import { readFileSync, readdirSync } from "node:fs";

export const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `probe` every `stepMs` until it answers something truthy; the last
// error it threw is named when the time runs out.
export async function waitFor(what, probe, timeoutMs, stepMs = 100) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      last = error;
    }
    await delay(stepMs);
  }
  throw new Error(`timed out waiting for ${what}${last ? `: ${last.message}` : ""}`);
}

// The direct children of `pid`, none once it is gone.
export function children(pid) {
  const out = [];
  try {
    for (const task of readdirSync(`/proc/${pid}/task`)) {
      const text = readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").trim();
      if (text) out.push(...text.split(/\s+/).map(Number));
    }
  } catch {
    // gone meanwhile
  }
  return out;
}

// Every process below `pid`, children first.
export function descendants(pid) {
  const out = [];
  for (const child of children(pid)) out.push(child, ...descendants(child));
  return out;
}

// A process by its pid and start time: the two name one process even once
// the pid has been given to another (pids wrap within minutes on a busy
// machine). Null once it is gone or only a zombie.
export function processStart(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const [state, ...fields] = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return state === "Z" ? null : fields[18];
  } catch {
    return null;
  }
}
