// `useUpdaterStore`: what the updater is doing, as both windows show it. The
// timer window runs the loop and publishes every change with `update-status`;
// the dashboard window only mirrors it (`installUpdaterMirror`) and asks for
// the current status when it starts listening and whenever it gains focus, so
// its view is current when the user looks. Single event loop per window.
import { create } from "zustand";

import { emitTo, listen } from "../native/bridge";

export const UPDATE_STATUSES = ["idle", "checking", "downloading", "ready", "uptodate", "error"] as const;
export type UpdateStatus = (typeof UPDATE_STATUSES)[number];

export type UpdaterFields = {
  status: UpdateStatus;
  version: string | null;
  notes: string | null;
  progress: number;
};

export type UpdaterState = UpdaterFields & { apply(partial: Partial<UpdaterFields>): void };

export const INITIAL_UPDATER: UpdaterFields = { status: "idle", version: null, notes: null, progress: -1 };

export const useUpdaterStore = create<UpdaterState>((set) => ({
  ...INITIAL_UPDATER,
  apply: (partial) => set(partial),
}));

function isStatus(value: unknown): value is UpdateStatus {
  return typeof value === "string" && (UPDATE_STATUSES as readonly string[]).includes(value);
}

// An `update-status` payload as the store takes it; fields of the wrong kind
// are left out, a payload without a known status is not taken at all.
export function updateStatusFields(payload: unknown): Partial<UpdaterFields> | null {
  if (typeof payload !== "object" || payload === null) return null;
  const p = payload as Record<string, unknown>;
  if (!isStatus(p.status)) return null;
  const out: Partial<UpdaterFields> = { status: p.status };
  if (typeof p.version === "string" || p.version === null) out.version = p.version;
  if (typeof p.notes === "string" || p.notes === null) out.notes = p.notes;
  if (typeof p.progress === "number" && Number.isFinite(p.progress)) out.progress = p.progress;
  return out;
}

function requestStatus(): void {
  emitTo("main", "update-status-request", {}).catch(() => undefined);
}

// Dashboard window. Returns the function that stops listening.
export function installUpdaterMirror(): () => void {
  let ended = false;
  const stops: Array<() => void> = [];
  const keep = (stop: () => void) => (ended ? stop() : stops.push(stop));
  listen("update-status", (e) => {
    const fields = updateStatusFields(e.payload);
    if (fields) useUpdaterStore.getState().apply(fields);
  })
    .then((stop) => {
      keep(stop);
      if (!ended) requestStatus();
    })
    .catch(() => undefined);
  listen("focus", (e) => {
    const focused = (e.payload as { focused?: unknown } | null)?.focused;
    if (focused !== false) requestStatus();
  })
    .then(keep)
    .catch(() => undefined);
  return () => {
    ended = true;
    for (const stop of stops.splice(0)) stop();
  };
}
