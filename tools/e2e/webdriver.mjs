// WebKitWebDriver's W3C HTTP interface, the processes around it, and the raw
// bridge transport the checks send their commands through.
import { readFileSync } from "node:fs";
import { createServer } from "node:net";

import { children, delay, processStart } from "./waiting.mjs";

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Ends a child process and waits until it is gone; killed if it has not
// ended `graceMs` after the request.
export async function stopProcess(child, graceMs = 3000) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const gone = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGTERM");
  const timer = setTimeout(() => child.kill("SIGKILL"), graceMs);
  await gone;
  clearTimeout(timer);
}

// The programs that `webdriver` launched: its children running `binary --automation`.
export function programsLaunchedBy(webdriver, binary) {
  const wanted = `${binary}\0--automation\0`;
  const out = [];
  for (const pid of children(webdriver.pid)) {
    let cmdline = "";
    try {
      cmdline = readFileSync(`/proc/${pid}/cmdline`, "utf8");
    } catch {
      continue; // gone meanwhile
    }
    const start = processStart(pid);
    if (cmdline === wanted && start !== null) out.push({ pid, start });
  }
  return out;
}

// WebKitWebDriver ends its session without ending the program it launched,
// and that program, still signed in, would go on flushing into the service
// double that the next checks start on the same port. So what is left of it
// is ended here, with the signal a session's end sends, and waited for.
// Only the programs this run's driver launched: the same binary may be under
// other checks or a footprint measurement at the same time, and the process
// ids are the whole machine's even in a private network and /tmp.
export async function endLeftPrograms(programs) {
  const alive = ({ pid, start }) => processStart(pid) === start;
  const signal = (pid, name) => {
    try {
      process.kill(pid, name);
    } catch {
      // ended meanwhile
    }
  };
  const left = programs.filter(alive);
  for (const { pid } of left) signal(pid, "SIGTERM");
  const until = Date.now() + 5000;
  while (left.some(alive) && Date.now() < until) await delay(100);
  for (const { pid } of left.filter(alive)) signal(pid, "SIGKILL");
}

// The key a found element's id comes under in a WebDriver answer.
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

export class WebDriver {
  constructor(base) {
    this.base = base;
    this.session = null;
  }

  async call(method, path, body) {
    const response = await fetch(this.base + path, {
      method,
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const data = await response.json().catch(() => ({}));
    if (!response.ok) {
      const v = data.value ?? {};
      throw new Error(`${method} ${path}: ${response.status} ${v.error ?? ""} ${v.message ?? ""}`.trim());
    }
    return data.value;
  }

  async start(binary) {
    const value = await this.call("POST", "/session", {
      capabilities: {
        alwaysMatch: { "webkitgtk:browserOptions": { binary, args: ["--automation"] } },
      },
    });
    this.session = value.sessionId;
    return value;
  }

  s(path) {
    return `/session/${this.session}${path}`;
  }

  url() {
    return this.call("GET", this.s("/url"));
  }

  execute(script, args = []) {
    return this.call("POST", this.s("/execute/sync"), { script, args });
  }

  executeAsync(script, args = []) {
    return this.call("POST", this.s("/execute/async"), { script, args });
  }

  async element(selector) {
    return (await this.call("POST", this.s("/element"), { using: "css selector", value: selector }))[ELEMENT];
  }

  async type(selector, text) {
    const id = await this.element(selector);
    await this.call("POST", this.s(`/element/${id}/clear`), {});
    await this.call("POST", this.s(`/element/${id}/value`), { text });
  }

  async click(selector) {
    await this.call("POST", this.s(`/element/${await this.element(selector)}/click`), {});
  }

  async stop() {
    if (this.session) await this.call("DELETE", this.s("")).catch(() => {});
    this.session = null;
  }
}

// Sends one raw bridge message and resolves with the delivery that answers it
// (the reply with the same id, or, for `expectEvent`, the first event of that name).
export const SEND_RAW = `
  const [text, id, expectEvent, done] = arguments;
  const bridge = window.__corvaneBridge;
  if (!bridge) { done({ error: "no __corvaneBridge in the page" }); return; }
  const previous = bridge.deliver;
  const seen = {};
  bridge.deliver = function (m) {
    if (m && m.kind === "reply" && m.id === id) seen.reply = m;
    if (m && m.kind === "event" && expectEvent && m.event === expectEvent) seen.event = m;
    if (seen.reply && (!expectEvent || seen.event)) {
      bridge.deliver = previous;
      done(seen);
    }
    if (!(m && m.kind === "reply" && m.id === id)) return previous.call(this, m);
  };
  window.webkit.messageHandlers.corvane.postMessage(typeof text === "string" ? text : text());
`;

let nextId = 900000;
// A fresh id for a message sent by hand, from the same count as invokeRaw's.
export function nextRawId() {
  return nextId++;
}

export async function invokeRaw(driver, cmd, args, expectEvent = null) {
  const id = nextId++;
  return driver.executeAsync(SEND_RAW, [JSON.stringify({ id, cmd, args }), id, expectEvent]);
}
