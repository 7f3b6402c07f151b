// The events the timer engine hears. The timer window hears the monitor's
// results, sleeps, the workstation lock and day edits made elsewhere, and,
// from its start, the desktop side's call for a final flush as the program
// ends; the dashboard's unstarted copy hears the monitor's results only. Both mirror the
// tracking choices made in the other window. The desktop side's events come
// parsed by the bridge. Each install returns its removal; single event loop
// per window.
import type { HoursMap } from "../api/records/time";
import { invoke } from "../native/bridge";
import { listenUntilStopped } from "../native/listen-until-stopped";
import type { NativeEventName, NativeEventPayload } from "../native/native-events";
import { field, subscribe } from "../windows/window-events";
import { timerEmployee } from "./employee";
import { env } from "./environment";
import { useTimerStore } from "./timer-store";

const store = () => useTimerStore.getState();

function nativeEvent<K extends NativeEventName>(name: K, handler: (payload: NativeEventPayload<K>) => void): () => void {
  return listenUntilStopped<NativeEventPayload<K>>(name, (e) => handler(e.payload));
}

function isRecord(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null;
}

function mirrorTrackingChoices(): Array<() => void> {
  return [
    subscribe("tracking-mode-changed", (payload) => {
      const mode = field(payload, "mode");
      if (mode === "auto" || mode === "rules" || mode === "manual") store().applyTrackingMode(mode);
    }),
    subscribe("attribution-enabled-changed", (payload) => {
      const enabled = field(payload, "enabled");
      if (typeof enabled === "boolean" && enabled !== store().attributionEnabled) store().applyAttributionEnabled(enabled);
    }),
  ];
}

export function installTimerListeners(): () => void {
  const stops = [
    nativeEvent("activity-classified", (record) => store().updateClassification(record)),
    nativeEvent("system-resumed", (payload) => store().handleSystemResume(payload)),
    nativeEvent("session-locked", () => store().handleSessionLocked()),
    nativeEvent("session-unlocked", () => store().handleSessionUnlocked()),
    subscribe("time-entry-edited", (payload) => {
      const s = store();
      const hours = field(payload, "hours");
      if (!s.isRunning || !isRecord(hours)) return;
      if (String(field(payload, "userId") ?? "") !== timerEmployee()?.id) return;
      if (field(payload, "date") !== s.activeEntryDate) return;
      const entryId = field(payload, "entryId");
      s.adoptHours(hours as HoursMap, typeof entryId === "string" ? entryId : null);
    }),
    ...mirrorTrackingChoices(),
  ];
  return () => stops.forEach((stop) => stop());
}

// The program is ending (a signal, the system going down, the session's
// end): the seconds since the last flush are written (kept locally for the
// next start when the service cannot be reached) and the desktop side is
// told, which waits for that at most 2 s. A timer that is not running has
// nothing to write and answers at once.
export async function answerFinalFlush(): Promise<void> {
  try {
    await store().finalFlush();
  } catch (error) {
    env.warn("[Timer] final flush failed:", error);
  }
  await invoke("plugin:app|final_flush_done").catch(() => undefined);
}

export function installFinalFlushAnswer(): () => void {
  return nativeEvent("final-flush-requested", () => void answerFinalFlush());
}

export function installDashboardTimerMirror(): () => void {
  const stops = [
    nativeEvent("activity-classified", (record) => store().updateClassification(record)),
    ...mirrorTrackingChoices(),
  ];
  return () => stops.forEach((stop) => stop());
}
