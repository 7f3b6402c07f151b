import { describe, expect, it } from "vitest";

import { activeHourText, rating, shares } from "./metrics";

describe("performance metrics", () => {
  it.each([
    [100, "ratingExcellent"],
    [80, "ratingExcellent"],
    [79, "ratingGood"],
    [60, "ratingGood"],
    [59, "ratingNeedsImprovement"],
    [0, "ratingNeedsImprovement"],
  ])("a rate of %s rates %s", (rate, key) => {
    expect(rating(rate)).toBe(key);
  });

  it.each([
    [14, "2:00 PM - 3:00 PM"],
    [11, "11:00 AM - 12:00 PM"],
    [23, "11:00 PM - 12:00 AM"],
    [0, "12:00 AM - 1:00 AM"],
  ])("hour %s reads %s", (hour, text) => {
    expect(activeHourText(hour)).toBe(text);
  });

  it("shares a donut's sum and gives zeros without one", () => {
    expect(shares([45, 5, 0, 0])).toEqual([90, 10, 0, 0]);
    expect(shares([0, 0])).toEqual([0, 0]);
  });
});
