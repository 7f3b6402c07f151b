import { describe, expect, it, vi } from "vitest";

import { createNativeBackend, type NativeHost, type ShellBridge } from "./native-backend";

// The page as the shell leaves it: the bootstrap object with its queue, and
// the message handler, whose posts the test reads back.
function fakeShell(label = "main", queue: unknown[] = []) {
  const posted: { id: number; cmd: string; args: unknown }[] = [];
  const raw: string[] = [];
  const shell: ShellBridge = {
    label,
    queue,
    deliver(m) {
      this.queue.push(m);
    },
  };
  const host: NativeHost = {
    __corvaneBridge: shell,
    webkit: {
      messageHandlers: {
        corvane: {
          postMessage(text: string) {
            raw.push(text);
            posted.push(JSON.parse(text) as { id: number; cmd: string; args: unknown });
          },
        },
      },
    },
  };
  // What the shell's reply and event scripts call.
  const deliver = (m: unknown) => host.__corvaneBridge!.deliver(m);
  return { host, shell, posted, raw, deliver };
}

const settle = () => new Promise<void>((resolve) => queueMicrotask(resolve));

// Taken over and past the hand-out of the (empty) backlog, as the page is by
// the time the shell's first delivery script runs.
async function connected(label = "main") {
  const fake = fakeShell(label);
  const bridge = createNativeBackend(fake.host, "main");
  await settle();
  return { ...fake, bridge };
}

describe("native bridge: commands", () => {
  it("posts one JSON text per call, id first, and routes replies by id", async () => {
    const { bridge, posted, raw, deliver } = await connected();

    const first = bridge.invoke("greet", { name: "Ada" });
    const second = bridge.invoke("session_log_dir", {});
    expect(posted.map((p) => p.cmd)).toEqual(["greet", "session_log_dir"]);
    expect(raw[0]).toBe(`{"id":${posted[0]!.id},"cmd":"greet","args":{"name":"Ada"}}`);
    expect(posted[0]!.id).not.toBe(posted[1]!.id);

    // Out of order, as worker-pool commands answer.
    deliver({ kind: "reply", id: posted[1]!.id, ok: false, value: "not available in this build" });
    deliver({ kind: "reply", id: posted[0]!.id, ok: true, value: "Hello, Ada! Welcome to Corvane." });

    await expect(first).resolves.toBe("Hello, Ada! Welcome to Corvane.");
    await expect(second).rejects.toThrow(new Error("not available in this build"));
  });

  it("answers each call once and ignores replies nobody waits for", async () => {
    const { bridge, posted, deliver } = await connected();
    const call = bridge.invoke("should_timer_be_hidden", {});
    const id = posted[0]!.id;

    deliver({ kind: "reply", id: 9999, ok: true, value: "stray" });
    deliver({ kind: "reply", id, ok: true, value: null });
    deliver({ kind: "reply", id, ok: true, value: true });
    await expect(call).resolves.toBeNull();
  });

  it("rejects at once what cannot be sent", async () => {
    const { bridge, host, posted } = await connected();
    const cyclic: Record<string, unknown> = {};
    cyclic.self = cyclic;

    await expect(bridge.invoke("update_work_context", { context: cyclic })).rejects.toThrow(
      /arguments of update_work_context are not JSON/,
    );
    expect(posted).toEqual([]);

    host.webkit!.messageHandlers!.corvane!.postMessage = () => {
      throw new Error("handler gone");
    };
    await expect(bridge.invoke("greet", { name: "Ada" })).rejects.toThrow("greet could not be sent: handler gone");
  });

  it("sends emits as the shell's event commands, with null for a missing payload", async () => {
    const { bridge, posted, deliver } = await connected();

    const all = bridge.emit("theme-changed", { theme: "dark" });
    const one = bridge.emitTo("dashboard", "auth-logout", undefined);
    expect(posted.map(({ cmd, args }) => ({ cmd, args }))).toEqual([
      { cmd: "plugin:event|emit", args: { event: "theme-changed", payload: { theme: "dark" } } },
      { cmd: "plugin:event|emit_to", args: { target: "dashboard", event: "auth-logout", payload: null } },
    ]);

    deliver({ kind: "reply", id: posted[0]!.id, ok: true, value: null });
    deliver({ kind: "reply", id: posted[1]!.id, ok: false, value: "command plugin:event|emit_to is not allowed" });
    await expect(all).resolves.toBeUndefined();
    await expect(one).rejects.toThrow("command plugin:event|emit_to is not allowed");
  });
});

