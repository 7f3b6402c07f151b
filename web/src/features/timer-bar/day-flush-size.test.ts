import { describe, expect, it } from "vitest";

import { totalsFromHours } from "../../timer/hours-map";
import { flushBodyBytes, fullDayHours } from "./testing/full-day";

const KIB = 1024;

describe("the flush body of a whole day", () => {
  it("accounts for every second of the 24 hours", () => {
    const totals = totalsFromHours(fullDayHours());
    expect(totals.productive + totals.idle + totals.break + totals.overtime).toBe(24 * 3600);
  });

  it.each([
    { name: "a task switch every 5 minutes among 50 entities", entities: 50, every: 5 },
    { name: "a task switch every 3 minutes among 50 entities", entities: 50, every: 3 },
  ])("stays under 16 KiB with $name", ({ entities, every }) => {
    expect(flushBodyBytes(fullDayHours({ entities, switchEveryMinutes: every }))).toBeLessThan(16 * KIB);
  });
});
