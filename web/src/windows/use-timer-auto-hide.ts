// `useTimerAutoHide` (dashboard window): tells the timer bar to hide while the
// dashboard covers it and to come back when it no longer does, by sending
// `timer-auto-hide` {hide} to all windows whenever the decision changes. It
// checks shortly after mounting, then every 1.5 s, and twice soon after each
// move, resize or focus change of the dashboard and each move of the bar. On
// unmount it lets the bar show again. Checks never overlap.
import { useEffect } from "react";

import { emit } from "../native/bridge";
import { listenUntilStopped } from "../native/listen-until-stopped";
import { decideBarHidden } from "./timer-auto-hide";

export const AUTO_HIDE_TIMING = {
  atMount: [100, 500, 1000, 2000],
  everyMs: 1500,
  followUps: [100, 600],
} as const;

export type AutoHideChecker = { poke(): void; stop(): void };

export function startAutoHideChecks(decide: () => Promise<boolean> = decideBarHidden): AutoHideChecker {
  let lastSent: boolean | null = null;
  let stopped = false;
  let running = false;
  let again = false;
  const mountTimers = AUTO_HIDE_TIMING.atMount.map((ms) => setTimeout(() => void check(), ms));
  const interval = setInterval(() => void check(), AUTO_HIDE_TIMING.everyMs);
  let followUps: Array<ReturnType<typeof setTimeout>> = [];

  async function check(): Promise<void> {
    if (stopped) return;
    if (running) {
      again = true;
      return;
    }
    running = true;
    try {
      const hide = await decide();
      if (!stopped && hide !== lastSent) {
        lastSent = hide;
        emit("timer-auto-hide", { hide }).catch(() => undefined);
      }
    } finally {
      running = false;
    }
    if (again) {
      again = false;
      await check();
    }
  }

  return {
    poke() {
      if (stopped) return;
      for (const timer of followUps) clearTimeout(timer);
      followUps = AUTO_HIDE_TIMING.followUps.map((ms) => setTimeout(() => void check(), ms));
    },
    stop() {
      if (stopped) return;
      stopped = true;
      for (const timer of [...mountTimers, ...followUps]) clearTimeout(timer);
      clearInterval(interval);
      emit("timer-auto-hide", { hide: false }).catch(() => undefined);
    },
  };
}

export function useTimerAutoHide(): void {
  useEffect(() => {
    const checker = startAutoHideChecks();
    const stops = ["moved", "resized", "focus", "timer-position-changed"].map((event) => listenUntilStopped(event, () => checker.poke()));
    return () => {
      for (const stop of stops) stop();
      checker.stop();
    };
  }, []);
}
