// The updater loop of the timer window, the one window that lives as long as
// the program: it checks for a signed update 15 s after start and every
// 30 min, retries a failed check 10 min later, downloads a found update at
// once in the background, and tells both windows what it is doing with
// `update-status`. It installs only when asked, after the timer has made its
// final flush and the activity monitor has stopped. The dashboard mirrors the
// status (stores/updater-store.ts) and forwards the user's requests.
// Everything runs on the window's event loop; the in-flight and installing
// flags keep checks and installs from overlapping.
import { invoke } from "../native/bridge";
import { sendWindowEvent, subscribe, type WindowEventName } from "../windows/window-events";
import { useUpdaterStore, type UpdaterFields } from "../stores/updater-store";
import { isTrackingRunning, startTracking, stopTracking } from "../work-context/tracking";
import { shellUpdater, type FoundUpdate, type UpdaterPlugin } from "./updater-plugin";

export const FIRST_CHECK_MS = 15_000;
export const CHECK_EVERY_MS = 30 * 60_000;
export const RETRY_MS = 10 * 60_000;
export const STATUS_REQUEST_RECHECK_MS = 10 * 60_000;
export const CHECK_TIMEOUT_MS = 30_000;

export type UpdaterLoopDeps = {
  plugin: UpdaterPlugin;
  // The timer engine: `stop` resolves after its final flush; `resume` starts
  // tracking again when an install failed after stopping it.
  timer: { isRunning(): boolean; stop(): Promise<void>; resume(): void };
  stopMonitor(): Promise<unknown>;
  send(fields: UpdaterFields): void;
  subscribe(name: WindowEventName, handler: () => void): () => void;
  now(): number;
  log(message: string, error: unknown): void;
};

export type UpdaterLoop = {
  begin(): () => void;
  checkForUpdate(): Promise<void>;
  installUpdate(): Promise<void>;
};

const RECHECK_FROM = new Set(["idle", "error", "uptodate"]);

export function createUpdaterLoop(deps: UpdaterLoopDeps): UpdaterLoop {
  let held: FoundUpdate | null = null;
  let lastCheckAt: number | null = null;
  let retryTimer: ReturnType<typeof setTimeout> | null = null;
  let installing = false;
  let inFlight = false;
  let active = false;

  const store = () => useUpdaterStore.getState();

  function publish(partial: Partial<UpdaterFields>): void {
    store().apply(partial);
    const { status, version, notes, progress } = store();
    deps.send({ status, version, notes, progress });
  }

  function release(update: FoundUpdate | null): void {
    if (update) deps.plugin.release(update).catch(() => undefined);
  }

  function releaseHeld(): void {
    release(held);
    held = null;
  }

  function cancelRetry(): void {
    if (retryTimer) clearTimeout(retryTimer);
    retryTimer = null;
  }

  function scheduleRetry(): void {
    cancelRetry();
    if (!active) return;
    retryTimer = setTimeout(() => {
      retryTimer = null;
      void checkForUpdate();
    }, RETRY_MS);
  }

  async function download(found: FoundUpdate): Promise<void> {
    let total = 0;
    let received = 0;
    await deps.plugin.download(found, (e) => {
      if (e.event === "Started") total = e.contentLength ?? 0;
      if (e.event !== "Progress") return;
      received += e.chunkLength;
      if (total <= 0) return;
      const progress = Math.min(100, Math.round((received / total) * 100));
      if (progress !== store().progress) publish({ progress });
    });
  }

  async function checkForUpdate(): Promise<void> {
    const { status } = store();
    // A check while another runs (a kept-ready re-check shows no "checking")
    // or while installing would pull the held update from under it.
    if (status === "checking" || status === "downloading" || inFlight || installing) {
      publish({});
      return;
    }
    inFlight = true;
    cancelRetry();
    lastCheckAt = deps.now();
    const remembered = status === "ready" && held ? held : null;
    if (!remembered) publish({ status: "checking" });
    try {
      const found = await deps.plugin.check(CHECK_TIMEOUT_MS);
      if (remembered && found && found.version === remembered.version) {
        if (found.rid !== remembered.rid) release(found);
        publish({ status: "ready", progress: 100 });
        return;
      }
      if (!found) {
        releaseHeld();
        publish({ status: "uptodate", version: null, notes: null, progress: -1 });
        return;
      }
      releaseHeld();
      held = found;
      publish({ status: "downloading", version: found.version, notes: found.notes, progress: -1 });
      await download(found);
      publish({ status: "ready", progress: 100 });
    } catch (error) {
      deps.log("[updater] check/download failed:", error);
      if (remembered && held === remembered) {
        publish({ status: "ready", progress: 100 });
        return;
      }
      releaseHeld();
      publish({ status: "error" });
      scheduleRetry();
    } finally {
      inFlight = false;
    }
  }

  async function installUpdate(): Promise<void> {
    if (installing) return;
    if (!held) {
      publish({ status: "error" });
      void checkForUpdate();
      return;
    }
    installing = true;
    let stoppedTracking = false;
    try {
      if (deps.timer.isRunning()) {
        await deps.timer.stop();
        stoppedTracking = true;
        await deps.stopMonitor().catch(() => undefined);
      }
      await deps.plugin.install(held);
      await deps.plugin.restart();
    } catch (error) {
      deps.log("[updater] install failed:", error);
      installing = false;
      publish({ status: "error" });
      if (stoppedTracking) deps.timer.resume();
    }
  }

  function begin(): () => void {
    active = true;
    const stops = [
      deps.subscribe("update-status-request", () => {
        publish({});
        const since = lastCheckAt === null ? null : deps.now() - lastCheckAt;
        if (since !== null && since > STATUS_REQUEST_RECHECK_MS && RECHECK_FROM.has(store().status)) void checkForUpdate();
      }),
      deps.subscribe("update-check-request", () => void checkForUpdate()),
      deps.subscribe("update-install-request", () => void installUpdate()),
    ];
    publish({});
    let every: ReturnType<typeof setInterval> | null = null;
    const first = setTimeout(() => {
      every = setInterval(() => void checkForUpdate(), CHECK_EVERY_MS);
      void checkForUpdate();
    }, FIRST_CHECK_MS);
    return () => {
      active = false;
      clearTimeout(first);
      if (every) clearInterval(every);
      cancelRetry();
      stops.forEach((stop) => stop());
    };
  }

  return { begin, checkForUpdate, installUpdate };
}

const shellLoop = createUpdaterLoop({
  plugin: shellUpdater,
  timer: {
    isRunning: isTrackingRunning,
    stop: stopTracking,
    resume: startTracking,
  },
  stopMonitor: () => invoke("stop_activity_monitor"),
  send: (fields) => sendWindowEvent("update-status", fields),
  subscribe,
  now: () => Date.now(),
  log: (message, error) => console.error(message, error),
});

// Called once by the timer window's root; returns the function that stops it.
export const beginUpdaterLoop = shellLoop.begin;
export const checkForUpdate = shellLoop.checkForUpdate;
export const installUpdate = shellLoop.installUpdate;
