import { describe, expect, it } from "vitest";

import { leaveDateRange, relativeTime, stampText, timeOrZero } from "./english-time";

describe("English times of the approval screens", () => {
  const now = Date.parse("2026-03-10T12:00:00Z");
  it.each<[unknown, string]>([
    ["2026-03-07T12:00:00Z", "3 days ago"],
    ["2026-03-10T11:59:40Z", "less than a minute ago"],
    ["2026-03-12T12:00:00Z", "in 2 days"],
    [undefined, "—"],
    ["yesterday", "—"],
  ])("relative time of %s", (stamp, text) => {
    expect(relativeTime(stamp, now)).toBe(text);
  });

  it.each<[unknown[], string]>([
    [["2026-03-07", "2026-03-04", "2026-03-05"], "4 Mar – 7 Mar"],
    [["2026-12-01"], "1 Dec"],
    [["someday", "2026-01-02"], "2 Jan – someday"],
    [[], ""],
  ])("leave range of %j", (days, text) => {
    expect(leaveDateRange(days)).toBe(text);
  });

  it("stamps with English month names and gives a dash for nothing", () => {
    expect(stampText("2026-03-04T09:30:00")).toBe("Mar 4, 2026 · 09:30");
    expect(stampText(null)).toBe("—");
    expect(timeOrZero("bad")).toBe(0);
  });
});
