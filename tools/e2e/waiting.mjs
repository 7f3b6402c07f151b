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
