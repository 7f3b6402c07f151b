import { describe, expect, it } from "vitest";

import { createTimerUpdateSender, ORIGIN_SLACK_MS, type TimerUpdatePayload } from "./timer-update-sender";

const counting: TimerUpdatePayload = { activityState: "productive", elapsedSeconds: 58, isRunning: true, countOrigin: 1_000_000 };

describe("the bar's timer-update", () => {
  it.each<{ what: string; next: TimerUpdatePayload; sent: boolean }>([
    { what: "the count moving on from the same origin", next: { ...counting, elapsedSeconds: 59 }, sent: false },
    { what: "the origin within the clocks' jitter", next: { ...counting, elapsedSeconds: 60, countOrigin: 1_000_000 + ORIGIN_SLACK_MS }, sent: false },
    { what: "a jump of the count", next: { ...counting, elapsedSeconds: 90, countOrigin: 1_000_000 - 30_000 }, sent: true },
    { what: "a change of state", next: { ...counting, activityState: "idle" }, sent: true },
    { what: "the count standing still", next: { activityState: "productive", elapsedSeconds: 58, isRunning: true }, sent: true },
    { what: "running ending", next: { activityState: "productive", elapsedSeconds: 58, isRunning: false }, sent: true },
  ])("after a first one, sends $what: $sent", ({ next, sent }) => {
    const out: TimerUpdatePayload[] = [];
    const send = createTimerUpdateSender((u) => out.push(u));
    send(counting);
    send(next);
    expect(out).toEqual(sent ? [counting, next] : [counting]);
  });

  it("sends a standing count again only when its seconds change", () => {
    const out: TimerUpdatePayload[] = [];
    const send = createTimerUpdateSender((u) => out.push(u));
    const standing = { activityState: "idle", elapsedSeconds: 40, isRunning: true };
    send(standing);
    send({ ...standing });
    send({ ...standing, elapsedSeconds: 41 });
    expect(out.map((u) => u.elapsedSeconds)).toEqual([40, 41]);
  });
});
