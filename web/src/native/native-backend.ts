// The bridge back end inside the desktop shell's web view. The shell's
// document-start script leaves `window.__corvaneBridge` with this window's
// label and a queue of deliveries; this module takes its `deliver` over, so
// every reply and event from then on comes here. Commands go out through the
// `corvane` WebKit message handler as one JSON text each. Everything runs on
// the page's event loop; the shell calls `deliver` from scripts it evaluates.
// The shell sends a few frequent events only to the pages that asked for them
// (`plugin:event|listen`); this page asks while it has a listener of one.

import { ON_REQUEST_EVENTS, type BridgeBackend, type CommandArgs, type EventHandler } from "./bridge-backend";
import { createEventListeners } from "./event-listeners";

export type ShellBridge = {
  label: string;
  queue: unknown[];
  deliver(message: unknown): void;
};

export type NativeHost = {
  __corvaneBridge?: ShellBridge;
  webkit?: {
    messageHandlers?: {
      corvane?: { postMessage(text: string): void };
    };
  };
};

type Pending = {
  resolve(value: unknown): void;
  reject(error: Error): void;
};

export function hasNativeBridge(host: NativeHost): boolean {
  return host.webkit?.messageHandlers?.corvane != null;
}

export type NativeBackend = BridgeBackend;

export function createNativeBackend(host: NativeHost, fallbackLabel: string): NativeBackend {
  const handler = host.webkit?.messageHandlers?.corvane;
  if (!handler) throw new Error("the desktop shell's message handler is missing");

  // The shell always installs the bootstrap before any script of ours runs;
  // should it be missing, replies must still find their way back.
  let shell = host.__corvaneBridge;
  if (!shell) {
    console.warn("[bridge] no bootstrap from the shell; assuming window", fallbackLabel);
    shell = { label: fallbackLabel, queue: [], deliver() {} };
    host.__corvaneBridge = shell;
  }
  const label = typeof shell.label === "string" && shell.label !== "" ? shell.label : fallbackLabel;

  const listeners = createEventListeners();
  const pending = new Map<number, Pending>();
  let nextId = 1;

  const handle = (message: unknown): void => {
    if (typeof message !== "object" || message === null) {
      console.warn("[bridge] ignored a delivery that is not an object");
      return;
    }
    const m = message as Record<string, unknown>;
    if (m.kind === "reply" && typeof m.id === "number") {
      const call = pending.get(m.id);
      if (!call) return;
      pending.delete(m.id);
      if (m.ok === true) {
        call.resolve(m.value === undefined ? null : m.value);
        return;
      }
      call.reject(new Error(typeof m.value === "string" ? m.value : JSON.stringify(m.value ?? null)));
      return;
    }
    if (m.kind === "event" && typeof m.event === "string") {
      const target = m.target;
      if (target != null && target !== label) return;
      listeners.dispatch(m.event, m.payload === undefined ? null : m.payload);
      return;
    }
    console.warn("[bridge] ignored a delivery of unknown kind");
  };

  // What arrived before this module loaded is handed out in a microtask, so
  // listeners registered while the page starts (in the same task) hear it.
  // Deliveries that come meanwhile wait behind it to keep their order.
  let backlog: unknown[] | null = shell.queue.splice(0);
  shell.deliver = (message: unknown) => {
    if (backlog) {
      backlog.push(message);
      return;
    }
    handle(message);
  };
  queueMicrotask(() => {
    const waiting = backlog ?? [];
    backlog = null;
    for (const message of waiting) handle(message);
  });

  const invoke = (cmd: string, args: CommandArgs): Promise<unknown> =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      let text: string;
      try {
        // `id` first: the shell reads it from the front of a message too
        // large to parse, to tell the caller why it was refused.
        text = JSON.stringify({ id, cmd, args });
      } catch (error) {
        reject(new Error(`arguments of ${cmd} are not JSON: ${errorText(error)}`));
        return;
      }
      pending.set(id, { resolve, reject });
      try {
        handler.postMessage(text);
      } catch (error) {
        pending.delete(id);
        reject(new Error(`${cmd} could not be sent: ${errorText(error)}`));
      }
    });

  // Listeners by event sent on request: the first asks the shell, the last
  // one gone takes it back. A lost request costs only the events it was for.
  const asked = new Map<string, number>();
  const ask = (command: "listen" | "unlisten", event: string) => {
    invoke(`plugin:event|${command}`, { event }).catch(() => undefined);
  };
  const listen = (event: string, h: EventHandler<unknown>): (() => void) => {
    const stop = listeners.add(event, h);
    if (!ON_REQUEST_EVENTS.has(event)) return stop;
    const before = asked.get(event) ?? 0;
    asked.set(event, before + 1);
    if (before === 0) ask("listen", event);
    let stopped = false;
    return () => {
      stop();
      if (stopped) return;
      stopped = true;
      const left = (asked.get(event) ?? 1) - 1;
      if (left > 0) {
        asked.set(event, left);
        return;
      }
      asked.delete(event);
      ask("unlisten", event);
    };
  };

  return {
    label,
    invoke,
    listen,
    emit: async (event, payload) => {
      await invoke("plugin:event|emit", { event, payload: payload ?? null });
    },
    emitTo: async (target, event, payload) => {
      await invoke("plugin:event|emit_to", { target, event, payload: payload ?? null });
    },
  };
}

function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
