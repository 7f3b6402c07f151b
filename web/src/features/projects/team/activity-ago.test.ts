import { describe, expect, it } from "vitest";

import { agoParts, agoText } from "./activity-ago";

const NOW = new Date("2025-06-01T12:00:00Z");
const before = (seconds: number) => new Date(NOW.getTime() - seconds * 1000);

describe("agoParts", () => {
  it.each([
    [0, 0, "second"],
    [59, 59, "second"],
    [90, 2, "minute"],
    [3599, 60, "minute"],
    [3600 * 5.4, 5, "hour"],
    [86400 * 1.6, 2, "day"],
    [86400 * 29, 29, "day"],
    [86400 * 45, 2, "month"],
    [86400 * 355, 1, "year"],
    [86400 * 800, 2, "year"],
  ])("%s seconds", (seconds, value, unit) => {
    expect(agoParts(before(seconds), NOW)).toEqual({ value, unit });
  });

  it("writes the unit in the interface language", () => {
    expect(agoText(before(180), NOW, "en")).toBe("3 minutes");
  });
});