describe("native bridge: events", () => {
  it("hears events to all windows and to its own label only", async () => {
    const { bridge, deliver } = await connected("dashboard");
    const heard = vi.fn();
    bridge.listen("auth-sync", heard);

    const cases = [
      { target: null, heard: true },
      { target: undefined, heard: true },
      { target: "dashboard", heard: true },
      { target: "main", heard: false },
      { target: "Dashboard", heard: false },
    ];
    for (const c of cases) {
      heard.mockClear();
      deliver({ kind: "event", event: "auth-sync", payload: { tenantId: "t1" }, target: c.target });
      expect(heard.mock.calls.length, String(c.target)).toBe(c.heard ? 1 : 0);
    }
    deliver({ kind: "event", event: "auth-logout", payload: null, target: null });
    expect(heard).toHaveBeenCalledTimes(0);
    expect(bridge.label).toBe("dashboard");
  });

  it("brings a broadcast emit back to the sender's own listeners", async () => {
    const { bridge, posted, deliver } = await connected();
    const heard = vi.fn();
    bridge.listen("timer-flushed", heard);

    const sent = bridge.emit("timer-flushed", {});
    // The shell delivers the event to every window, the sender included, then replies.
    deliver({ kind: "event", event: "timer-flushed", payload: {}, target: null });
    deliver({ kind: "reply", id: posted[0]!.id, ok: true, value: null });
    await sent;
    expect(heard).toHaveBeenCalledWith({ event: "timer-flushed", payload: {} });
  });

  it("unlistens only the subscription it was given, once", async () => {
    const { bridge, deliver } = await connected();
    const heard = vi.fn();
    const first = bridge.listen("shifts-changed", heard);
    bridge.listen("shifts-changed", heard);

    first();
    first();
    deliver({ kind: "event", event: "shifts-changed", payload: null, target: null });
    expect(heard).toHaveBeenCalledTimes(1);
  });

  it("asks the shell for timer-update while it has a listener, and for no other event", async () => {
    const { bridge, posted, deliver } = await connected("dashboard");
    const asked = () => posted.filter((p) => p.cmd !== "plugin:event|emit").map(({ cmd, args }) => ({ cmd, args }));
    const listen = { cmd: "plugin:event|listen", args: { event: "timer-update" } };
    const unlisten = { cmd: "plugin:event|unlisten", args: { event: "timer-update" } };

    bridge.listen("timer-collapsed", () => undefined);
    expect(asked()).toEqual([]);

    const heard = vi.fn();
    const first = bridge.listen("timer-update", heard);
    const second = bridge.listen("timer-update", heard);
    expect(asked()).toEqual([listen]);
    // The shell's refusal of the request changes nothing for the page.
    deliver({ kind: "reply", id: posted[0]!.id, ok: false, value: "command not found" });
    deliver({ kind: "event", event: "timer-update", payload: { elapsedSeconds: 1 }, target: "dashboard" });
    expect(heard).toHaveBeenCalledTimes(2);

    first();
    first();
    expect(asked()).toEqual([listen]);
    second();
    expect(asked()).toEqual([listen, unlisten]);

    bridge.listen("timer-update", heard);
    expect(asked()).toEqual([listen, unlisten, listen]);
  });

  it("keeps other listeners served when one throws or unlistens mid-dispatch", async () => {
    const { bridge, deliver } = await connected();
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const later = vi.fn();
    const stopSelf: () => void = bridge.listen("goal-completed", () => stopSelf());
    bridge.listen("goal-completed", () => {
      throw new Error("boom");
    });
    bridge.listen("goal-completed", later);

    deliver({ kind: "event", event: "goal-completed", payload: { title: "x" }, target: null });
    deliver({ kind: "event", event: "goal-completed", payload: { title: "y" }, target: null });
    expect(later).toHaveBeenCalledTimes(2);
    expect(error).toHaveBeenCalledTimes(2);
    error.mockRestore();
  });
});

describe("native bridge: taking over from the bootstrap", () => {
  it("drains the queue in order to listeners registered while the page starts", async () => {
    const queue = [
      { kind: "event", event: "session-locked", payload: null, target: null },
      { kind: "event", event: "session-locked", payload: null, target: "dashboard" },
      "not a message",
      { kind: "event", event: "session-unlocked", payload: null, target: "main" },
    ];
    const { host, shell, deliver } = fakeShell("main", queue);
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const bridge = createNativeBackend(host, "main");
    const heard: string[] = [];
    bridge.listen("session-locked", (e) => heard.push(e.event));
    bridge.listen("session-unlocked", (e) => heard.push(e.event));
    expect(shell.queue).toEqual([]);

    // A delivery before the backlog is handed out still comes after it.
    deliver({ kind: "event", event: "session-locked", payload: null, target: null });
    await settle();
    expect(heard).toEqual(["session-locked", "session-unlocked", "session-locked"]);

    deliver({ kind: "event", event: "session-unlocked", payload: null, target: null });
    expect(heard).toHaveLength(4);
    expect(shell.queue).toEqual([]);
    expect(warn).toHaveBeenCalledTimes(1);
    warn.mockRestore();
  });

  it("installs a bootstrap of its own when the shell left none", async () => {
    const { host, posted } = fakeShell();
    delete host.__corvaneBridge;
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const bridge = createNativeBackend(host, "dashboard");
    expect(bridge.label).toBe("dashboard");

    const call = bridge.invoke("greet", { name: "Ada" });
    host.__corvaneBridge!.deliver({ kind: "reply", id: posted[0]!.id, ok: true, value: "hi" });
    await settle();
    await expect(call).resolves.toBe("hi");
    warn.mockRestore();
  });
});
