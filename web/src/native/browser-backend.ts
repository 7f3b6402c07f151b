// The bridge back end for a page without the desktop shell (plain browsers in
// tests, `vite dev`). Commands go to handlers that tests and the service
// double register; events go through an in-page bus and a BroadcastChannel,
// so the timer window and the dashboard open as two tabs hear each other.
// Values pass through JSON both ways, as they do in the shell, so code that
// works here does not rely on what the shell would drop. As in the shell, a
// tab that starts to listen to an event sent on request hears the last one
// another tab sent to all (it asks on the channel; the sender answers).
// Single-threaded.

import { ON_REQUEST_EVENTS, type BridgeBackend, type CommandArgs } from "./bridge-backend";
import { createEventListeners } from "./event-listeners";

export type BrowserCommand = (args: CommandArgs) => unknown;

export type BrowserCommands = {
  register(name: string, fn: BrowserCommand): () => void;
  get(name: string): BrowserCommand | undefined;
};

export function createBrowserCommands(): BrowserCommands {
  const table = new Map<string, BrowserCommand>();
  return {
    register(name, fn) {
      table.set(name, fn);
      return () => {
        // Only our own registration: a later one for the same name stays.
        if (table.get(name) === fn) table.delete(name);
      };
    },
    get: (name) => table.get(name),
  };
}

export const DEFAULT_CHANNEL_NAME = "corvane-bridge";

export function browserWindowLabel(search: string): string {
  return new URLSearchParams(search).get("window") === "dashboard" ? "dashboard" : "main";
}

export type BrowserBackendOptions = {
  label: string;
  commands: BrowserCommands;
  channelName?: string;
};

export type BrowserBackend = BridgeBackend & { close(): void };

type BusMessage = { event: string; payload: unknown; target: string | null };

// On the channel only: tab `label` started to listen to `event`.
const LISTEN_NOTICE = "bridge:listen";

export function createBrowserBackend(options: BrowserBackendOptions): BrowserBackend {
  const { label, commands } = options;
  const listeners = createEventListeners();
  const channel =
    typeof BroadcastChannel === "function"
      ? new BroadcastChannel(options.channelName ?? DEFAULT_CHANNEL_NAME)
      : null;

  // The last event sent on request to all from this tab, by name.
  const kept = new Map<string, unknown>();
  const heard = new Map<string, number>();

  const accept = (m: BusMessage) => {
    if (m.target !== null && m.target !== label) return;
    if (m.event === LISTEN_NOTICE) {
      const wanted = m.payload as { event?: unknown; label?: unknown } | null;
      if (typeof wanted?.event !== "string" || typeof wanted.label !== "string" || !kept.has(wanted.event)) return;
      channel?.postMessage({ event: wanted.event, payload: kept.get(wanted.event), target: wanted.label });
      return;
    }
    listeners.dispatch(m.event, m.payload);
  };

  if (channel) {
    channel.onmessage = (e: MessageEvent<unknown>) => {
      const m = asBusMessage(e.data);
      if (!m) {
        console.warn("[bridge] ignored a malformed message on the window channel");
        return;
      }
      accept(m);
    };
  }

  // The channel never hands a message back to the tab that posted it, so
  // this tab's own listeners are served here.
  const send = async (m: BusMessage) => {
    await Promise.resolve();
    if (m.target === null && ON_REQUEST_EVENTS.has(m.event)) kept.set(m.event, m.payload);
    accept(m);
    channel?.postMessage(m);
  };

  const listen: BridgeBackend["listen"] = (event, handler) => {
    const stop = listeners.add(event, handler);
    if (!ON_REQUEST_EVENTS.has(event)) return stop;
    const before = heard.get(event) ?? 0;
    heard.set(event, before + 1);
    if (before === 0) channel?.postMessage({ event: LISTEN_NOTICE, payload: { event, label }, target: null });
    let stopped = false;
    return () => {
      stop();
      if (stopped) return;
      stopped = true;
      heard.set(event, (heard.get(event) ?? 1) - 1);
    };
  };

  return {
    label,

    async invoke(cmd, args) {
      const fn = commands.get(cmd);
      if (!fn) throw new Error(`command ${cmd} not found`);
      const sent = throughJson(args, `arguments of ${cmd}`) as CommandArgs;
      let reply: unknown;
      try {
        reply = await fn(sent);
      } catch (error) {
        throw new Error(error instanceof Error ? error.message : String(error));
      }
      return throughJson(reply, `reply of ${cmd}`);
    },

    listen,

    emit: async (event, payload) => send({ event, payload: throughJson(payload, `payload of ${event}`), target: null }),

    emitTo: async (target, event, payload) =>
      send({ event, payload: throughJson(payload, `payload of ${event}`), target }),

    close() {
      listeners.clear();
      channel?.close();
    },
  };
}

function throughJson(value: unknown, what: string): unknown {
  if (value === undefined) return null;
  let text: string | undefined;
  try {
    text = JSON.stringify(value);
  } catch (error) {
    throw new Error(`${what} is not JSON: ${error instanceof Error ? error.message : String(error)}`);
  }
  // A function or symbol alone stringifies to nothing; the shell would see null.
  return text === undefined ? null : (JSON.parse(text) as unknown);
}

function asBusMessage(data: unknown): BusMessage | null {
  if (typeof data !== "object" || data === null) return null;
  const m = data as Record<string, unknown>;
  if (typeof m.event !== "string") return null;
  if (m.target !== null && typeof m.target !== "string") return null;
  return { event: m.event, payload: m.payload ?? null, target: m.target };
}
