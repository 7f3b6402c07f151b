// Runs under several time zones (see scripts/test-zones.mjs): milestones and
// tasks are placed and moved on calendar dates, whatever the machine's zone.
import { describe, expect, it } from "vitest";

import type { ProjectPreset, WizardMilestone, WizardTask } from "../../presets";
import { emptyPhase, emptyResourceRow } from "../../wizard-budget";
import { UNASSIGNED_BUCKET, WIZARD_DEFAULTS, type WizardPhase, type WizardState } from "../wizard-state";
import {
  addTask,
  buildStructure,
  defaultMilestones,
  phaseSignature,
  removeMilestone,
  structureFollowUp,
  structureProblem,
  structureRequest,
  updateTask,
  type StructureRights,
} from "./structure-plan";

const ids = () => {
  let n = 0;
  return () => `id-${++n}`;
};
const names = { kickoff: "Kickoff", development: "Development", delivery: "Delivery" };
const all: StructureRights = { canCreateMilestones: true, canCreateTasks: true };

const state = (fields: Partial<WizardState>): WizardState => ({ ...WIZARD_DEFAULTS, ...fields });
const milestone = (fields: Partial<WizardMilestone>): WizardMilestone => ({
  id: "m",
  title: "",
  start_date: "",
  due_date: "",
  description: "",
  budget: 0,
  ...fields,
});
const task = (fields: Partial<WizardTask>): WizardTask => ({
  id: "t",
  title: "",
  description: "",
  priority: "medium",
  estimated_hours: 0,
  start_date: "",
  due_date: "",
  ...fields,
});
const phase = (fields: Partial<WizardPhase>): WizardPhase => ({ ...emptyPhase(ids()), ...fields });
const spans = (milestones: readonly WizardMilestone[]) => milestones.map((m) => [m.title, m.start_date, m.due_date]);

const preset: ProjectPreset = {
  id: "p1",
  name: "Website",
  milestones: [
    {
      title: "Discovery",
      start_pct: 0,
      end_pct: 0.2,
      tasks: [{ title: "Interviews", estimated_hours: 10 }, { title: "Brief", estimated_hours: 30 }],
    },
    { title: "Build", start_pct: 0.2, end_pct: 1, tasks: [{ title: "Pages", estimated_hours: 60 }] },
  ],
};

describe("defaultMilestones", () => {
  it.each<[string, string, string, string[][]]>([
    [
      "a month",
      "2025-01-01",
      "2025-01-31",
      [
        ["Kickoff", "2025-01-01", "2025-01-04"],
        ["Development", "2025-01-05", "2025-01-16"],
        ["Delivery", "2025-01-17", "2025-01-31"],
      ],
    ],
    [
      "over the EU autumn change",
      "2025-10-20",
      "2025-11-09",
      [
        ["Kickoff", "2025-10-20", "2025-10-22"],
        ["Development", "2025-10-23", "2025-10-30"],
        ["Delivery", "2025-10-31", "2025-11-09"],
      ],
    ],
    ["two days never run a milestone backwards", "2025-01-01", "2025-01-02", [["Kickoff", "2025-01-01", "2025-01-01"], ["Delivery", "2025-01-02", "2025-01-02"]]],
    ["one day", "2025-01-01", "2025-01-01", [["Delivery", "2025-01-01", "2025-01-01"]]],
    ["no dates", "", "", [["", "", ""]]],
    ["only a start", "2025-01-01", "", [["", "", ""]]],
    ["an end before the start", "2025-01-31", "2025-01-01", [["", "", ""]]],
  ])("%s", (_name, start, end, expected) => {
    expect(spans(defaultMilestones(start, end, names, ids()))).toEqual(expected);
  });
});

