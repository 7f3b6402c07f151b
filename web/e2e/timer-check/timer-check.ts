/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the end-to-end checks of the timer engine: the real session
// store, service client and engine, with the native monitor's commands
// answered by recording handlers and its events sent through the browser back
// end. Built only for the checks (never part of the program); it hands what
// the check needs to `window.__timerCheck`.
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge, emit, registerBrowserCommand } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";
import { useTimerStore } from "../../src/timer/timer-store";
import { startTimerEngine, stopTimerEngine } from "../../src/work-context/start-tracking";

connectBridge();

const invoked: Array<{ cmd: string; args: unknown }> = [];
for (const cmd of [
  "update_work_context",
  "start_activity_monitor",
  "stop_activity_monitor",
  "set_manual_mode",
  "set_ml_enabled",
  "set_attribution_enabled",
  "set_break_override",
  "set_manual_state",
  "set_pinned_task",
]) {
  registerBrowserCommand(cmd, (args) => {
    invoked.push({ cmd, args });
    return null;
  });
}

const status = document.createElement("p");
status.setAttribute("role", "status");
document.getElementById("check")?.append(status);

Object.assign(window, {
  __timerCheck: {
    invoked,
    timer: useTimerStore,
    async signIn(email: string, password: string) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      return useAuthStore.getState().employee?.id ?? null;
    },
    startTimerEngine,
    stopTimerEngine,
    emit,
  },
});
status.textContent = "ready";
