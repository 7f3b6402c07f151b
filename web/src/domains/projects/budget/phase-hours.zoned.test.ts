// Runs under several time zones (see scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import { phaseHours, safeRatio, type PhaseHours } from "./phase-hours";

const FRI_TO_MON = { start_date: "2026-03-06", end_date: "2026-03-09" };

describe("phaseHours", () => {
  const cases: Array<[name: string, phase: Parameters<typeof phaseHours>[0], given: unknown, expected: PhaseHours]> = [
    ["given hours under the ceiling", FRI_TO_MON, 40, { effectiveHours: 40, isDefaulted: false, defaultHours: 16, maxHours: 96, businessDays: 2, calendarDays: 4 }],
    ["given hours over the ceiling", FRI_TO_MON, 120, { effectiveHours: 96, isDefaulted: false, defaultHours: 16, maxHours: 96, businessDays: 2, calendarDays: 4 }],
    ["no hours given", FRI_TO_MON, 0, { effectiveHours: 16, isDefaulted: true, defaultHours: 16, maxHours: 96, businessDays: 2, calendarDays: 4 }],
    ["negative hours", FRI_TO_MON, -5, { effectiveHours: 16, isDefaulted: true, defaultHours: 16, maxHours: 96, businessDays: 2, calendarDays: 4 }],
    ["unreadable hours", FRI_TO_MON, "lots", { effectiveHours: 16, isDefaulted: true, defaultHours: 16, maxHours: 96, businessDays: 2, calendarDays: 4 }],
    ["a weekend only, no hours", { start_date: "2026-03-07", end_date: "2026-03-08" }, 0, { effectiveHours: 0, isDefaulted: false, defaultHours: 0, maxHours: 48, businessDays: 0, calendarDays: 2 }],
    ["no dates, no hours", {}, 0, { effectiveHours: 0, isDefaulted: false, defaultHours: 0, maxHours: 0, businessDays: 0, calendarDays: 0 }],
    ["no dates, hours given: no ceiling", {}, 10, { effectiveHours: 10, isDefaulted: false, defaultHours: 0, maxHours: 0, businessDays: 0, calendarDays: 0 }],
    ["no phase at all", null, 500, { effectiveHours: 500, isDefaulted: false, defaultHours: 0, maxHours: 0, businessDays: 0, calendarDays: 0 }],
    ["end before start", { start_date: "2026-03-09", end_date: "2026-03-06" }, 30, { effectiveHours: 30, isDefaulted: false, defaultHours: 0, maxHours: 0, businessDays: 0, calendarDays: 0 }],
  ];
  it.each(cases)("%s", (_name, phase, given, expected) => {
    expect(phaseHours(phase, given)).toEqual(expected);
  });
});

describe("safeRatio", () => {
  it.each([
    [10, 4, 2.5],
    [0, 4, 0],
    [10, 0, 0],
    [-10, 4, 0],
    [10, -4, 0],
    [Number.NaN, 4, 0],
  ])("%d / %d = %d", (a, b, expected) => {
    expect(safeRatio(a, b)).toBe(expected);
  });
});
