// The one module of the front end that talks to the desktop side: commands by
// name with JSON arguments, and events to all windows or to one window label.
// Inside the shell it uses the WebKit message handler; in a plain browser it
// falls back to registered command handlers and a cross-tab event bus. The
// back end is chosen once, on first use; everything runs on the page's event
// loop.

import type { BridgeBackend, BridgeEvent, CommandArgs } from "./bridge-backend";
import {
  browserWindowLabel,
  createBrowserBackend,
  createBrowserCommands,
  type BrowserCommand,
} from "./browser-backend";
import { createNativeBackend, hasNativeBridge, type NativeHost } from "./native-backend";

export type { BridgeEvent } from "./bridge-backend";
export type { BrowserCommand } from "./browser-backend";

const browserCommands = createBrowserCommands();
let active: BridgeBackend | undefined;

function backend(): BridgeBackend {
  if (active) return active;
  const host = window as Window & NativeHost;
  const fallbackLabel = browserWindowLabel(window.location.search);
  active = hasNativeBridge(host)
    ? createNativeBackend(host, fallbackLabel)
    : createBrowserBackend({ label: fallbackLabel, commands: browserCommands });
  return active;
}

// Takes the shell's deliveries over at once; called as the page starts, so
// nothing waits in the shell's queue longer than it must.
export function connectBridge(): void {
  backend();
}

export function invoke<T>(cmd: string, args?: CommandArgs): Promise<T> {
  return backend().invoke(cmd, args ?? {}) as Promise<T>;
}

export function listen<T>(event: string, handler: (e: BridgeEvent<T>) => void): Promise<() => void> {
  const unlisten = backend().listen(event, handler as (e: BridgeEvent<unknown>) => void);
  return Promise.resolve(unlisten);
}

export function emit(event: string, payload?: unknown): Promise<void> {
  return backend().emit(event, payload);
}

export function emitTo(target: string, event: string, payload?: unknown): Promise<void> {
  return backend().emitTo(target, event, payload);
}

export function currentWindowLabel(): string {
  return backend().label;
}

// Answers `invoke(name)` when there is no desktop side (tests, the service
// double, `vite dev`); unused inside the shell. Returns the unregistration.
export function registerBrowserCommand(name: string, fn: BrowserCommand): () => void {
  return browserCommands.register(name, fn);
}
