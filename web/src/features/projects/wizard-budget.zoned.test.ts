// Runs under several time zones (see scripts/test-zones.mjs): day counts,
// hour limits and the proposed phases follow the calendar dates, not the
// machine's zone.
import { describe, expect, it } from "vitest";

import {
  countBusinessDays,
  countCalendarDays,
  defaultPhases,
  emptyPhase,
  resourceHourLimits,
  sequenceDateBounds,
  type WizardPhase,
} from "./wizard-budget";
import { estimatedBudgetHours } from "./wizard-budget-request";

const ids = () => {
  let n = 0;
  return () => `id-${++n}`;
};

describe("business and calendar days of a span", () => {
  it.each<[string, string, number, number]>([
    ["2024-03-01", "2024-03-04", 2, 4], // Friday to Monday
    ["2025-01-01", "2025-01-31", 23, 31],
    ["2025-03-29", "2025-03-31", 1, 3], // over the EU spring change
    ["2025-03-08", "2025-03-09", 0, 2], // a weekend
    ["2025-01-31", "2025-01-01", 0, 0], // start after end
    ["", "2025-01-31", 0, 0],
    ["2025-01-01", "", 0, 0],
    ["2025-02-30", "2025-03-03", 0, 0],
  ])("%s to %s: %i business, %i calendar", (start, end, business, calendar) => {
    expect(countBusinessDays(start, end)).toBe(business);
    expect(countCalendarDays(start, end)).toBe(calendar);
  });
});

describe("resourceHourLimits", () => {
  it.each<[string, string, ReturnType<typeof resourceHourLimits>]>([
    ["2024-03-01", "2024-03-04", { soft: 16, hard: 96 }],
    ["2025-03-08", "2025-03-09", { soft: 0, hard: 48 }],
    ["2025-01-06", "2025-01-06", { soft: 8, hard: 24 }],
    ["", "2025-01-06", null],
    ["2025-01-06", "", null],
  ])("%s to %s", (start, end, limits) => {
    expect(resourceHourLimits(start, end)).toEqual(limits);
  });
});

describe("defaultPhases", () => {
  const unnamed = (newId = ids()) => [emptyPhase(newId)];
  const names = { kickoff: "Kickoff", development: "Development", delivery: "Delivery" };
  const spans = (phases: WizardPhase[] | null) =>
    phases?.map((p) => [p.name, p.start_date, p.end_date, p.expanded, p.budget_type, p.resources.length]);

  it.each<[string, string, string, Array<[string, string, string, boolean]>]>([
    [
      "a month",
      "2025-01-01",
      "2025-01-31",
      [
        ["Kickoff", "2025-01-01", "2025-01-05", false],
        ["Development", "2025-01-06", "2025-01-19", false],
        ["Delivery", "2025-01-20", "2025-01-31", true],
      ],
    ],
    [
      "across a year end",
      "2023-12-20",
      "2024-03-10",
      [
        ["Kickoff", "2023-12-20", "2024-01-01", false],
        ["Development", "2024-01-02", "2024-02-06", false],
        ["Delivery", "2024-02-07", "2024-03-10", true],
      ],
    ],
    [
      "three days, one each",
      "2025-01-01",
      "2025-01-03",
      [
        ["Kickoff", "2025-01-01", "2025-01-01", false],
        ["Development", "2025-01-02", "2025-01-02", false],
        ["Delivery", "2025-01-03", "2025-01-03", true],
      ],
    ],
    [
      "two days never run a phase backwards",
      "2025-01-01",
      "2025-01-02",
      [
        ["Kickoff", "2025-01-01", "2025-01-01", false],
        ["Delivery", "2025-01-02", "2025-01-02", true],
      ],
    ],
    ["one day", "2025-01-01", "2025-01-01", [["Delivery", "2025-01-01", "2025-01-01", true]]],
  ])("%s", (_name, start, end, expected) => {
    const phases = defaultPhases({ budget_type: "phased", phases: unnamed(), start_date: start, end_date: end }, names, ids());
    expect(spans(phases)).toEqual(expected.map((row) => [...row, "resource", 1]));
  });

  it("gives every phase its own id", () => {
    const phases = defaultPhases(
      { budget_type: "phased", phases: unnamed(), start_date: "2025-01-01", end_date: "2025-01-31" },
      names,
      ids(),
    )!;
    const all = phases.flatMap((p) => [p.id, ...p.resources.map((r) => r.id)]);
    expect(new Set(all).size).toBe(all.length);
  });

  const named = [{ ...emptyPhase(ids()), name: "Design" }];
  const two = [emptyPhase(ids()), emptyPhase(ids())];
  it.each<[string, Parameters<typeof defaultPhases>[0]]>([
    ["another budget type", { budget_type: "resource", phases: unnamed(), start_date: "2025-01-01", end_date: "2025-01-31" }],
    ["a named phase", { budget_type: "phased", phases: named, start_date: "2025-01-01", end_date: "2025-01-31" }],
    ["a second phase", { budget_type: "phased", phases: two, start_date: "2025-01-01", end_date: "2025-01-31" }],
    ["no end date", { budget_type: "phased", phases: unnamed(), start_date: "2025-01-01", end_date: "" }],
    ["no start date", { budget_type: "phased", phases: unnamed(), start_date: "", end_date: "2025-01-31" }],
    ["an end before the start", { budget_type: "phased", phases: unnamed(), start_date: "2025-01-31", end_date: "2025-01-01" }],
  ])("leave the phases alone with %s", (_name, state) => {
    expect(defaultPhases(state, names, ids())).toBeNull();
  });

  it("treat a name of spaces as unnamed", () => {
    const blank = [{ ...emptyPhase(ids()), name: "   " }];
    const phases = defaultPhases({ budget_type: "phased", phases: blank, start_date: "2025-01-01", end_date: "2025-01-31" }, names, ids());
    expect(phases).toHaveLength(3);
  });
});

describe("sequenceDateBounds", () => {
  const spans = [
    { start: "2025-01-01", end: "2025-01-05" },
    { start: "2025-01-08", end: "" },
    { start: "", end: "2025-01-25" },
  ];
  it.each<[number, ReturnType<typeof sequenceDateBounds>]>([
    [0, { start: { min: "2025-01-01", max: "2025-01-05" }, end: { min: "2025-01-01", max: "2025-01-08" } }],
    [1, { start: { min: "2025-01-05", max: "2025-01-31" }, end: { min: "2025-01-08", max: "2025-01-31" } }],
    [2, { start: { min: "2025-01-01", max: "2025-01-25" }, end: { min: "2025-01-01", max: "2025-01-31" } }],
  ])("span %i lies between its neighbours and the project", (index, bounds) => {
    expect(sequenceDateBounds(spans, index, (s) => s.start, (s) => s.end, "2025-01-01", "2025-01-31")).toEqual(bounds);
  });

  it("has no bounds without dates anywhere", () => {
    const open = [{ start: "", end: "" }];
    expect(sequenceDateBounds(open, 0, (s) => s.start, (s) => s.end, "", "")).toEqual({
      start: { min: undefined, max: undefined },
      end: { min: undefined, max: undefined },
    });
  });
});

describe("estimated hours of a fixed budget", () => {
  it.each<[string, string, number]>([
    ["2024-03-01", "2024-03-04", 16],
    ["2025-01-01", "2025-01-31", 184],
    ["", "2025-01-31", 0],
    ["2025-01-01", "", 0],
  ])("%s to %s gives %i h", (start, end, hours) => {
    expect(estimatedBudgetHours({ budget_type: "simple", resources: [], phases: [], start_date: start, end_date: end })).toBe(hours);
  });
});
