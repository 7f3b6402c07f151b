// A stand-in for the bridge module in tests: commands answered by handlers
// the test installs (every call recorded), and an event bus that, like the
// shell's, hands an event sent to all windows back to the sender. Events for
// another window are only recorded. Use with
//   vi.mock("<path>/native/bridge", async () => (await import("<path>/testing/fake-bridge")).bridgeModule);
import type { Monitor, Rect } from "../window-calls";

type Handler = (args: Record<string, unknown>) => unknown;
type Listener = (e: { event: string; payload: unknown }) => void;

export type SentEvent = { event: string; payload: unknown; target: string | null };
export type Call = { cmd: string; args: Record<string, unknown> };

const handlers = new Map<string, Handler>();
const listeners = new Map<string, Set<Listener>>();

export const fake = {
  label: "main",
  calls: [] as Call[],
  sent: [] as SentEvent[],
  // Called synchronously with every event this window sends.
  onSend: null as ((sent: SentEvent) => void) | null,
  handle(cmd: string, fn: Handler): void {
    handlers.set(cmd, fn);
  },
  // Delivers an event as if the shell or the other window had sent it.
  deliver(event: string, payload: unknown = null): void {
    for (const listener of [...(listeners.get(event) ?? [])]) listener({ event, payload });
  },
  listening(event: string): number {
    return listeners.get(event)?.size ?? 0;
  },
  commands(prefix = ""): Call[] {
    return fake.calls.filter((c) => c.cmd.startsWith(prefix));
  },
  reset(): void {
    handlers.clear();
    listeners.clear();
    fake.calls = [];
    fake.sent = [];
    fake.label = "main";
    fake.onSend = null;
  },
};

export const bridgeModule = {
  connectBridge(): void {},
  currentWindowLabel: () => fake.label,
  async invoke<T>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
    fake.calls.push({ cmd, args });
    const handler = handlers.get(cmd);
    if (!handler) throw new Error(`command ${cmd} not found`);
    return (await handler(args)) as T;
  },
  async listen(event: string, handler: Listener): Promise<() => void> {
    let set = listeners.get(event);
    if (!set) listeners.set(event, (set = new Set()));
    const own: Listener = (e) => handler(e);
    set.add(own);
    return () => listeners.get(event)?.delete(own);
  },
  async emit(event: string, payload?: unknown): Promise<void> {
    const sent = { event, payload: payload ?? null, target: null };
    fake.sent.push(sent);
    fake.onSend?.(sent);
    queueMicrotask(() => fake.deliver(event, payload ?? null));
  },
  async emitTo(target: string, event: string, payload?: unknown): Promise<void> {
    const sent = { event, payload: payload ?? null, target };
    fake.sent.push(sent);
    fake.onSend?.(sent);
    if (target === fake.label) queueMicrotask(() => fake.deliver(event, payload ?? null));
  },
  registerBrowserCommand(name: string, fn: Handler): () => void {
    handlers.set(name, fn);
    return () => handlers.delete(name);
  },
};

// One window on one monitor, answering the window commands from its state.
export type FakeWindow = { monitor: Monitor | null; outer: Rect; failing: Set<string> };

export function installFakeWindow(start: Partial<FakeWindow> = {}): FakeWindow {
  const state: FakeWindow = {
    monitor: { name: "m1", scaleFactor: 1, position: { x: 0, y: 0 }, size: { width: 1920, height: 1080 } },
    outer: { x: 760, y: 0, width: 400, height: 40 },
    failing: new Set(),
    ...start,
  };
  const on = (name: string, fn: Handler = () => null) =>
    fake.handle(`plugin:window|${name}`, (args) => {
      if (state.failing.has(name)) throw new Error(`${name} failed`);
      return fn(args);
    });
  const scale = () => state.monitor?.scaleFactor ?? 1;
  for (const name of ["hide", "show", "center", "set_decorations", "set_always_on_top", "set_skip_taskbar", "set_resizable", "close", "set_focus"]) {
    on(name);
  }
  on("set_size", (a) => {
    const physical = a.unit === "physical";
    state.outer = {
      ...state.outer,
      width: physical ? Number(a.width) : Math.round(Number(a.width) * scale()),
      height: physical ? Number(a.height) : Math.round(Number(a.height) * scale()),
    };
    return null;
  });
  on("set_position", (a) => {
    state.outer = { ...state.outer, x: Number(a.x), y: Number(a.y) };
    return null;
  });
  on("current_monitor", () => state.monitor);
  on("scale_factor", () => scale());
  on("outer_size", () => ({ width: state.outer.width, height: state.outer.height }));
  on("inner_size", () => ({ width: state.outer.width, height: state.outer.height }));
  on("outer_position", () => ({ x: state.outer.x, y: state.outer.y }));
  return state;
}

export async function settle(rounds = 5): Promise<void> {
  for (let i = 0; i < rounds; i += 1) await Promise.resolve();
}
