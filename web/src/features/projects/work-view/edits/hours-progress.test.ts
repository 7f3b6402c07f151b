import { describe, expect, it } from "vitest";

import { hoursProgress } from "./hours-progress";

describe("hoursProgress", () => {
  it.each([
    ["part of the estimate", 1, 4, { percent: 25, over: false }],
    ["exactly the estimate is not over", 4, 4, { percent: 100, over: false }],
    ["past the estimate: full and over", 5, 4, { percent: 100, over: true }],
    ["missing hours count as none", undefined, 4, { percent: 0, over: false }],
    ["no bar without an estimate", 5, 0, null],
    ["no bar for a missing estimate", 5, undefined, null],
  ])("%s", (_name, hours, estimate, progress) => {
    expect(hoursProgress(hours, estimate)).toEqual(progress);
  });
});
