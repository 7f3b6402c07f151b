// Runs under several time zones (see scripts/test-zones.mjs): the counts must
// not move with the zone nor across daylight-saving changes.
import { describe, expect, it } from "vitest";

import { businessDaysInclusive, calendarDaysInclusive, dayNumberOf } from "./calendar-days";

describe("day counts over date texts", () => {
  it("runs in the zone its process was started with", () => {
    // Guards the zone runner: a TZ that never reached Date would make the
    // other cases prove nothing about zones.
    const zone = process.env.TZ;
    if (zone) expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe(zone);
  });

  const cases: Array<[start: unknown, end: unknown, business: number, calendar: number]> = [
    ["2026-03-06", "2026-03-09", 2, 4], // Friday to Monday
    ["2026-03-07", "2026-03-08", 0, 2], // a weekend
    ["2026-03-09", "2026-03-09", 1, 1],
    ["2026-03-09", "2026-03-22", 10, 14],
    ["2026-03-27", "2026-03-30", 2, 4], // over the EU spring change
    ["2026-03-06", "2026-11-02", 172, 242], // over both changes
    ["2024-02-28", "2024-03-01", 3, 3], // leap day
    ["2026-03-06T00:00:00.000Z", "2026-03-09T23:30:00.000Z", 2, 4],
    ["2026-03-09", "2026-03-06", 0, 0], // start after end
    ["", "2026-03-06", 0, 0],
    [undefined, "2026-03-06", 0, 0],
    ["2026-02-30", "2026-03-06", 0, 0],
    ["06/03/2026", "2026-03-09", 0, 0],
    [20260306, "2026-03-09", 0, 0],
  ];
  it.each(cases)("%s .. %s: %i business, %i calendar", (start, end, business, calendar) => {
    expect(businessDaysInclusive(start, end)).toBe(business);
    expect(calendarDaysInclusive(start, end)).toBe(calendar);
  });

  it("counts business days in long spans the same as day by day", () => {
    const start = dayNumberOf("2025-01-01")!;
    for (const length of [0, 6, 7, 8, 13, 14, 15, 29, 365]) {
      let byDay = 0;
      for (let d = start; d <= start + length; d += 1) {
        const weekday = new Date(d * 86_400_000).getUTCDay();
        if (weekday !== 0 && weekday !== 6) byDay += 1;
      }
      const end = new Date((start + length) * 86_400_000).toISOString().slice(0, 10);
      expect(businessDaysInclusive("2025-01-01", end)).toBe(byDay);
    }
  });
});
