// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { NativeHost } from "./native-backend";

// The module chooses its back end once per page, so each case loads a fresh copy.
async function loadBridge() {
  vi.resetModules();
  return import("./bridge");
}

const host = window as Window & NativeHost;

beforeEach(() => {
  window.history.replaceState(null, "", "/");
});

afterEach(() => {
  delete host.webkit;
  delete host.__corvaneBridge;
});

describe("bridge", () => {
  it("uses registered handlers and the URL's label without a desktop side", async () => {
    window.history.replaceState(null, "", "/?window=dashboard");
    const bridge = await loadBridge();
    const stop = bridge.registerBrowserCommand("greet", (args) => `Hello, ${String(args.name)}!`);

    expect(bridge.currentWindowLabel()).toBe("dashboard");
    await expect(bridge.invoke<string>("greet", { name: "Ada" })).resolves.toBe("Hello, Ada!");
    stop();
    await expect(bridge.invoke("greet")).rejects.toThrow("command greet not found");

    const heard = vi.fn();
    const unlisten = await bridge.listen<{ hide: boolean }>("timer-auto-hide", heard);
    await bridge.emit("timer-auto-hide", { hide: true });
    unlisten();
    await bridge.emit("timer-auto-hide", { hide: false });
    expect(heard.mock.calls).toEqual([[{ event: "timer-auto-hide", payload: { hide: true } }]]);
  });

  it("goes through the shell's message handler when there is one", async () => {
    const posted: string[] = [];
    host.__corvaneBridge = {
      label: "main",
      queue: [],
      deliver(m) {
        this.queue.push(m);
      },
    };
    host.webkit = { messageHandlers: { corvane: { postMessage: (text) => posted.push(text) } } };
    const bridge = await loadBridge();
    bridge.registerBrowserCommand("greet", () => "from the browser double");
    bridge.connectBridge();
    await Promise.resolve();

    const reply = bridge.invoke("greet", { name: "Ada" });
    expect(posted).toEqual(['{"id":1,"cmd":"greet","args":{"name":"Ada"}}']);
    host.__corvaneBridge.deliver({ kind: "reply", id: 1, ok: true, value: "Hello, Ada! Welcome to Corvane." });
    await expect(reply).resolves.toBe("Hello, Ada! Welcome to Corvane.");
    expect(bridge.currentWindowLabel()).toBe("main");
  });
});
