// What the footprint tools share: the processes a run started and their
// names, a free port, the display's windows, and the WebDriver session that
// drives the program's windows.
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync, readlinkSync } from "node:fs";

import { children } from "../e2e/waiting.mjs";
import { WebDriver as CheckDriver, freePort, stopProcess as stopChild } from "../e2e/webdriver.mjs";

export { freePort };

export function tree(pid) {
  const out = [pid];
  for (const child of children(pid)) out.push(...tree(child));
  return out;
}

export function exe(pid) {
  try {
    return readlinkSync(`/proc/${pid}/exe`);
  } catch {
    return "";
  }
}

export function comm(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "?";
  }
}

// Each thread's wake-ups (context switches, voluntary or not), its CPU ticks
// and its nanoseconds on a processor (schedstat, where the ticks round small
// threads to nothing), by process and thread id, with their names. A
// process's main thread is named "<process>: main": threads started without
// a name of their own carry the process's name too (the engine's, the HTTP
// client's, the session watcher's), and summed by name they were counted as
// the main thread's.
export function threadCounts(pids) {
  const out = new Map();
  for (const pid of pids) {
    let tasks = [];
    try {
      tasks = readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const tid of tasks) {
      try {
        const dir = `/proc/${pid}/task/${tid}`;
        const status = readFileSync(`${dir}/status`, "utf8");
        const count = (key) => Number(new RegExp(`^${key}:\\s+(\\d+)`, "m").exec(status)[1]);
        const stat = readFileSync(`${dir}/stat`, "utf8");
        const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
        out.set(`${pid}/${tid}`, {
          name: `${comm(pid)}: ${tid === String(pid) ? "main" : readFileSync(`${dir}/comm`, "utf8").trim()}`,
          wakes: count("voluntary_ctxt_switches") + count("nonvoluntary_ctxt_switches"),
          ticks: Number(fields[11]) + Number(fields[12]),
          ns: Number(readFileSync(`${dir}/schedstat`, "utf8").split(" ")[0]),
        });
      } catch {
        // gone meanwhile
      }
    }
  }
  return out;
}

// The measured program gets longer than a check's to end on its own.
export const stopProcess = (child) => stopChild(child, 5000);

export function xWindow(title) {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--name", `^${title}$`]).toString().trim().split(/\s+/)[0];
  } catch {
    return null;
  }
}

// The checks' WebDriver client, with what the measurements add: windows and
// a raw bridge command.
export class WebDriver extends CheckDriver {
  handle() {
    return this.call("GET", this.s("/window"));
  }

  handles() {
    return this.call("GET", this.s("/window/handles"));
  }

  switchTo(handle) {
    return this.call("POST", this.s("/window"), { handle });
  }

  // One raw bridge command, as the front end sends it; resolves with its reply.
  invoke(cmd, args) {
    const id = Math.floor(Math.random() * 1e9);
    return this.call("POST", this.s("/execute/async"), {
      script: `
        const [text, id, done] = arguments;
        const bridge = window.__corvaneBridge;
        const previous = bridge.deliver;
        bridge.deliver = function (m) {
          if (m && m.kind === "reply" && m.id === id) { bridge.deliver = previous; done(m); return; }
          return previous.call(this, m);
        };
        window.webkit.messageHandlers.corvane.postMessage(text);`,
      args: [JSON.stringify({ id, cmd, args }), id],
    });
  }
}
