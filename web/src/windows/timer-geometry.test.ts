import { describe, expect, it } from "vitest";

import {
  barPlacement,
  expandedPlacement,
  horizontalBounds,
  keptOnScreenX,
  tabPlacement,
  widthSteps,
} from "./timer-geometry";
import type { Monitor } from "./window-calls";

const monitor = (x: number, width: number, scaleFactor = 1): Monitor => ({
  name: "m",
  scaleFactor,
  position: { x, y: 0 },
  size: { width, height: 1080 },
});

describe("where the timer window's shapes stand", () => {
  it.each([
    { what: "bar on a plain monitor", got: () => barPlacement(monitor(0, 1920)), want: { x: 760, y: 0 } },
    { what: "bar on a second monitor at 1.5", got: () => barPlacement(monitor(1920, 2560, 1.5)), want: { x: 2900, y: 0 } },
    { what: "tab under the bar's centre", got: () => tabPlacement(monitor(0, 1920), 760, 400), want: { x: 936, y: 0 } },
    { what: "tab of a bar dragged to the right edge", got: () => tabPlacement(monitor(0, 1920), 1600, 400), want: { x: 1776, y: 0 } },
    { what: "tab of a bar hanging off the left", got: () => tabPlacement(monitor(0, 1920), -300, 400), want: { x: 0, y: 0 } },
    { what: "bar expanded from a tab at the right edge", got: () => expandedPlacement(monitor(0, 1920), 1872, 400), want: { x: 1520, y: 0 } },
    { what: "bar expanded from a centred tab", got: () => expandedPlacement(monitor(0, 1920), 936, 400), want: { x: 760, y: 0 } },
    { what: "scaled tab at the right edge", got: () => expandedPlacement(monitor(0, 3840, 2), 3744, 400), want: { x: 3040, y: 0 } },
  ])("$what", ({ got, want }) => {
    expect(got()).toEqual(want);
  });
});

describe("the bar's width animation", () => {
  it.each([
    { from: 400, to: 520, steps: [453, 490, 513, 520] },
    { from: 520, to: 400, steps: [468, 430, 408, 400] },
    { from: 400, to: 401, steps: [] },
    { from: 400, to: 399, steps: [] },
    { from: 400, to: 402, steps: [401, 402, 402, 402] },
  ])("from $from to $to", ({ from, to, steps }) => {
    expect(widthSteps(from, to)).toEqual(steps);
  });

  it("keeps the right edge on the monitor, or on the assumed screen without one", () => {
    const bounds = horizontalBounds(monitor(0, 1920), 1);
    expect(keptOnScreenX(1520, 520, bounds)).toBe(1400);
    expect(keptOnScreenX(760, 520, bounds)).toBe(760);
    expect(horizontalBounds(null, 1.25)).toEqual({ left: 0, right: 2400 });
  });
});
