// The timer window's answer to the dashboard's `timer-auto-hide`: hide while
// the dashboard covers the bar, checking every second that the dashboard
// still exists, and come back (on top again) when it is gone or asks for it;
// never while signing out or in the login shape. Single event loop; one
// check interval at most, cleared when the bar goes away.
import { useEffect } from "react";

import { isSigningOut } from "../../windows/sign-out";
import { isLoginLayout } from "../../windows/timer-window";
import { reassertTopmost } from "../../windows/topmost-guard";
import { windowCalls } from "../../windows/window-calls";
import { field, subscribe } from "../../windows/window-events";
import { DASHBOARD_WINDOW } from "../../native/window-label";

export const DASHBOARD_WATCH_MS = 1_000;

export function useBarAutoHide(): void {
  useEffect(() => {
    let watch: ReturnType<typeof setInterval> | null = null;
    const stopWatch = () => {
      if (watch !== null) clearInterval(watch);
      watch = null;
    };
    const comeBack = () => {
      if (isSigningOut() || isLoginLayout()) return;
      void windowCalls
        .show()
        .catch(() => undefined)
        .then(() => reassertTopmost());
    };
    const stop = subscribe("timer-auto-hide", (payload) => {
      const hide = field(payload, "hide");
      if (hide === true) {
        void windowCalls.hide().catch(() => undefined);
        if (watch !== null) return;
        watch = setInterval(() => {
          void windowCalls.openLabels().then((labels) => {
            if (watch === null || labels.includes(DASHBOARD_WINDOW)) return;
            stopWatch();
            comeBack();
          });
        }, DASHBOARD_WATCH_MS);
      } else if (hide === false) {
        stopWatch();
        comeBack();
      }
    });
    return () => {
      stop();
      stopWatch();
    };
  }, []);
}
