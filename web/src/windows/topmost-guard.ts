// Keeps the timer bar above other windows while the bar shape is in force.
// Every wish goes to the native side as `assert_topmost` {epoch, seq, desired}:
// the epoch is drawn once per page load and the sequence number grows with
// every call, so the native side can drop wishes that overtook a newer one
// and always hears a reloaded page. The guard repeats the wish every 30 s, on
// every focus change of the window, and at once and 750 ms after the
// workstation is unlocked or the computer resumes. A generation counter drops
// the late timers and subscriptions of a guard that has been stopped. Single
// event loop.
import { invoke } from "../native/bridge";
import { listenUntilStopped } from "../native/listen-until-stopped";
import { windowCalls } from "./window-calls";

export const TOPMOST_INTERVAL_MS = 30_000;
export const TOPMOST_FOLLOW_UP_MS = 750;

function drawEpoch(): number {
  const cell = new Uint32Array(1);
  globalThis.crypto.getRandomValues(cell);
  return cell[0] ?? 0;
}

const epoch = drawEpoch();
let seq = 0;
let guardActive = false;
let guardGeneration = 0;
let interval: ReturnType<typeof setInterval> | null = null;
let unsubscribers: Array<() => void> = [];

export function topmostEpoch(): number {
  return epoch;
}

export function currentGuardGeneration(): number {
  return guardGeneration;
}

// Sends one wish; the sequence number grows whether or not the call succeeds.
export function sendTopmostWish(desired: boolean): Promise<unknown> {
  seq += 1;
  return invoke("assert_topmost", { epoch, seq, desired });
}

export function reassertTopmost(): void {
  if (!guardActive) return;
  sendTopmostWish(true).catch(async () => {
    // Without the native guard the window's own setting is toggled, which
    // puts it back on top of the stack in most window managers.
    await windowCalls.setAlwaysOnTop(false).catch(() => undefined);
    await windowCalls.setAlwaysOnTop(true).catch(() => undefined);
  });
}

export function startTopmostGuard(): void {
  stopTopmostGuard();
  guardGeneration += 1;
  const generation = guardGeneration;
  guardActive = true;
  reassertTopmost();
  interval = setInterval(reassertTopmost, TOPMOST_INTERVAL_MS);

  const twice = () => {
    reassertTopmost();
    setTimeout(() => {
      if (guardGeneration === generation) reassertTopmost();
    }, TOPMOST_FOLLOW_UP_MS);
  };
  const subscriptions: Array<[string, () => void]> = [
    ["session-unlocked", twice],
    ["system-resumed", twice],
    ["focus", reassertTopmost],
  ];
  for (const [event, handler] of subscriptions) unsubscribers.push(listenUntilStopped(event, handler));
}

export function stopTopmostGuard(): void {
  guardGeneration += 1;
  guardActive = false;
  if (interval !== null) clearInterval(interval);
  interval = null;
  const stops = unsubscribers;
  unsubscribers = [];
  for (const stop of stops) stop();
}