describe("buildStructure", () => {
  const dates = { start_date: "2025-01-01", end_date: "2025-01-31" };

  it("takes a phased budget's named phases as milestones, with their costs", () => {
    const phases = [
      phase({ name: "Design", start_date: "2025-01-01", end_date: "2025-01-10", budget_type: "fixed", fixed_cost: 900 }),
      phase({ name: "  " }),
      phase({ name: "Build", start_date: "2025-01-11", end_date: "2025-01-31", resources: [{ ...emptyResourceRow(ids()), rate: 50, hours: 10 }] }),
    ];
    const built = buildStructure(state({ ...dates, budget_type: "phased", phases }), all, names, ids());
    expect(built.milestones.map((m) => [m.title, m.start_date, m.due_date, m.budget])).toEqual([
      ["Design", "2025-01-01", "2025-01-10", 900],
      ["Build", "2025-01-11", "2025-01-31", 500],
    ]);
    expect(built.structureTasks).toEqual({});
    expect(built).toMatchObject({
      structurePopulated: true,
      structureWindow: { start: "2025-01-01", end: "2025-01-31" },
      structurePhaseSig: "Design|2025-01-01|2025-01-10~Build|2025-01-11|2025-01-31",
    });
  });

  it("puts a preset's tasks of a phased budget under no milestone, in order", () => {
    const built = buildStructure(state({ ...dates, budget_type: "phased", phases: [phase({ name: "Only" })], preset }), all, names, ids());
    expect(Object.keys(built.structureTasks)).toEqual([UNASSIGNED_BUCKET]);
    expect(built.structureTasks[UNASSIGNED_BUCKET]?.map((t) => t.title)).toEqual(["Interviews", "Brief", "Pages"]);
  });

  it("builds no milestones for a user who may not, keeping a preset's tasks", () => {
    const rights = { canCreateMilestones: false, canCreateTasks: true };
    const withPreset = buildStructure(state({ ...dates, budget_type: "simple", preset }), rights, names, ids());
    expect(withPreset.milestones).toEqual([]);
    expect(withPreset.structureTasks[UNASSIGNED_BUCKET]?.map((t) => [t.title, t.start_date, t.due_date])).toEqual([
      ["Interviews", "2025-01-01", "2025-01-02"],
      ["Brief", "2025-01-02", "2025-01-07"],
      ["Pages", "2025-01-07", "2025-01-31"],
    ]);
    expect(buildStructure(state({ ...dates }), rights, names, ids()).structureTasks).toEqual({});
  });

  it("places a preset on the project's dates", () => {
    const built = buildStructure(state({ ...dates, preset }), all, names, ids());
    expect(spans(built.milestones)).toEqual([
      ["Discovery", "2025-01-01", "2025-01-07"],
      ["Build", "2025-01-07", "2025-01-31"],
    ]);
    expect(built.milestones.map((m) => built.structureTasks[m.id]?.length)).toEqual([2, 1]);
  });

  it("falls back to the default milestones for a preset without milestones", () => {
    const built = buildStructure(state({ ...dates, preset: { id: "e", name: "Empty", milestones: [] } }), all, names, ids());
    expect(built.milestones.map((m) => m.title)).toEqual(["Kickoff", "Development", "Delivery"]);
  });
});

describe("structureFollowUp", () => {
  const built = (fields: Partial<WizardState>) =>
    state({
      start_date: "2025-01-01",
      end_date: "2025-01-31",
      milestones: [milestone({ id: "m1", start_date: "2025-01-01", due_date: "2025-01-16" })],
      structureTasks: { m1: [task({ id: "t1", start_date: "2025-01-16", due_date: "2025-01-31" })], [UNASSIGNED_BUCKET]: [task({ id: "t2" })] },
      structurePopulated: true,
      structureWindow: { start: "2025-01-01", end: "2025-01-31" },
      ...fields,
    });

  it("stretches every date over a longer window, in proportion", () => {
    const patch = structureFollowUp(built({ end_date: "2025-03-02" }));
    expect(patch?.structureWindow).toEqual({ start: "2025-01-01", end: "2025-03-02" });
    expect(patch?.milestones?.map((m) => [m.start_date, m.due_date])).toEqual([["2025-01-01", "2025-01-31"]]);
    expect(patch?.structureTasks?.m1?.map((t) => [t.start_date, t.due_date])).toEqual([["2025-01-31", "2025-03-02"]]);
    expect(patch?.structureTasks?.[UNASSIGNED_BUCKET]?.map((t) => [t.start_date, t.due_date])).toEqual([["", ""]]);
  });

  it("keeps the dates but takes the window when the new one is incomplete", () => {
    const patch = structureFollowUp(built({ end_date: "" }));
    expect(patch?.structureWindow).toEqual({ start: "2025-01-01", end: "" });
    expect(patch?.milestones?.map((m) => [m.start_date, m.due_date])).toEqual([["2025-01-01", "2025-01-16"]]);
  });

  it("marks a phased structure for rebuilding when the phases change, once", () => {
    const phases = [phase({ name: "Design", start_date: "2025-01-01", end_date: "2025-01-10" })];
    const before = built({ budget_type: "phased", phases, structurePhaseSig: "Draft|2025-01-01|2025-01-10" });
    const patch = structureFollowUp(before);
    expect(patch).toEqual({ structurePopulated: false, structurePhaseSig: "Design|2025-01-01|2025-01-10" });
    expect(structureFollowUp({ ...before, ...patch })).toBeNull();
  });

  it.each<[string, Partial<WizardState>]>([
    ["nothing changed", {}],
    ["no structure yet", { structurePopulated: false, end_date: "2025-03-02" }],
    ["the phases of another budget type", { budget_type: "resource", phases: [phase({ name: "X" })], structurePhaseSig: "" }],
  ])("has nothing to do with %s", (_name, fields) => {
    expect(structureFollowUp(built(fields))).toBeNull();
  });
});

describe("phaseSignature", () => {
  it("names each named phase by its trimmed name and dates", () => {
    const phases = [phase({ name: " A ", start_date: "2025-01-01" }), phase({ name: "" }), phase({ name: "B", end_date: "2025-02-01" })];
    expect(phaseSignature(phases)).toBe("A|2025-01-01|~B||2025-02-01");
  });
});

