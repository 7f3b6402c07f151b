import { describe, expect, it } from "vitest";

import { canStepForward, periodLabel, stepForward, stepPeriod, type OrgPeriod } from "./org-period";

const day = (text: string) => new Date(`${text}T10:00:00`);
const ymd = (d: Date) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;

describe("stepping the period", () => {
  it.each<[string, OrgPeriod, 1 | -1, string]>([
    ["2026-03-10", "day", -1, "2026-03-09"],
    ["2026-03-01", "day", -1, "2026-02-28"],
    ["2026-03-10", "week", 1, "2026-03-17"],
    ["2026-03-10", "week", -1, "2026-03-03"],
    ["2026-03-31", "month", -1, "2026-02-28"],
    ["2024-03-31", "month", -1, "2024-02-29"],
    ["2026-01-31", "month", 1, "2026-02-28"],
    ["2026-05-15", "month", 1, "2026-06-15"],
    ["2024-02-29", "year", 1, "2025-02-28"],
    ["2026-07-04", "year", -1, "2025-07-04"],
  ])("%s %s by %i is %s", (from, period, by, expected) => {
    expect(ymd(stepPeriod(day(from), period, by))).toBe(expected);
  });
});

describe("stepping forward", () => {
  const now = new Date("2026-03-10T15:30:00");

  it.each<OrgPeriod>(["day", "week", "month", "year"])("is refused with today chosen in %s", (period) => {
    const today = new Date("2026-03-10T08:00:00");
    expect(canStepForward(today, now)).toBe(false);
    expect(stepForward(today, period, now)).toBe(today);
  });

  it("moves a whole week from yesterday, into the future, and is refused after that", () => {
    const next = stepForward(new Date("2026-03-09T09:00:00"), "week", now);
    expect(ymd(next)).toBe("2026-03-16");
    expect(canStepForward(next, now)).toBe(false);
  });

  it("is offered up to the last moment before today's midnight", () => {
    expect(canStepForward(new Date("2026-03-09T23:59:59"), now)).toBe(true);
    expect(canStepForward(new Date("2026-03-10T00:00:00"), now)).toBe(false);
  });
});

describe("the date button's label", () => {
  it.each<[string, OrgPeriod, string]>([
    ["2026-03-10", "day", "Mar 10, 2026"],
    ["2026-03-10", "week", "Mar 9 - Mar 15, 2026"],
    ["2026-03-15", "week", "Mar 9 - Mar 15, 2026"],
    ["2025-12-31", "week", "Dec 29 - Jan 4, 2026"],
    ["2026-03-10", "month", "March 2026"],
    ["2026-03-10", "year", "2026"],
  ])("%s in %s reads %s", (date, period, expected) => {
    expect(periodLabel(day(date), period)).toBe(expected);
  });
});
