// Runs under several time zones (scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import { parseDay } from "../../../domains/shifts/shift-time";
import { filterDepartments } from "../team-table/scope-model";
import { navigatorLabel } from "./date-navigator";
import { barSpan, blockSpan, holidayBuckets, monthGridWeeks, nowFraction } from "./shift-geometry";

const day = (text: string) => parseDay(text) as Date;

describe("calendar geometry", () => {
  it("draws an overnight shift to the end of its day and its continuation from midnight", () => {
    const night = blockSpan({ start_hour: 22, end_hour: 6 });
    expect([night.top, night.height].map((x) => x.toFixed(4))).toEqual([(22 / 24).toFixed(4), (2 / 24).toFixed(4)]);
    expect(blockSpan({ start_hour: 0, end_hour: 6, _isContinuation: true })).toEqual({ top: 0, height: 0.25 });
    expect(barSpan({ start_hour: 22, end_hour: 6 }, 3).left).toBeCloseTo(91.67, 1);
    expect(barSpan({ start_hour: 0, end_hour: 6, _isContinuation: true }, 3)).toEqual({ left: 0, width: 25 });
    expect(barSpan({ start_hour: 9, end_hour: 9, _isContinuation: true }, 2).width).toBe(2);
  });

  it("places the current time", () => {
    const at = new Date(2026, 2, 29, 23, 30);
    expect(nowFraction(at)).toBeCloseTo(23.5 / 24);
    expect((nowFraction(at) ?? 0) * 100).toBeCloseTo(97.9, 1);
    expect(nowFraction(new Date(2026, 2, 29, 6, 0), 8, 18)).toBeNull();
  });

  it("lays a month over Monday-first weeks, across the spring change", () => {
    const weeks = monthGridWeeks(day("2026-03-01"));
    expect(weeks).toHaveLength(6);
    expect(weeks[0]?.[0]?.getDate()).toBe(23);
    expect(weeks[5]?.[6]?.getDate()).toBe(5);
  });

  it.each([
    ["week", "2025-12-29", "Dec 29 - Jan 4, 2026"],
    ["week", "2026-03-02", "Mar 2 - 8, 2026"],
    ["month", "2026-03-02", "March 2026"],
    ["day", "2026-03-29", "Sunday, March 29, 2026"],
  ] as const)("labels the %s of %s", (mode, date, want) => expect(navigatorLabel(mode, day(date))).toBe(want));
});

describe("holiday buckets", () => {
  const holidays = [
    { id: "a", name: "A", date: "2026-03-03", category: "publicHoliday" },
    { id: "b", name: "B", date: "2026-03-04", category: "observance" },
    { id: "c", name: "C", date: "2026-03-05", category: "companyHoliday" },
    { id: "d", name: "D", date: "2026-04-05", category: "religiousHoliday" },
  ];
  it.each([
    ["2026-03-02", "2026-03-08", "2026-03-09", "past", [2, 0, 1]],
    ["2026-03-02", "2026-03-08", "2026-03-01", "upcoming", [2, 0, 1]],
    ["2026-03-30", "2026-04-05", "2026-04-05", "current", [0, 1, 0]],
  ])("%s to %s seen on %s is %s", (from, to, today, tense, counts) => {
    const b = holidayBuckets(holidays, day(from), day(to), new Date(`${today}T12:00:00`));
    expect([b.tense, b.public.length, b.religious.length, b.company.length]).toEqual([tense, ...counts]);
  });
});

describe("scope picker search", () => {
  const departments = [
    { id: "d1", name: "DevOps", teams: [{ id: "a", name: "A", members: [] }, { id: "b", name: "B", members: [] }] },
    { id: "d2", name: "Sales", teams: [{ id: "o", name: "Ops Desk", members: [] }, { id: "f", name: "Field", members: [] }] },
  ];
  it.each([
    ["ops", [["DevOps", "A,B"], ["Sales", "Ops Desk"]]],
    ["  FIELD ", [["Sales", "Field"]]],
    ["teams", []],
    ["", [["DevOps", "A,B"], ["Sales", "Ops Desk,Field"]]],
  ])("%j keeps %j", (q, want) => expect(filterDepartments(departments, q).map((d) => [d.name, d.teams.map((x) => x.name).join(",")])).toEqual(want));
});
