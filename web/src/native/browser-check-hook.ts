// Hands the bridge to the browser smoke check. Only a page whose init script
// put `window.__corvaneBrowserCheck` in place before it started, and only with
// the browser back end, gets it; inside the desktop shell nothing is exposed.

import {
  currentWindowLabel,
  emit,
  emitTo,
  invoke,
  listen,
  registerBrowserCommand,
} from "./bridge";
import { hasNativeBridge, type NativeHost } from "./native-backend";

type CheckHost = NativeHost & { __corvaneBrowserCheck?: { bridge?: unknown } };

export function exposeBridgeToBrowserCheck(): void {
  const host = window as Window & CheckHost;
  const check = host.__corvaneBrowserCheck;
  if (typeof check !== "object" || check === null || hasNativeBridge(host)) return;
  check.bridge = { invoke, listen, emit, emitTo, currentWindowLabel, registerBrowserCommand };
}
