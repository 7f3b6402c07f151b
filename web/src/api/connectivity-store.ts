// Whether the service answered the last time anyone asked. The service client
// marks it after every response and every transport failure, the probe every
// minute; both windows keep a copy and agree through `connectivity-changed`.
// A change applied from the other window is never sent back (applyingRemote),
// and the sender ignores its own echo because the value no longer differs.
import { create } from "zustand";

import { emit } from "../native/bridge";
import { listenUntilStopped } from "../native/listen-until-stopped";

export type ConnectivityState = {
  apiReachable: boolean;
  lastOkAt: number | null;
  offlineSince: number | null;
};

export const useConnectivityStore = create<ConnectivityState>(() => ({
  apiReachable: true,
  lastOkAt: null,
  offlineSince: null,
}));

let applyingRemote = false;

function becomeReachable(): void {
  useConnectivityStore.setState({ apiReachable: true, lastOkAt: Date.now(), offlineSince: null });
}

function becomeUnreachable(): void {
  const { offlineSince } = useConnectivityStore.getState();
  useConnectivityStore.setState({ apiReachable: false, offlineSince: offlineSince ?? Date.now() });
}

function broadcast(apiReachable: boolean): void {
  if (applyingRemote) return;
  emit("connectivity-changed", { apiReachable }).catch(() => undefined);
}

export function markApiReachable(): void {
  if (useConnectivityStore.getState().apiReachable) return;
  becomeReachable();
  broadcast(true);
}

export function markApiUnreachable(): void {
  if (!useConnectivityStore.getState().apiReachable) return;
  becomeUnreachable();
  broadcast(false);
}

export function applyRemoteConnectivity(payload: unknown): void {
  if (typeof payload !== "object" || payload === null) return;
  const { apiReachable } = payload as { apiReachable?: unknown };
  if (typeof apiReachable !== "boolean") return;
  if (apiReachable === useConnectivityStore.getState().apiReachable) return;
  applyingRemote = true;
  try {
    if (apiReachable) becomeReachable();
    else becomeUnreachable();
  } finally {
    applyingRemote = false;
  }
}

// Installs the listener; the returned function removes it, also when called
// before the subscription has been confirmed.
export function listenConnectivity(): () => void {
  return listenUntilStopped<unknown>("connectivity-changed", (e) => applyRemoteConnectivity(e.payload));
}
