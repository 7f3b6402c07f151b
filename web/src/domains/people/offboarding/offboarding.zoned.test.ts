// Runs under several time zones (see scripts/test-zones.mjs): the tenure and
// the effective day must not move with the zone nor across daylight-saving
// changes.
import { describe, expect, it } from "vitest";

import { tenureDays, tenureText } from "./tenure";
import { effectiveInstant } from "./termination";

describe("tenure of a dismissed person", () => {
  it.each([
    ["2020-01-01", "2022-04-15", 835, "2y 3m"],
    ["2024-01-01", "2025-02-04", 400, "1y 1m"],
    ["2024-03-01", "2025-02-28", 364, "12m"],
    ["2025-03-01", "2025-03-30", 29, "29d"],
    ["2025-03-29", "2025-03-31", 2, "2d"], // over the EU spring change
    ["2025-10-25", "2025-10-27", 2, "2d"], // over the autumn change
    ["2025-03-09T00:00:00.000Z", "2025-03-10T00:00:00.000Z", 1, "1d"], // over the US spring change
    ["2024-01-01", "2025-01-01", 366, "1y"],
  ])("%s to %s", (start, end, days, text) => {
    expect(tenureDays(start, end)).toBe(days);
    expect(tenureText({ status: { start_date: start, end_date: end } })).toBe(text);
  });

  it.each([
    [{ hire_date: "2020-01-01" }, "--"],
    [{ status: { end_date: "2022-04-15" } }, "--"],
    [{ hire_date: "2020-01-01", status: { end_date: "2022-04-15" } }, "2y 3m"],
    [{ hire_date: "2020-01-01", status: { start_date: "2022-04-01", end_date: "2022-04-15" } }, "14d"],
  ])("falls back from the status to the hire date: %j", (employee, text) => {
    expect(tenureText(employee)).toBe(text);
  });
});

describe("the effective day of a termination", () => {
  it.each([
    ["2025-03-31", "2025-03-31T00:00:00.000Z"],
    ["2025-10-26", "2025-10-26T00:00:00.000Z"],
    ["", null],
    ["2025-02-30", null],
  ])("%s", (day, instant) => {
    expect(effectiveInstant(day)).toBe(instant);
  });
});
