// Starting and stopping tracking in the timer window. `startTimerEngine` is
// called once the signed-in employee's onboarding is complete: it schedules
// the work-context pushes, and after the first one refreshes the employee,
// starts the engine, installs its listeners and switches the native monitor
// on; the timer bar's counter loop runs the engine's clock checks from then
// on. `stopTimerEngine` (sign-out, update
// install) ends all of it with the engine's final flush. Single event loop.
import { invoke } from "../native/bridge";
import { useAuthStore } from "../stores/auth-store";
import { answerFinalFlush, installTimerListeners } from "../timer/listeners";
import { useTimerStore } from "../timer/timer-store";
import { startWorkContextSchedule, type WorkContextSchedule } from "./schedule";

let schedule: WorkContextSchedule | null = null;
let removeListeners: (() => void) | null = null;

const fire = (cmd: string, args?: Record<string, unknown>) => {
  invoke(cmd, args).catch(() => undefined);
};

export function isTimerEngineStarted(): boolean {
  return schedule !== null;
}

export function isTimerRunning(): boolean {
  return useTimerStore.getState().isRunning;
}

export { answerFinalFlush };

export function startTimerEngine(): void {
  if (schedule) return;
  schedule = startWorkContextSchedule(() => {
    void (async () => {
      await useAuthStore.getState().refreshEmployee().catch(() => undefined);
      if (!schedule) return;
      removeListeners ??= installTimerListeners();
      const timer = useTimerStore.getState();
      if (!timer.isRunning) await timer.start();
      if (!schedule) return;
      const { trackingMode, attributionEnabled } = useTimerStore.getState();
      fire("set_manual_mode", { enabled: trackingMode === "manual" });
      fire("set_ml_enabled", { enabled: trackingMode === "auto" });
      fire("set_attribution_enabled", { enabled: attributionEnabled });
      fire("start_activity_monitor");
    })();
  });
}

export async function stopTimerEngine(): Promise<void> {
  schedule?.stop();
  schedule = null;
  removeListeners?.();
  removeListeners = null;
  if (useTimerStore.getState().isRunning) await useTimerStore.getState().stop();
}
