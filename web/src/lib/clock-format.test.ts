import { describe, expect, it } from "vitest";

import { formatClock } from "./clock-format";

describe("formatClock", () => {
  it.each([
    [0, "00:00:00"],
    [59.9, "00:00:59"],
    [3661, "01:01:01"],
    [-5, "00:00:00"],
    [Number.NaN, "00:00:00"],
    [360_000, "100:00:00"],
  ])("%d s reads %s", (seconds, expected) => {
    expect(formatClock(seconds)).toBe(expected);
  });
});
