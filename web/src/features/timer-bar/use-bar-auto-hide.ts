// The timer window's answer to the dashboard's `timer-auto-hide`: hide while
// the dashboard covers the bar, and come back (on top again) when the
// dashboard asks for it or is gone; never while signing out or in the login
// shape. The shell tells of the dashboard's end (`destroyed`), so the bar comes
// back at once; the list of windows is still looked at, in case that word was
// lost, first a second after hiding and then at pauses that double up to half
// a minute, so a bar hidden for a long stretch of work barely wakes. Single
// event loop; one pending check at most, cleared when the bar goes away.
import { useEffect } from "react";

import { listenUntilStopped } from "../../native/listen-until-stopped";
import { DASHBOARD_WINDOW } from "../../native/window-label";
import { isSigningOut } from "../../windows/sign-out";
import { isLoginLayout } from "../../windows/timer-window";
import { reassertTopmost } from "../../windows/topmost-guard";
import { windowCalls } from "../../windows/window-calls";
import { field, subscribe } from "../../windows/window-events";

export const DASHBOARD_WATCH_MS = 1_000;
export const DASHBOARD_WATCH_MAX_MS = 30_000;

export function useBarAutoHide(): void {
  useEffect(() => {
    let watch: ReturnType<typeof setTimeout> | null = null;
    let hidden = false;
    const stopWatch = () => {
      if (watch !== null) clearTimeout(watch);
      watch = null;
      hidden = false;
    };
    const comeBack = () => {
      stopWatch();
      if (isSigningOut() || isLoginLayout()) return;
      void windowCalls
        .show()
        .catch(() => undefined)
        .then(() => reassertTopmost());
    };
    const lookAgain = (pause: number) => {
      watch = setTimeout(() => {
        watch = null;
        void windowCalls.openLabels().then(
          (labels) => {
            if (!hidden || watch !== null) return;
            if (labels.includes(DASHBOARD_WINDOW)) lookAgain(Math.min(pause * 2, DASHBOARD_WATCH_MAX_MS));
            else comeBack();
          },
          () => {
            if (hidden && watch === null) lookAgain(Math.min(pause * 2, DASHBOARD_WATCH_MAX_MS));
          },
        );
      }, pause);
    };
    const stopHiding = subscribe("timer-auto-hide", (payload) => {
      const hide = field(payload, "hide");
      if (hide === true) {
        void windowCalls.hide().catch(() => undefined);
        if (hidden) return;
        hidden = true;
        lookAgain(DASHBOARD_WATCH_MS);
      } else if (hide === false) {
        comeBack();
      }
    });
    const stopGone = listenUntilStopped<unknown>("destroyed", (e) => {
      if (hidden && field(e.payload, "label") === DASHBOARD_WINDOW) comeBack();
    });
    return () => {
      stopHiding();
      stopGone();
      stopWatch();
    };
  }, []);
}
