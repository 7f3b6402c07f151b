// Drives the desktop program's real window through WebKitWebDriver's W3C
// HTTP interface: the page comes from the corvane scheme, commands make the
// round trip through the raw bridge transport, and the window is painted.
//
//   node drive.mjs --binary build/bin/corvane --out build/e2e [--log FILE]
import { spawn, execFileSync } from "node:child_process";
import { createServer } from "node:net";
import { openSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const options = parseArgs(process.argv.slice(2));
const results = [];

function parseArgs(argv) {
  const out = {};
  for (let i = 0; i < argv.length; i += 2) out[argv[i].replace(/^--/, "")] = argv[i + 1];
  if (!out.binary || !out.out) {
    console.error("usage: drive.mjs --binary PATH --out DIR [--log FILE]");
    process.exit(2);
  }
  return out;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Ends a child process and waits until it is gone.
async function stopProcess(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const gone = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGTERM");
  const timer = setTimeout(() => child.kill("SIGKILL"), 3000);
  await gone;
  clearTimeout(timer);
}

async function waitFor(what, probe, timeoutMs) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      last = error;
    }
    await delay(100);
  }
  throw new Error(`timed out waiting for ${what}${last ? `: ${last.message}` : ""}`);
}

class WebDriver {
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

  async stop() {
    if (this.session) await this.call("DELETE", this.s("")).catch(() => {});
    this.session = null;
  }
}

// Sends one raw bridge message and resolves with the delivery that answers it
// (the reply with the same id, or, for `expectEvent`, the first event of that name).
const SEND_RAW = `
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
async function invokeRaw(driver, cmd, args, expectEvent = null) {
  const id = nextId++;
  return driver.executeAsync(SEND_RAW, [JSON.stringify({ id, cmd, args }), id, expectEvent]);
}

async function check(name, body) {
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

function colourCount(file) {
  return Number(execFileSync("identify", ["-format", "%k", file]).toString().trim());
}

// The program started by hand without --automation, with WebKit's inspector
// server on: WebKitWebDriver can reach it but must get no session. (With the
// flag a session opens in well under a second.)
async function refusesAutomationWithoutFlag() {
  const inspectorPort = await freePort();
  const driverPort = await freePort();
  const app = spawn(options.binary, [], {
    stdio: "ignore",
    env: { ...process.env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}` },
  });
  const webdriver = spawn("WebKitWebDriver", [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`], {
    stdio: "ignore",
  });
  const driver = new WebDriver(`http://127.0.0.1:${driverPort}`);
  try {
    await waitFor("WebKitWebDriver", () => driver.call("GET", "/status").then((v) => v.ready), 10000);
    const outcome = await Promise.race([
      driver.call("POST", "/session", { capabilities: { alwaysMatch: {} } }).then(
        (value) => ({ session: value.sessionId }),
        (error) => ({ refused: error.message }),
      ),
      delay(5000).then(() => ({ refused: "no session within 5 s" })),
    ]);
    if (outcome.session) {
      driver.session = outcome.session;
      await driver.stop();
      throw new Error("a WebDriver session was opened");
    }
  } finally {
    await stopProcess(webdriver);
    await stopProcess(app);
  }
}

async function main() {
  const port = await freePort();
  const logFd = options.log ? openSync(options.log, "w") : "ignore";
  const webdriver = spawn("WebKitWebDriver", [`--port=${port}`], {
    stdio: ["ignore", logFd, logFd],
  });
  const driver = new WebDriver(`http://127.0.0.1:${port}`);
  try {
    await waitFor("WebKitWebDriver", () => driver.call("GET", "/status").then((v) => v.ready), 10000);
    await driver.start(options.binary);

    await check("the page loads from corvane://app/", async () => {
      const url = await waitFor("the first page", async () => {
        const u = await driver.url();
        return u && u !== "about:blank" ? u : null;
      }, 15000);
      if (!url.startsWith("corvane://app/")) throw new Error(`page is ${url}`);
      await waitFor("the page to finish loading", () =>
        driver.execute("return document.readyState === 'complete' && !!window.__corvaneBridge;"), 15000);
      expectEqual(await driver.execute("return window.__corvaneBridge.label;"), "main", "bridge label");
    });

    await check("the page is a secure context with local storage", async () => {
      const state = await driver.execute(`
        localStorage.setItem("corvane_e2e", "1");
        return { secure: window.isSecureContext, stored: localStorage.getItem("corvane_e2e"), origin: location.origin };`);
      expectEqual(state.secure, true, "isSecureContext");
      expectEqual(state.stored, "1", "local storage");
    });

    await check("greet answers through the raw transport", async () => {
      const { reply } = await invokeRaw(driver, "greet", { name: "Ada" });
      expectEqual(reply.ok, true, "ok");
      expectEqual(reply.value, "Hello, Ada! Welcome to Corvane.", "reply");
    });

    await check("an unknown command is refused", async () => {
      const { reply } = await invokeRaw(driver, "nope", {});
      expectEqual(reply.ok, false, "ok");
      expectEqual(reply.value, "command nope not found", "error");
    });

    await check("an emitted event comes back to the sender", async () => {
      const seen = await invokeRaw(driver, "plugin:event|emit", { event: "e2e-ping", payload: { n: 1 } }, "e2e-ping");
      expectEqual(seen.reply.ok, true, "ok");
      expectEqual(seen.reply.value, null, "reply");
      expectEqual(seen.event.payload, { n: 1 }, "payload");
      expectEqual(seen.event.target, null, "target");
    });

    await check("a message over 8 MiB is refused", async () => {
      const id = nextId++;
      // Built inside the page so that 9 MiB need not travel through the driver.
      const big = `() => '{"id":${id},"cmd":"greet","args":{"name":"' + "x".repeat(9 * 1024 * 1024) + '"}}'`;
      const seen = await driver.executeAsync(
        SEND_RAW.replace("typeof text === \"string\" ? text : text()", `(${big})()`), ["", id, null]);
      expectEqual(seen.reply.ok, false, "ok");
      if (!String(seen.reply.value).startsWith("message too large")) throw new Error(`error is ${seen.reply.value}`);
    });

    await check("the window shows the page (screenshot is not blank)", async () => {
      // WebKitGTK's W3C screenshot waits for a compositing frame that never
      // comes once compositing is off (as the shell sets it without a GPU), so
      // the window's area is captured from the X display instead.
      await delay(500);
      const rect = await driver.call("GET", driver.s("/window/rect"));
      const file = join(options.out, "main-window.png");
      const crop = `${rect.width}x${rect.height}+${rect.x}+${rect.y}`;
      execFileSync("import", ["-window", "root", "-crop", crop, "+repage", file]);
      const colours = colourCount(file);
      if (!(colours > 1)) throw new Error(`${file} has ${colours} colour(s)`);
      console.log(`     ${file}: ${crop}, ${colours} colours`);
    });
  } catch (error) {
    results.push({ name: "session", ok: false });
    console.log(`FAIL session: ${error.message}`);
  } finally {
    await driver.stop();
    await stopProcess(webdriver);
  }
  await check("automation is refused without --automation", refusesAutomationWithoutFlag);
  const passed = results.filter((r) => r.ok).length;
  const failed = results.length - passed;
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
