// When the work context is pushed, in the timer window while the timer bar
// lives: a first run that then starts tracking, a run every 300 s, one retry
// 30 s after a failed run (at most 20 in a row), a run 1 s after the last of a
// burst of triggers (shift changes, a resume, the service reachable again,
// context invalidations on the realtime channel) and at once after a time-zone
// change. Single event loop; `stop` clears every timer and listener.
import { i18n } from "../i18n/i18n";
import { listenUntilStopped } from "../native/listen-until-stopped";
import { openTimerSocket } from "../realtime/timer-socket";
import { useAuthStore } from "../stores/auth-store";
import { useConnectivityStore } from "../api/connectivity-store";
import { subscribe } from "../windows/window-events";
import { syncWorkContext } from "./sync";

const EVERY_MS = 300_000;
const RETRY_MS = 30_000;
const MAX_RETRIES = 20;
const DEBOUNCE_MS = 1_000;

export type WorkContextSchedule = { stop(): void; runNow(): Promise<boolean> };

export function startWorkContextSchedule(onFirstRun: () => void): WorkContextSchedule {
  let stopped = false;
  let retries = 0;
  let retryTimer: ReturnType<typeof setTimeout> | null = null;
  let debounceTimer: ReturnType<typeof setTimeout> | null = null;
  const label = (key: string) => i18n.t(key, { ns: "timer" });

  async function run(): Promise<boolean> {
    if (stopped) return false;
    const ok = await syncWorkContext(label);
    if (stopped) return ok;
    if (ok) retries = 0;
    else if (!retryTimer && retries < MAX_RETRIES) {
      retries++;
      retryTimer = setTimeout(() => {
        retryTimer = null;
        void run();
      }, RETRY_MS);
    }
    return ok;
  }

  const trigger = () => {
    if (debounceTimer) clearTimeout(debounceTimer);
    debounceTimer = setTimeout(() => {
      debounceTimer = null;
      void run();
    }, DEBOUNCE_MS);
  };

  const every = setInterval(() => void run(), EVERY_MS);
  const stops: Array<() => void> = [
    subscribe("shifts-changed", trigger),
    subscribe("timezone-changed", () => {
      void useAuthStore.getState().refreshEmployee().catch(() => undefined).then(() => run());
    }),
    openTimerSocket(trigger),
    listenUntilStopped("system-resumed", trigger),
  ];
  let wasReachable = useConnectivityStore.getState().apiReachable;
  stops.push(
    useConnectivityStore.subscribe((s) => {
      if (s.apiReachable && !wasReachable) trigger();
      wasReachable = s.apiReachable;
    }),
  );

  void run().finally(() => {
    if (!stopped) onFirstRun();
  });

  return {
    runNow: run,
    stop() {
      stopped = true;
      clearInterval(every);
      if (retryTimer) clearTimeout(retryTimer);
      if (debounceTimer) clearTimeout(debounceTimer);
      stops.forEach((s) => s());
    },
  };
}
