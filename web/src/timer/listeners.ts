// The events the timer engine hears. The timer window hears the monitor's
// results, sleeps, the workstation lock and day edits made elsewhere; the
// dashboard's unstarted copy hears the monitor's results only. Both mirror the
// tracking choices made in the other window. Each install returns its
// removal; single event loop per window.
import type { HoursMap } from "../api/records/time";
import { listen } from "../native/bridge";
import { field, subscribe } from "../features/windows/window-events";
import { timerEmployee } from "./employee";
import type { SystemResumedPayload } from "./resume-gap";
import { useTimerStore, type ActivityRecord } from "./timer-store";

const store = () => useTimerStore.getState();

function nativeEvent<T>(name: string, handler: (payload: T) => void): () => void {
  let stop: (() => void) | null = null;
  let stopped = false;
  listen<T>(name, (e) => handler(e.payload))
    .then((unlisten) => (stopped ? unlisten() : (stop = unlisten)))
    .catch(() => undefined);
  return () => {
    stopped = true;
    stop?.();
  };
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
    nativeEvent<ActivityRecord>("activity-classified", (record) => {
      if (isRecord(record)) store().updateClassification(record);
    }),
    nativeEvent<SystemResumedPayload>("system-resumed", (payload) => {
      if (isRecord(payload)) store().handleSystemResume(payload);
    }),
    nativeEvent<unknown>("session-locked", () => store().handleSessionLocked()),
    nativeEvent<unknown>("session-unlocked", () => store().handleSessionUnlocked()),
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

export function installDashboardTimerMirror(): () => void {
  const stops = [
    nativeEvent<ActivityRecord>("activity-classified", (record) => {
      if (isRecord(record)) store().updateClassification(record);
    }),
    ...mirrorTrackingChoices(),
  ];
  return () => stops.forEach((stop) => stop());
}
