import { describe, expect, it } from "vitest";

import type { ProjectPreset } from "../../../api/records/work";
import { applyBody, mayContinue, openingWindow, overCapacityCount, presetCategories, windowAfterChoosing, type ReviewRows, type TemplateProject } from "./apply-template";

const PRESET: ProjectPreset = { _id: "pre-web", name: "Website", category: "software", nominal_duration_days: 14, milestones: [] };

const project = (change: Partial<TemplateProject>): TemplateProject => ({ projectId: "p1", canSetWindow: true, ...change });
const DATED = project({ projectStartDate: "2025-01-01", projectEndDate: "2025-01-31" });
const UNDATED = project({});
const UNDATED_READ_ONLY = project({ canSetWindow: false });
const START_ONLY = project({ projectStartDate: "2025-03-03" });

describe("the date window", () => {
  it.each<[string, TemplateProject, { start: string; end: string }]>([
    ["a dated project keeps its dates", DATED, { start: "2025-01-01", end: "2025-01-31" }],
    ["an undated project starts today for one who may set it", UNDATED, { start: "2026-12-16", end: "" }],
    ["an undated project stays empty for one who may not", UNDATED_READ_ONLY, { start: "", end: "" }],
    ["a project with a start keeps it", START_ONLY, { start: "2025-03-03", end: "" }],
  ])("%s", (_case, p, window) => {
    expect(openingWindow(p, "2026-12-16")).toEqual(window);
  });

  it.each<[string, TemplateProject, { start: string; end: string }, { start: string; end: string }]>([
    ["a 14-day preset ends 13 days after the start", UNDATED, { start: "2026-12-16", end: "" }, { start: "2026-12-16", end: "2026-12-29" }],
    ["a project's own end is never replaced", project({ projectEndDate: "2027-01-31" }), { start: "2026-12-16", end: "2027-01-31" }, { start: "2026-12-16", end: "2027-01-31" }],
    ["nothing moves for one who may not set dates", UNDATED_READ_ONLY, { start: "", end: "" }, { start: "", end: "" }],
    ["a dated project keeps its window", DATED, { start: "2025-01-01", end: "2025-01-31" }, { start: "2025-01-01", end: "2025-01-31" }],
  ])("choosing a preset: %s", (_case, p, before, after) => {
    expect(windowAfterChoosing(p, before, PRESET)).toEqual(after);
  });

  it("keeps the end when the preset has no usual length", () => {
    expect(windowAfterChoosing(UNDATED, { start: "2026-12-16", end: "2027-02-01" }, { ...PRESET, nominal_duration_days: undefined })).toEqual({
      start: "2026-12-16",
      end: "2027-02-01",
    });
  });

  it.each<[string, TemplateProject, { start: string; end: string }, ProjectPreset | null, boolean]>([
    ["no preset chosen", DATED, { start: "2025-01-01", end: "2025-01-31" }, null, false],
    ["a dated project", DATED, { start: "2025-01-01", end: "2025-01-31" }, PRESET, true],
    ["an undated project still without an end", UNDATED, { start: "2026-12-16", end: "" }, PRESET, false],
    ["an undated project with both dates set", UNDATED, { start: "2026-12-16", end: "2026-12-29" }, PRESET, true],
    ["one who may not set dates", UNDATED_READ_ONLY, { start: "", end: "" }, PRESET, true],
  ])("may continue with %s: %s", (_case, p, window, chosen, allowed) => {
    expect(mayContinue(p, window, chosen)).toBe(allowed);
  });
});

describe("preset categories", () => {
  it.each<[string, Array<string | undefined>, string[]]>([
    ["several, in the order of first appearance", ["design", "software", "design", undefined, "rituals"], ["design", "software", "rituals"]],
    ["one only offers no chips", ["software", "software", undefined], []],
    ["none", [undefined], []],
  ])("%s", (_case, categories, expected) => {
    expect(presetCategories(categories.map((category, i) => ({ _id: `p${i}`, category })))).toEqual(expected);
  });
});

const ROWS: ReviewRows = {
  milestones: [
    { id: "apply-1", title: "Discovery", start_date: "2025-01-01", due_date: "2025-01-02", description: "" },
    { id: "apply-2", title: "Build", start_date: "", due_date: "", description: "The main work" },
  ],
  tasksByMilestone: {
    "apply-1": [
      { id: "apply-3", title: "Interviews", description: "", priority: "high", estimated_hours: 50, start_date: "2025-01-01", due_date: "2025-01-02" },
      { id: "apply-4", title: "Notes", description: "Share them", priority: "medium", estimated_hours: 0, start_date: "", due_date: "" },
    ],
    "apply-2": [],
  },
};

describe("the apply request", () => {
  const milestones = [
    {
      title: "Discovery",
      start_date: "2025-01-01",
      due_date: "2025-01-02",
      tasks: [
        { title: "Interviews", priority: "high", estimated_hours: 50, start_date: "2025-01-01", due_date: "2025-01-02" },
        { title: "Notes", description: "Share them", priority: "medium" },
      ],
    },
    { title: "Build", description: "The main work" },
  ];

  it.each<[string, TemplateProject, { start: string; end: string }, Record<string, string>]>([
    ["a dated project sends no dates", DATED, { start: "2025-01-01", end: "2025-01-31" }, {}],
    ["an undated project sends both", UNDATED, { start: "2026-12-16", end: "2026-12-29" }, { start_date: "2026-12-16", end_date: "2026-12-29" }],
    ["one who may not set dates sends none", UNDATED_READ_ONLY, { start: "2026-12-16", end: "2026-12-29" }, {}],
    ["a project with a start sends the end alone", START_ONLY, { start: "2025-03-03", end: "2025-03-16" }, { end_date: "2025-03-16" }],
  ])("%s", (_case, p, window, dates) => {
    expect(applyBody(p, PRESET, window, ROWS)).toEqual({ project_id: "p1", preset_id: "pre-web", preset_name: "Website", ...dates, milestones });
  });

  it("counts the milestones whose tasks hold more hours than their dates", () => {
    // Two days hold 48 hours; 50 are planned in the first milestone.
    expect(overCapacityCount(ROWS)).toBe(1);
  });
});
