import { describe, expect, it } from "vitest";

import type { PresetTask, ProjectPreset } from "../../api/records/work";
import {
  milestoneCapacity,
  milestoneCapacityHours,
  nominalDurationDays,
  placePresetOnWindow,
  presetDurationWeeks,
  presetEndDate,
  presetFromStructure,
  remapDatesToWindow,
  type WizardMilestone,
  type WizardTask,
} from "./presets";

function ids() {
  let n = 0;
  return () => `id${++n}`;
}

const span = (item: { start_date: string; due_date: string }) => `${item.start_date}..${item.due_date}`;

describe("placePresetOnWindow", () => {
  it("lays milestones on the window by their fractions, cutting partial days", () => {
    const preset: ProjectPreset = {
      milestones: [
        { title: "A", start_pct: 0, end_pct: 0.2 },
        { title: "B", start_pct: 0.2, end_pct: 0.7 },
        { title: "C", start_pct: 0.7, end_pct: 1 },
      ],
    };
    const placed = placePresetOnWindow(preset, "2025-01-01", "2025-01-31", ids());
    expect(placed.milestones.map(span)).toEqual(["2025-01-01..2025-01-07", "2025-01-07..2025-01-22", "2025-01-22..2025-01-31"]);
    expect(placed.milestones[0]).toMatchObject({ id: "id1", title: "A", description: "", budget: 0 });
  });

  it.each<[string, PresetTask[], string[]]>([
    [
      "unplaced tasks follow one another, each lasting in proportion to its hours",
      [
        { title: "a", estimated_hours: 10 },
        { title: "b", estimated_hours: 30 },
        { title: "c", estimated_hours: 0 },
      ],
      ["2025-01-07..2025-01-10", "2025-01-10..2025-01-19", "2025-01-19..2025-01-19"],
    ],
    [
      "tasks without hours share the width equally",
      [{ title: "a" }, { title: "b" }, { title: "c" }, { title: "d" }],
      ["2025-01-07..2025-01-10", "2025-01-10..2025-01-13", "2025-01-13..2025-01-16", "2025-01-16..2025-01-19"],
    ],
    [
      "a task with only an end starts at the milestone's start, and the cursor ignores it",
      [{ title: "a", end_pct: 0.3 }, { title: "b", estimated_hours: 5 }],
      ["2025-01-07..2025-01-10", "2025-01-07..2025-01-19"],
    ],
    ["a task with only a start ends at the milestone's end", [{ title: "a", start_pct: 0.5 }], ["2025-01-16..2025-01-19"]],
    ["fractions outside 0..1 are clamped", [{ title: "a", start_pct: -1, end_pct: 4 }], ["2025-01-01..2025-01-31"]],
  ])("%s", (_name, tasks, expected) => {
    const preset: ProjectPreset = { milestones: [{ title: "M", start_pct: 0.2, end_pct: 0.6, tasks }] };
    const placed = placePresetOnWindow(preset, "2025-01-01", "2025-01-31", ids());
    const milestoneId = placed.milestones[0]!.id;
    expect(placed.tasksByMilestone[milestoneId]!.map(span)).toEqual(expected);
  });

  it("fills task defaults", () => {
    const preset: ProjectPreset = { milestones: [{ title: "M", start_pct: 0, end_pct: 1, tasks: [{ title: "t" }] }] };
    const placed = placePresetOnWindow(preset, "2025-01-01", "2025-01-31", ids());
    expect(placed.tasksByMilestone.id1).toEqual([
      { id: "id2", title: "t", description: "", priority: "medium", estimated_hours: 0, start_date: "2025-01-01", due_date: "2025-01-31" },
    ]);
  });

  it.each([
    ["no dates", "", ""],
    ["an end before the start", "2025-02-01", "2025-01-01"],
    ["an unreadable date", "2025-02-30", "2025-03-01"],
  ])("gives empty dates without a valid window: %s", (_name, start, end) => {
    const preset: ProjectPreset = { milestones: [{ title: "M", start_pct: 0, end_pct: 1, tasks: [{ title: "t", estimated_hours: 4 }] }] };
    const placed = placePresetOnWindow(preset, start, end, ids());
    expect(placed.milestones.map(span)).toEqual([".."]);
    expect(Object.values(placed.tasksByMilestone).flat().map(span)).toEqual([".."]);
  });
});

