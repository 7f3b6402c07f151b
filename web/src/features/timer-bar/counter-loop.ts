// When the counter steps: on every animation frame while the window has the
// focus and the page is visible, otherwise once a second, 20 ms after each
// whole second of the machine clock. `retime` switches between the two after
// a focus or visibility change. The scheduling primitives are injected so
// tests drive them by hand. Single event loop; at most one pending wake-up.

import { delayToNextSecond } from "../../timer/count-origin";

export type LoopHost = {
  wallNow(): number;
  // True while the window has the focus and the page is visible.
  lively(): boolean;
  requestFrame(run: () => void): number;
  cancelFrame(id: number): void;
  setTimer(run: () => void, ms: number): ReturnType<typeof setTimeout>;
  clearTimer(id: ReturnType<typeof setTimeout>): void;
};

export type CounterLoop = { retime(): void; stop(): void };

export function startCounterLoop(step: () => void, host: LoopHost): CounterLoop {
  let frame: number | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let stopped = false;

  const cancel = () => {
    if (frame !== null) host.cancelFrame(frame);
    if (timer !== null) host.clearTimer(timer);
    frame = null;
    timer = null;
  };

  const schedule = () => {
    if (stopped) return;
    if (host.lively()) {
      frame = host.requestFrame(onWake);
    } else {
      timer = host.setTimer(onWake, delayToNextSecond(host.wallNow()));
    }
  };

  function onWake() {
    frame = null;
    timer = null;
    if (stopped) return;
    step();
    schedule();
  }

  step();
  schedule();
  return {
    retime() {
      if (stopped) return;
      cancel();
      schedule();
    },
    stop() {
      stopped = true;
      cancel();
    },
  };
}
