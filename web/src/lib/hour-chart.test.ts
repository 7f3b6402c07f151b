import { describe, expect, it } from "vitest";

import { floorToMinute, formatHoursValue, formatTooltipHours, hourAxisTicks, hourSlotLabel } from "./hour-chart";

describe("hour axis ticks", () => {
  it.each<[maxHours: number, ticks: number[]]>([
    [0, [0, 1 / 60]],
    [3 / 60, [0, 1 / 60, 2 / 60, 3 / 60]],
    [7 / 60, [0, 2 / 60, 4 / 60, 6 / 60, 8 / 60]],
    [0.35, [0, 5 / 60, 10 / 60, 15 / 60, 20 / 60, 25 / 60]],
    [1, [0, 0.25, 0.5, 0.75, 1]],
    [1.01, [0, 0.25, 0.5, 0.75, 1, 1.25]],
    [5, [0, 1, 2, 3, 4, 5]],
    [7.5, [0, 2, 4, 6, 8]],
    [45, [0, 16, 32, 48]],
    [300, [0, 96, 192, 288, 384]],
    [1000, Array.from({ length: 12 }, (_, i) => i * 96)],
  ])("for a largest value of %s h", (maxHours, ticks) => {
    const got = hourAxisTicks(maxHours);
    expect(got).toHaveLength(ticks.length);
    got.forEach((t, i) => expect(t).toBeCloseTo(ticks[i]!, 9));
  });
});

describe("minute texts", () => {
  it.each<[hours: number, floored: number, value: string, tooltip: string]>([
    [0.35, 21 / 60, "21m", "21m"],
    [1.999, 119 / 60, "2h", "1h 59m"],
    [2.5, 2.5, "2h 30m", "2h 30m"],
    [0, 0, "0h", "0m"],
    [Number.NaN, 0, "0h", "0m"],
  ])("%s h floors to %s, shows %s, tooltip %s", (hours, floored, value, tooltip) => {
    expect(floorToMinute(hours)).toBeCloseTo(floored, 9);
    expect(formatHoursValue(hours)).toBe(value);
    expect(formatTooltipHours(hours)).toBe(tooltip);
  });

  it.each([
    [9, "09:00 – 10:00"],
    [23, "23:00 – 00:00"],
    [0, "00:00 – 01:00"],
  ])("hour slot %s is %s", (hour, text) => {
    expect(hourSlotLabel(hour)).toBe(text);
  });
});
