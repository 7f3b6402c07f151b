// The bar's counter while the engine runs: the counter loop steps the engine
// (on animation frames while the window is lively, else once a second) and
// shows today's seconds in the current state; the value is refreshed on every
// state change too. Each change of state or running, and each jump of the
// count, goes out to all windows as `timer-update` with the count's origin on
// the wall clock; the seconds that merely move on are not sent, a listener
// counts them from the origin. The seconds live in a cell that only the
// counter reads, so the bar around it does not render at each step. Single
// event loop; the loop and its listeners end when running ends or the bar
// goes away.
import { useEffect, useState } from "react";

import { countOrigin } from "../../timer/count-origin";
import { env } from "../../timer/environment";
import { useTimerStore } from "../../timer/timer-store";
import { trustedNow } from "../../timer/trusted-clock";
import { sendWindowEvent } from "../../windows/window-events";
import { createCounter } from "./counter";
import { startCounterLoop, type LoopHost } from "./counter-loop";
import { createSecondsCell, type SecondsCell } from "./seconds-cell";
import { createTimerUpdateSender } from "./timer-update-sender";

export function pageLoopHost(): LoopHost {
  return {
    wallNow: () => env.wallNow(),
    lively: () => document.visibilityState === "visible" && document.hasFocus(),
    requestFrame: (run) => window.requestAnimationFrame(run),
    cancelFrame: (id) => window.cancelAnimationFrame(id),
    setTimer: (run, ms) => setTimeout(run, ms),
    clearTimer: (id) => clearTimeout(id),
  };
}

export function useCounter(): SecondsCell {
  const running = useTimerStore((s) => s.isRunning);
  const activityState = useTimerStore((s) => s.activityState);
  const [cell] = useState(() => createSecondsCell(useTimerStore.getState().getDisplaySeconds()));

  useEffect(() => {
    const counter = createCounter(() => useTimerStore.getState(), cell.set);
    counter.refresh();
    const stopStateWatch = useTimerStore.subscribe((s, previous) => {
      if (
        s.activityState !== previous.activityState ||
        s.accumulatedSeconds !== previous.accumulatedSeconds ||
        s.currentStateStartTime !== previous.currentStateStartTime
      ) {
        counter.refresh();
      }
    });
    if (!running) return stopStateWatch;

    const loop = startCounterLoop(counter.step, pageLoopHost());
    const retime = () => loop.retime();
    window.addEventListener("focus", retime);
    window.addEventListener("blur", retime);
    document.addEventListener("visibilitychange", retime);
    return () => {
      stopStateWatch();
      loop.stop();
      window.removeEventListener("focus", retime);
      window.removeEventListener("blur", retime);
      document.removeEventListener("visibilitychange", retime);
    };
  }, [running, cell]);

  useEffect(() => {
    const send = createTimerUpdateSender((update) => sendWindowEvent("timer-update", update));
    const tell = () => {
      const origin = running ? countOrigin(useTimerStore.getState(), trustedNow(), env.wallNow()) : null;
      send({ activityState, elapsedSeconds: cell.get(), isRunning: running, ...(origin === null ? {} : { countOrigin: origin }) });
    };
    tell();
    return cell.subscribe(tell);
  }, [activityState, running, cell]);

  return cell;
}
