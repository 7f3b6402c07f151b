import { describe, expect, it } from "vitest";

import { mirrorClockText, timerUpdateOf, type MirrorClockHost } from "./timer-mirror";

function clockAt(start: number) {
  const timers: Array<{ at: number; run: () => void; id: number }> = [];
  let now = start;
  let nextId = 1;
  const host: MirrorClockHost = {
    now: () => now,
    setTimer: (run, ms) => {
      const id = nextId++;
      timers.push({ at: now + ms, run, id });
      return id as unknown as ReturnType<typeof setTimeout>;
    },
    clearTimer: (id) => {
      const i = timers.findIndex((t) => t.id === (id as unknown as number));
      if (i >= 0) timers.splice(i, 1);
    },
  };
  const advance = (ms: number) => {
    const end = now + ms;
    for (;;) {
      timers.sort((a, b) => a.at - b.at);
      const due = timers[0];
      if (!due || due.at > end) break;
      timers.shift();
      now = due.at;
      due.run();
    }
    now = end;
  };
  return { host, advance, pending: () => timers.length };
}

describe("the title bar's mirror of the counter", () => {
  it("counts on from the origin it heard, waking once a second to change the text", () => {
    const origin = 1_000_000;
    const clock = clockAt(origin + 61_500);
    const update = timerUpdateOf({ activityState: "productive", elapsedSeconds: 61, isRunning: true, countOrigin: origin })!;
    const text = mirrorClockText(update, clock.host);
    expect(text.read()).toBe("00:01:01");
    const shown: string[] = [];
    const stop = text.subscribe(() => shown.push(text.read()));
    clock.advance(3_000);
    expect(shown).toEqual(["00:01:02", "00:01:03", "00:01:04"]);
    expect(clock.pending()).toBe(1);
    stop();
    expect(clock.pending()).toBe(0);
  });

  it.each([
    { what: "without an origin", payload: { activityState: "productive", elapsedSeconds: 61, isRunning: true } },
    { what: "not running", payload: { activityState: "productive", elapsedSeconds: 61, isRunning: false, countOrigin: 5 } },
  ])("shows the seconds it heard and never wakes $what", ({ payload }) => {
    const clock = clockAt(10_000_000);
    const text = mirrorClockText(timerUpdateOf(payload)!, clock.host);
    text.subscribe(() => undefined);
    expect(text.read()).toBe("00:01:01");
    expect(clock.pending()).toBe(0);
  });
});