describe("preset durations", () => {
  it.each<[string, number | undefined, string, string]>([
    ["fourteen days from a Monday", 14, "2025-03-03", "2025-03-16"],
    ["one day ends on the start", 1, "2025-03-03", "2025-03-03"],
    ["across a leap day", 2, "2024-02-28", "2024-02-29"],
    ["no nominal duration", undefined, "2025-03-03", ""],
    ["a duration below one", 0, "2025-03-03", ""],
    ["no start", 14, "", ""],
    ["an unreadable start", 14, "03/03/2025", ""],
  ])("presetEndDate: %s", (_name, days, start, expected) => {
    expect(presetEndDate({ nominal_duration_days: days }, start)).toBe(expected);
  });

  it.each<[string, string, number | undefined]>([
    ["2025-01-01", "2025-01-31", 31],
    ["2025-01-01", "2025-01-01", 1],
    ["2025-03-29", "2025-03-31", 3],
    ["2025-01-02", "2025-01-01", undefined],
    ["", "2025-01-01", undefined],
  ])("nominalDurationDays(%s, %s)", (start, end, expected) => {
    expect(nominalDurationDays(start, end)).toBe(expected);
  });

  it.each([
    [14, 2],
    [3, 1],
    [11, 2],
    [10, 1],
  ])("%i days read as ~%iw", (days, weeks) => {
    expect(presetDurationWeeks(days)).toBe(weeks);
  });
});

const milestone = (id: string, title: string, start_date = "", due_date = ""): WizardMilestone => ({ id, title, start_date, due_date, description: "", budget: 0 });
const task = (id: string, title: string, estimated_hours = 0): WizardTask => ({ id, title, description: "", priority: "medium", estimated_hours, start_date: "2025-01-02", due_date: "2025-01-03" });

describe("presetFromStructure", () => {
  it.each<[string, WizardMilestone[], string, string, [number, number][]]>([
    ["without dates the milestones share the window equally", [milestone("a", "A"), milestone("b", "B"), milestone("c", "C")], "", "", [[0, 1 / 3], [1 / 3, 2 / 3], [2 / 3, 1]]],
    ["dates become fractions of the window", [milestone("a", "A", "2025-01-01", "2025-01-11"), milestone("b", "B", "2025-01-11", "2025-01-21")], "2025-01-01", "2025-01-21", [[0, 0.5], [0.5, 1]]],
    ["a missing date takes its fallback", [milestone("a", "A", "", "2025-01-11"), milestone("b", "B", "2025-01-11", "")], "2025-01-01", "2025-01-21", [[0, 0.5], [0.5, 1]]],
    ["a due date before the start is raised to it", [milestone("a", "A", "2025-01-11", "2025-01-06")], "2025-01-01", "2025-01-21", [[0.5, 0.5]]],
    ["dates outside the window are clamped", [milestone("a", "A", "2024-12-01", "2025-03-01")], "2025-01-01", "2025-01-21", [[0, 1]]],
    ["a window of one day counts as none", [milestone("a", "A", "2025-01-01", "2025-01-01"), milestone("b", "B")], "2025-01-01", "2025-01-01", [[0, 0.5], [0.5, 1]]],
    ["untitled milestones are left out and not counted", [milestone("a", "A"), milestone("x", "  "), milestone("b", "B")], "", "", [[0, 0.5], [0.5, 1]]],
  ])("%s", (_name, milestones, start, end, expected) => {
    const result = presetFromStructure(milestones, {}, start, end);
    expect(result.map((m) => [m.start_pct, m.end_pct])).toEqual(expected);
  });

  it("keeps titled tasks without dates, and gives the further tasks to the first milestone", () => {
    const result = presetFromStructure(
      [milestone("x", ""), { ...milestone("a", " A ", ""), description: "  first " }, milestone("b", "B")],
      { x: [task("t0", "lost")], a: [task("t1", " Design ", 6), task("t2", "  ")], b: [{ ...task("t3", "Build"), priority: "high", description: " code " }] },
      "",
      "",
      [task("t4", "Loose", 2)],
    );
    expect(result).toEqual([
      {
        title: "A",
        description: "first",
        start_pct: 0,
        end_pct: 0.5,
        tasks: [
          { title: "Design", priority: "medium", estimated_hours: 6 },
          { title: "Loose", priority: "medium", estimated_hours: 2 },
        ],
      },
      { title: "B", start_pct: 0.5, end_pct: 1, tasks: [{ title: "Build", description: "code", priority: "high", estimated_hours: 0 }] },
    ]);
  });
});

