import { afterEach, beforeEach, expect, it, vi } from "vitest";

import { createDomainThrottle } from "./invalidation";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

it("runs a burst of one domain at once and once more after 500 ms, never delaying another domain", () => {
  const runs: Array<[string, number]> = [];
  const throttle = createDomainThrottle((d) => runs.push([d, Date.now()]));
  const t0 = Date.now();
  throttle.push("projects");
  vi.advanceTimersByTime(50);
  throttle.push("projects");
  throttle.push("shifts");
  vi.advanceTimersByTime(50);
  throttle.push("projects");
  vi.advanceTimersByTime(1000);
  expect(runs.map(([d, t]) => [d, t - t0])).toEqual([
    ["projects", 0],
    ["shifts", 50],
    ["projects", 500],
  ]);
});
