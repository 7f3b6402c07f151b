// The timer bar's main-thread cost per second of tracking: with the window
// lively the counter steps on every animation frame (60 a second), otherwise
// once; either way one crediting step lands in the hours map each second.
// And the flush body of a whole tracked day: building and serialising it.
// Run with `npm run bench`; the goals are under 1 ms per tracked second and
// under 16 KiB per body.
import { bench, describe } from "vitest";

import { createCounter } from "../src/features/timer-bar/counter";
import { DAY_START_MS, DAY_ZONE, dayEntities, flushBodyBytes, fullDayHours } from "../src/features/timer-bar/testing/full-day";
import { setTimerEnvironment } from "../src/timer/environment";
import { creditHours, zeroTotals, type HoursMap } from "../src/timer/hours-map";
import { useTimerStore } from "../src/timer/timer-store";

let now = DAY_START_MS + 10 * 3600_000;
setTimerEnvironment({ wallNow: () => now, monoNow: () => now, log: () => undefined, warn: () => undefined });
const day = fullDayHours();
useTimerStore.setState({
  isRunning: true,
  hasClassified: true,
  activityState: "productive",
  accumulatedSeconds: { ...zeroTotals(), productive: 36_000 },
  currentStateStartTime: now,
  lastAccumulatorUpdate: now,
  hoursAccumulator: day,
  activeEntryDate: null,
  flush: async () => undefined,
});
let shown = 0;
const counter = createCounter(() => useTimerStore.getState(), (s) => (shown = s));
const attribution = dayEntities(50)[7]!;
let map: HoursMap = day;

function creditOneSecond(): void {
  map = creditHours(map, "productive", now - 1000, now, "auto", attribution, DAY_ZONE);
}

describe("one second of tracking", () => {
  bench("lively window: 60 counter steps and one crediting step", () => {
    for (let frame = 0; frame < 60; frame++) {
      now += 1000 / 60;
      counter.step();
    }
    creditOneSecond();
  });

  bench("background window: one counter step and one crediting step", () => {
    now += 1000;
    counter.step();
    creditOneSecond();
  });
});

describe("a whole day's flush body", () => {
  bench(`serialise (${flushBodyBytes(day)} bytes)`, () => {
    JSON.stringify({ hours: day });
  });

  bench("credit the day minute by minute, then serialise", () => {
    JSON.stringify({ hours: fullDayHours() });
  });
});

export { shown };
