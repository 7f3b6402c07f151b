// The title bar's copy of the timer bar: the last `timer-update` it heard and
// whether the bar is collapsed or hidden, so the dashboard can show the
// counter when the bar itself is out of sight. The bar tells only what
// changed; while its count moves, the copy counts the seconds from the
// count's origin on its own clock, one wake-up a second that writes the text
// alone. Render thread only.
import { useEffect, useState } from "react";

import { formatClock } from "../../lib/clock-format";
import type { TextSource } from "../../ui/widgets/ticking-text";
import { countAt } from "../../timer/count-origin";
import { isActivityState, type ActivityState } from "../../timer/hours-map";
import { field, subscribe } from "../../windows/window-events";

export type TimerUpdate = { activityState: ActivityState; elapsedSeconds: number; isRunning: boolean; countOrigin?: number };

export type TimerMirror = { update: TimerUpdate | null; collapsed: boolean; hidden: boolean };

export function timerUpdateOf(payload: unknown): TimerUpdate | null {
  const state = field(payload, "activityState");
  const elapsed = field(payload, "elapsedSeconds");
  if (!isActivityState(state) || typeof elapsed !== "number" || !Number.isFinite(elapsed)) return null;
  const update: TimerUpdate = { activityState: state, elapsedSeconds: elapsed, isRunning: field(payload, "isRunning") === true };
  const origin = field(payload, "countOrigin");
  if (update.isRunning && typeof origin === "number" && Number.isFinite(origin)) update.countOrigin = origin;
  return update;
}

export type MirrorClockHost = {
  now(): number;
  setTimer(run: () => void, ms: number): ReturnType<typeof setTimeout>;
  clearTimer(id: ReturnType<typeof setTimeout>): void;
};

const pageClock: MirrorClockHost = {
  now: () => Date.now(),
  setTimer: (run, ms) => setTimeout(run, ms),
  clearTimer: (id) => clearTimeout(id),
};

// Just past each whole second of the count, as the bar steps.
const PAST_THE_SECOND_MS = 20;

// The mirrored counter's text: the seconds heard, or while the count moves
// the seconds since its origin, changing once a second while subscribed.
export function mirrorClockText(update: TimerUpdate, host: MirrorClockHost = pageClock): TextSource {
  const origin = update.countOrigin;
  if (origin === undefined) return { read: () => formatClock(update.elapsedSeconds), subscribe: () => () => undefined };
  return {
    read: () => formatClock(countAt(origin, host.now())),
    subscribe(changed) {
      let timer: ReturnType<typeof setTimeout>;
      const next = () => {
        const into = (((host.now() - origin) % 1000) + 1000) % 1000;
        timer = host.setTimer(() => {
          changed();
          next();
        }, 1000 - into + PAST_THE_SECOND_MS);
      };
      next();
      return () => host.clearTimer(timer);
    },
  };
}

export function mirrorShown(m: TimerMirror): m is TimerMirror & { update: TimerUpdate } {
  return m.update !== null && (m.collapsed || m.hidden);
}

export function useTimerMirror(): TimerMirror {
  const [mirror, setMirror] = useState<TimerMirror>({ update: null, collapsed: false, hidden: false });
  useEffect(() => {
    const stops = [
      subscribe("timer-update", (payload) => {
        const update = timerUpdateOf(payload);
        if (update) setMirror((m) => ({ ...m, update }));
      }),
      subscribe("timer-collapsed", (payload) => {
        const collapsed = field(payload, "collapsed");
        if (typeof collapsed === "boolean") setMirror((m) => ({ ...m, collapsed }));
      }),
      subscribe("timer-auto-hide", (payload) => {
        const hidden = field(payload, "hide");
        if (typeof hidden === "boolean") setMirror((m) => ({ ...m, hidden }));
      }),
    ];
    return () => stops.forEach((stop) => stop());
  }, []);
  return mirror;
}
