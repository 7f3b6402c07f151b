import { describe, expect, it } from "vitest";

import { formatSupportDate, freezePeriodsBody } from "./freeze-periods";

describe("freezePeriodsBody", () => {
  it("sends every period with its five fields, not recurring unless it says so", () => {
    const body = freezePeriodsBody([
      { id: "f1", name: "Holiday season", start_date: "2026-12-20", end_date: "2026-12-31", reason: "Peak sales" },
      { name: "Audit", start_date: "2026-03-01", end_date: "2026-03-02", reason: "", is_recurring: true },
    ]);
    expect(body).toEqual([
      { name: "Holiday season", start_date: "2026-12-20", end_date: "2026-12-31", reason: "Peak sales", is_recurring: false },
      { name: "Audit", start_date: "2026-03-01", end_date: "2026-03-02", reason: "", is_recurring: true },
    ]);
  });

  it("sends an empty list when the last period is removed", () => {
    expect(freezePeriodsBody([])).toEqual([]);
  });
});

describe("formatSupportDate", () => {
  it.each([
    ["2026-03-04", "Mar 4, 2026"],
    ["2026-12-31T23:30:00", "Dec 31, 2026"],
    ["", "—"],
    [null, "—"],
    ["not a date", "—"],
  ])("%s", (value, text) => {
    expect(formatSupportDate(value)).toBe(text);
  });
});
