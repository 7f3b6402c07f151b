// What a suite leaves behind in a worker it shares with the suites after it
// (src/test/shared-document.ts puts the worker back before every file).
//
// A suite in a process of its own takes all of this with it when the process
// ends; in a shared worker it would live on into the next file: a listener
// left on the window would still answer there, a timer still fire, and fake
// timers or a stubbed global or environment still stand in. (Module mocks
// need nothing: Vitest keeps them per file, and drops what a factory gave
// whenever a file mocks the same module again.)
//
// Listeners and timers are forgotten only when one of our modules (a suite, a
// helper or the code under test: all evaluated afresh for every file) set
// them itself. The packages are loaded once per worker and keep their own
// state for its whole life: a listener React put on the document once stays.
import { vi } from "vitest";

type CallSite = { getFileName(): string | null | undefined };

type Listener = { target: EventTarget; type: string; listener: EventListenerOrEventListenerObject; capture: boolean };

type Leftovers = {
  listeners: Set<Listener>;
  timeouts: Set<unknown>;
  intervals: Set<unknown>;
  frames: Set<number>;
  clearTimeout: (id: unknown) => void;
  clearInterval: (id: unknown) => void;
  cancelAnimationFrame: ((id: number) => void) | undefined;
};

const KEY = Symbol.for("corvane.unit-tests.file-leftovers");

// Whether the code that called the wrapper (the frame above the one that
// asks) is ours: the module runner gives the modules it evaluates their
// plain paths; packages it leaves to Node carry file: addresses, Node's own
// node: ones.
function calledByOurs(): boolean {
  const limit = Error.stackTraceLimit;
  const prepare = Error.prepareStackTrace;
  Error.stackTraceLimit = 3;
  Error.prepareStackTrace = (_error, sites) => sites;
  const sites = new Error().stack as unknown as CallSite[];
  Error.stackTraceLimit = limit;
  Error.prepareStackTrace = prepare;
  const file = sites[2]?.getFileName();
  return typeof file === "string" && file.startsWith("/") && !file.includes("/node_modules/");
}

const captureOf = (options: boolean | EventListenerOptions | undefined) =>
  typeof options === "boolean" ? options : Boolean(options?.capture);

function install(): Leftovers {
  const g = globalThis as typeof globalThis & Record<symbol, Leftovers | undefined>;
  const known = g[KEY];
  if (known) return known;
  const found: Leftovers = {
    listeners: new Set(),
    timeouts: new Set(),
    intervals: new Set(),
    frames: new Set(),
    clearTimeout: globalThis.clearTimeout as (id: unknown) => void,
    clearInterval: globalThis.clearInterval as (id: unknown) => void,
    cancelAnimationFrame: globalThis.cancelAnimationFrame?.bind(globalThis),
  };
  g[KEY] = found;

  // Every target's own methods, and the window's: the test environment hands
  // out the window's bound to it ahead of any change to the prototype.
  type Listening = Pick<EventTarget, "addEventListener" | "removeEventListener">;
  const follow = (holder: Listening, fixed?: EventTarget) => {
    const add = holder.addEventListener;
    const remove = holder.removeEventListener;
    holder.addEventListener = function (this: EventTarget, type, listener, options) {
      add.call(this, type, listener, options);
      if (listener && calledByOurs()) found.listeners.add({ target: fixed ?? this, type, listener, capture: captureOf(options) });
    };
    holder.removeEventListener = function (this: EventTarget, type, listener, options) {
      remove.call(this, type, listener, options);
      const target = fixed ?? this;
      const capture = captureOf(options);
      for (const kept of found.listeners) {
        if (kept.target === target && kept.type === type && kept.listener === listener && kept.capture === capture) found.listeners.delete(kept);
      }
    };
  };
  const events = globalThis.EventTarget.prototype;
  follow(events);
  const window = globalThis as typeof globalThis & Partial<Listening>;
  if (typeof window.addEventListener === "function" && window.addEventListener !== events.addEventListener) follow(window as Listening, window as unknown as EventTarget);

  // Each wrapper keeps what the original carries beside it (a promise form).
  const wrap = <F extends (...args: never[]) => unknown>(original: F, into: Set<unknown>): F =>
    Object.assign(function (this: unknown, ...args: Parameters<F>) {
      const id = original.apply(this, args);
      if (calledByOurs()) into.add(id);
      return id;
    }, original) as F;
  globalThis.setTimeout = wrap(globalThis.setTimeout, found.timeouts);
  globalThis.setInterval = wrap(globalThis.setInterval, found.intervals);
  if (globalThis.requestAnimationFrame) {
    globalThis.requestAnimationFrame = wrap(globalThis.requestAnimationFrame.bind(globalThis), found.frames as Set<unknown>);
  }
  return found;
}

// Puts back what the file before left: called as a file starts, before
// anything of its own is evaluated, and again as it ends. From the first
// call on, the worker notes the listeners and timers our modules set.
export function forgetFileLeftovers(): void {
  const found = install();
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.unstubAllEnvs();
  for (const { target, type, listener, capture } of found.listeners) target.removeEventListener(type, listener, capture);
  found.listeners.clear();
  for (const id of found.timeouts) found.clearTimeout(id);
  found.timeouts.clear();
  for (const id of found.intervals) found.clearInterval(id);
  found.intervals.clear();
  for (const id of found.frames) found.cancelAnimationFrame?.(id);
  found.frames.clear();
}
