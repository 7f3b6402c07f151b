// What the bar tells the other windows of its counter (`timer-update`): the
// state, the seconds, whether it runs and, while the count moves, where it
// starts on the wall clock (`countOrigin`), from which a listener counts the
// seconds itself. Sent when any of that changes, not at each second the count
// merely moves on: a new origin counts as a change only past a slack of a
// quarter second, the clocks' own jitter. Single event loop.
export type TimerUpdatePayload = {
  activityState: string;
  elapsedSeconds: number;
  isRunning: boolean;
  countOrigin?: number;
};

export const ORIGIN_SLACK_MS = 250;

function changed(a: TimerUpdatePayload, b: TimerUpdatePayload): boolean {
  if (a.activityState !== b.activityState || a.isRunning !== b.isRunning) return true;
  if (a.countOrigin === undefined || b.countOrigin === undefined) {
    return a.countOrigin !== b.countOrigin || a.elapsedSeconds !== b.elapsedSeconds;
  }
  return Math.abs(a.countOrigin - b.countOrigin) > ORIGIN_SLACK_MS;
}

// Answers the function to call at each step; it sends only what changed.
export function createTimerUpdateSender(send: (update: TimerUpdatePayload) => void): (update: TimerUpdatePayload) => void {
  let last: TimerUpdatePayload | null = null;
  return (update) => {
    if (last !== null && !changed(last, update)) return;
    last = update;
    send(update);
  };
}
