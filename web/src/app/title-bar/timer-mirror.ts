// The title bar's copy of the timer bar: the last `timer-update` it heard and
// whether the bar is collapsed or hidden, so the dashboard can show the
// counter when the bar itself is out of sight. Render thread only.
import { useEffect, useState } from "react";

import { isActivityState, type ActivityState } from "../../timer/hours-map";
import { field, subscribe } from "../../windows/window-events";

export type TimerUpdate = { activityState: ActivityState; elapsedSeconds: number; isRunning: boolean };

export type TimerMirror = { update: TimerUpdate | null; collapsed: boolean; hidden: boolean };

export function timerUpdateOf(payload: unknown): TimerUpdate | null {
  const state = field(payload, "activityState");
  const elapsed = field(payload, "elapsedSeconds");
  if (!isActivityState(state) || typeof elapsed !== "number" || !Number.isFinite(elapsed)) return null;
  return { activityState: state, elapsedSeconds: elapsed, isRunning: field(payload, "isRunning") === true };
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