describe("remapDatesToWindow", () => {
  const items = [
    { start_date: "2025-01-01", due_date: "2025-01-04" },
    { start_date: "2025-01-05", due_date: "2025-01-16" },
    { start_date: "2025-01-17", due_date: "2025-01-31" },
    { start_date: "", due_date: "nonsense" },
  ];

  it("stretches every date in proportion", () => {
    const moved = remapDatesToWindow(items, { start: "2025-01-01", end: "2025-01-31" }, { start: "2025-01-01", end: "2025-03-02" });
    expect(moved.map(span)).toEqual(["2025-01-01..2025-01-07", "2025-01-09..2025-01-31", "2025-02-02..2025-03-02", "..nonsense"]);
  });

  it("moves every date the same number of days when the window only shifts", () => {
    const moved = remapDatesToWindow(items.slice(0, 3), { start: "2025-01-01", end: "2025-01-31" }, { start: "2025-03-01", end: "2025-03-31" });
    expect(moved.map(span)).toEqual(["2025-03-01..2025-03-04", "2025-03-05..2025-03-16", "2025-03-17..2025-03-31"]);
  });

  it.each([
    ["an incomplete new window", { start: "2025-01-01", end: "2025-01-31" }, { start: "2025-01-01", end: "" }],
    ["an old window of no length", { start: "2025-01-01", end: "2025-01-01" }, { start: "2025-01-01", end: "2025-02-01" }],
    ["a reversed old window", { start: "2025-01-31", end: "2025-01-01" }, { start: "2025-01-01", end: "2025-02-01" }],
  ])("changes nothing with %s", (_name, from, to) => {
    expect(remapDatesToWindow(items, from, to)).toEqual(items);
  });
});

describe("milestone capacity", () => {
  it.each<[string, string, string, number | null]>([
    ["two days", "2025-01-06", "2025-01-07", 48],
    ["one day", "2025-01-06", "2025-01-06", 24],
    ["across the spring clock change", "2025-03-29", "2025-03-31", 72],
    ["due before the start", "2025-01-07", "2025-01-06", null],
    ["no due date", "2025-01-06", "", null],
  ])("%s", (_name, start, due, expected) => {
    expect(milestoneCapacityHours(start, due)).toBe(expected);
  });

  it.each<[string, unknown[], { hours: number; capacity: number | null; over: boolean }]>([
    ["more hours than the dates hold", [30, 20], { hours: 50, capacity: 48, over: true }],
    ["exactly the capacity", [24, 24], { hours: 48, capacity: 48, over: false }],
    ["hours that are not numbers count as 0", [30, "x", undefined, Number.NaN], { hours: 30, capacity: 48, over: false }],
  ])("%s", (_name, hours, expected) => {
    const tasks = hours.map((h) => ({ estimated_hours: h as number }));
    expect(milestoneCapacity({ start_date: "2025-01-06", due_date: "2025-01-07" }, tasks)).toEqual(expected);
  });

  it("is never over without dates", () => {
    expect(milestoneCapacity({ start_date: "", due_date: "" }, [{ estimated_hours: 1000 }])).toEqual({ hours: 1000, capacity: null, over: false });
  });
});