describe("structureProblem", () => {
  const twoDays = milestone({ id: "m1", title: " Launch ", start_date: "2025-01-06", due_date: "2025-01-07" });
  it.each<[string, Partial<WizardState>, StructureRights, ReturnType<typeof structureProblem>]>([
    ["a client project without a titled milestone", { project_type: "client", milestones: [milestone({ title: " " })] }, all, { kind: "milestonesRequired" }],
    ["an internal project without milestones", { project_type: "internal", milestones: [] }, all, null],
    ["a client project for a user who may not build milestones", { project_type: "client", milestones: [] }, { canCreateMilestones: false, canCreateTasks: true }, null],
    [
      "tasks beyond what the dates hold, titled or not",
      { project_type: "client", milestones: [twoDays], structureTasks: { m1: [task({ title: "A", estimated_hours: 30 }), task({ estimated_hours: 20 })] } },
      all,
      { kind: "overCapacity", milestone: twoDays, hours: 50, capacity: 48 },
    ],
    ["tasks that fit exactly", { project_type: "client", milestones: [twoDays], structureTasks: { m1: [task({ estimated_hours: 48 })] } }, all, null],
    [
      "too many hours for a user who may not build tasks",
      { project_type: "client", milestones: [twoDays], structureTasks: { m1: [task({ estimated_hours: 50 })] } },
      { canCreateMilestones: true, canCreateTasks: false },
      null,
    ],
    ["a milestone without dates", { project_type: "internal", milestones: [milestone({ id: "m1" })], structureTasks: { m1: [task({ estimated_hours: 999 })] } }, all, null],
  ])("%s", (_name, fields, rights, problem) => {
    expect(structureProblem(state(fields), rights)).toEqual(problem);
  });
});

describe("structureRequest", () => {
  const structure = state({
    milestones: [
      milestone({ id: "m1", title: " Design ", description: "Look and feel", start_date: "2025-01-01", due_date: "2025-01-10", budget: 900 }),
      milestone({ id: "m2", title: "" }),
      milestone({ id: "m3", title: "Build" }),
    ],
    structureTasks: {
      m1: [task({ title: "" }), task({ title: " Mockups ", description: "  ", estimated_hours: 6, start_date: "2025-01-02" }), task({ title: "Review", priority: "high" })],
      m2: [task({ title: "Orphan" })],
      [UNASSIGNED_BUCKET]: [task({ title: "Loose", due_date: "2025-01-20" }), task({ title: " " })],
      m3: [task({ title: "Pages", estimated_hours: 20 })],
    },
  });

  it("sends titled milestones with their titled tasks, and the rest without a milestone", () => {
    expect(structureRequest(structure, all)).toEqual({
      milestones: [
        {
          title: "Design",
          description: "Look and feel",
          start_date: "2025-01-01",
          due_date: "2025-01-10",
          budget: 900,
          order: 1,
          tasks: [
            { title: "Mockups", priority: "medium", estimated_hours: 6, start_date: "2025-01-02", order: 1 },
            { title: "Review", priority: "high", order: 2 },
          ],
        },
        { title: "Build", order: 2, tasks: [{ title: "Pages", priority: "medium", estimated_hours: 20, order: 1 }] },
      ],
      unassigned_tasks: [
        { title: "Orphan", priority: "medium", order: 1 },
        { title: "Loose", priority: "medium", due_date: "2025-01-20", order: 2 },
      ],
    });
  });

  it("sends every titled task without a milestone for a user who may not build milestones", () => {
    const request = structureRequest(structure, { canCreateMilestones: false, canCreateTasks: true });
    expect(request.milestones).toEqual([]);
    expect(request.unassigned_tasks.map((t) => [t.title, t.order])).toEqual([
      ["Mockups", 1],
      ["Review", 2],
      ["Orphan", 3],
      ["Loose", 4],
      ["Pages", 5],
    ]);
  });

  it("sends milestones without tasks for a user who may not build tasks", () => {
    const request = structureRequest(structure, { canCreateMilestones: true, canCreateTasks: false });
    expect(request.milestones.map((m) => ("tasks" in m ? "tasks" : m.title))).toEqual(["Design", "Build"]);
    expect(request.unassigned_tasks).toEqual([]);
  });

  it("drops a removed milestone's tasks rather than sending them loose", () => {
    const after = { ...structure, ...removeMilestone(structure, "m1") };
    expect(structureRequest(after, all).unassigned_tasks.map((t) => t.title)).toEqual(["Orphan", "Loose"]);
  });
});

describe("task edits", () => {
  it("adds a medium task without dates and reads hours from what was typed", () => {
    let tasks = addTask({}, "m1", ids());
    expect(tasks.m1).toEqual([task({ id: "id-1" })]);
    tasks = updateTask(tasks, "m1", "id-1", "estimated_hours", "2.5");
    tasks = updateTask(tasks, "m1", "id-1", "title", "Copy");
    expect(tasks.m1?.[0]).toMatchObject({ title: "Copy", estimated_hours: 2.5 });
    expect(updateTask(tasks, "m1", "id-1", "estimated_hours", "-3").m1?.[0]?.estimated_hours).toBe(0);
  });
});
