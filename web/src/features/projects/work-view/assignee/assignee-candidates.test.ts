import { describe, expect, it } from "vitest";

import {
  generalCandidates,
  phaseCandidates,
  phaseOfItem,
  pickerModeOf,
  resourceCandidates,
  seatBudget,
  seatLoadTexts,
  type PickerBudget,
  type PickerPeople,
  type RoleGroup,
  type WorkLoad,
} from "./assignee-candidates";

const TEXTS = { unassignedRole: "Unassigned Role", unknownDepartment: "Unknown Department" };

const PEOPLE: PickerPeople = {
  employees: [
    { id: "ana", name: "Ana Petrova", email: "ana@corp.test", department_id: "eng", team_id: "web", role_id: "r-dev", job_title: "Engineer" },
    { _id: "ivan", name: "Ivan Kolev", email: "ivan@corp.test", department_id: "eng", position: "Tester" },
    { id: "mira", name: "Mira System", email: "mira@corp.test", department_id: "sys" },
    { id: "petar", name: "Petar Dimov", email: "petar@corp.test" },
    { id: "lea", name: "Lea Gone", email: "lea@corp.test", department_id: "dx" },
    { id: "bob", name: "Bob Field", email: "bob@corp.test", department_id: "sales", team_id: "field" },
    { id: "zoe", name: "Zoe Adams", email: "zoe@corp.test", department_id: "eng", team_id: "api" },
  ],
  departments: [
    { id: "eng", name: "Engineering" },
    { id: "sys", name: "Dismissed", is_system: true },
    { id: "sales", name: "Sales" },
  ],
  teams: [
    { id: "web", name: "Web" },
    { id: "api", name: "API" },
    { id: "field", name: "Field" },
  ],
  roles: [{ id: "r-dev", name: "Developer" }],
};

const summary = (groups: RoleGroup[]) =>
  groups.map((g) => [g.label, g.budgetHours, g.rows.map((r) => [r.name, r.role ?? null, r.load ? [r.load.used, r.load.seat, r.load.over] : null])]);

describe("pickerModeOf", () => {
  const phases = [
    { phase_name: "Design", budget_type: "resource", resources: [{ role: "Dev", hours: 40, quantity: 2 }] },
    { phase_name: "Build", resources: [{ role: "Dev", hours: 10 }] },
    { phase_name: "Launch", budget_type: "fixed", resources: [{ role: "Dev", hours: 10 }] },
    { phase_name: "Empty" },
  ];
  const phased: PickerBudget = { resourceBased: false, phased: true, byResource: [], byPhase: phases };
  const resource: PickerBudget = { resourceBased: true, phased: false, byResource: [], byPhase: phases };
  const plain: PickerBudget = { resourceBased: false, phased: false, byResource: [], byPhase: [] };
  it.each([
    ["a phase budgeted by resource", phased, "Design", "phase"],
    ["a phase without a budget type but with resources", phased, "Build", "phase"],
    ["a fixed phase falls back to general", phased, "Launch", "general"],
    ["a phase without resources falls back to general", phased, "Empty", "general"],
    ["a milestone with no phase of its name falls back to general", phased, undefined, "general"],
    ["a phase name no entry carries falls back to general", phased, "Other", "general"],
    ["a resource-based project", resource, "Design", "resource"],
    ["any other project", plain, undefined, "general"],
  ])("%s", (_name, budget, phase, kind) => {
    expect(pickerModeOf(budget, phase).kind).toBe(kind);
  });
});

describe("phaseOfItem", () => {
  const tasks = [{ id: "t1", milestone_id: "m1" }, { id: "t2" }];
  const subtasks = [{ id: "s1", task_id: "t1" }, { id: "s2", task_id: "t2" }];
  const phases = new Map([["m1", "Design"]]);
  it.each([
    ["a task takes its milestone's phase", "task", "t1", "Design"],
    ["a subtask takes its task's milestone's phase", "subtask", "s1", "Design"],
    ["a task without milestone has none", "task", "t2", undefined],
    ["a subtask of such a task has none", "subtask", "s2", undefined],
  ] as const)("%s", (_name, kind, id, phase) => {
    expect(phaseOfItem({ kind, id }, tasks, subtasks, phases)).toBe(phase);
  });
});

describe("seat budget and load", () => {
  it.each([
    ["estimate divided by quantity", [{ role: "Dev", estimated_hours: 120, quantity: 3 }], 40],
    ["a missing quantity counts as 1", [{ role: "Dev", estimated_hours: 50 }], 50],
    ["a quantity below 1 counts as 1", [{ role: "Dev", estimated_hours: 50, quantity: 0 }], 50],
    ["no estimate gives 0", [{ role: "Dev", quantity: 2 }], 0],
    ["no line for the role gives 0", [{ role: "QA", estimated_hours: 50 }], 0],
  ])("resource mode: %s", (_name, lines, seat) => {
    expect(seatBudget({ kind: "resource" }, "Dev", lines)).toBe(seat);
  });

  it("phase mode takes the hours of the phase's entry for the role", () => {
    const mode = { kind: "phase" as const, phaseName: "Design", phase: { resources: [{ role: "Dev", hours: 30, quantity: 4 }] } };
    expect(seatBudget(mode, "Dev", [{ role: "Dev", estimated_hours: 999 }])).toBe(30);
    expect(seatBudget(mode, "QA", [])).toBe(0);
  });

  it("writes the over-allocation with one decimal and the seat whole", () => {
    expect(seatLoadTexts({ used: 45, seat: 40, over: true })).toEqual({ used: "45.0", over: "5.0", seat: "40" });
  });
});

describe("resource mode", () => {
  const byResource = [
    { role: "Dev", estimated_hours: 120, quantity: 3 },
    { role: "QA", estimated_hours: 20, quantity: 1 },
  ];
  const assignments = [
    { employee_id: "ana", role_name: "QA" },
    { employee_id: "ana", role_name: "Dev" },
    { employee_id: "ivan", role_name: "" },
    { employee_id: "mira", role_name: "Dev" },
    { employee_id: "ghost", role_name: "Dev" },
  ];
  const work: WorkLoad = {
    tasks: [
      { id: "t1", resource_role: "Dev", assignee_id: "ana", estimated_hours: 45 },
      { id: "t2", resource_role: "QA", assignee_id: "ana", estimated_hours: 8 },
      { id: "t9", resource_role: "Dev", assignee_id: "ana", estimated_hours: 500 },
    ],
    subtasks: [],
    excludedId: "t9",
  };

  it("lists a person in each of their roles with that role's load, sorted by role name", () => {
    expect(summary(resourceCandidates(assignments, byResource, PEOPLE, work, "", TEXTS))).toEqual([
      ["Dev", 0, [["Ana Petrova", "Dev", [45, 40, true]]]],
      ["QA", 0, [["Ana Petrova", "QA", [8, 20, false]]]],
      ["Unassigned Role", 0, [["Ivan Kolev", null, null]]],
    ]);
  });

  it.each([
    ["by job title, falling back to position", "tester", ["Unassigned Role"]],
    ["by role name", "qa", ["QA"]],
    ["by e-mail, in lower case", "ANA@", ["Dev", "QA"]],
    ["by the fallback role label", "unassigned", ["Unassigned Role"]],
    ["nothing", "nobody", []],
  ])("searches %s and drops emptied groups", (_name, search, labels) => {
    expect(resourceCandidates(assignments, byResource, PEOPLE, work, search, TEXTS).map((g) => g.label)).toEqual(labels);
  });
});

describe("phase mode", () => {
  const mode = {
    kind: "phase" as const,
    phaseName: "Design",
    phase: { phase_name: "Design", resources: [{ role: "Dev", hours: 10, quantity: 1.5 }, { role: "Lead", hours: 0, quantity: 1 }] },
  };
  const assignments = [
    { employee_id: "zoe", role_name: "Dev", phase_name: "Design" },
    { employee_id: "ana", role_name: "Dev", phase_name: "Design" },
    { employee_id: "ana", role_name: "Dev", phase_name: "Design" },
    { employee_id: "ivan", role_name: "Lead", phase_name: "Design" },
    { employee_id: "bob", role_name: "Dev", phase_name: "Build" },
    { employee_id: "mira", role_name: "Dev", phase_name: "Design" },
  ];
  const work: WorkLoad = { tasks: [{ id: "t1", resource_role: "Dev", assignee_id: "zoe", estimated_hours: 4 }], subtasks: [], excludedId: "x" };

  it("offers that phase's team once per assignment, with the role's budget and seat load", () => {
    expect(summary(phaseCandidates(mode, assignments, PEOPLE, work, "", TEXTS))).toEqual([
      [
        "Dev",
        15,
        [
          ["Zoe Adams", "Dev", [4, 10, false]],
          ["Ana Petrova", "Dev", [0, 10, false]],
          ["Ana Petrova", "Dev", [0, 10, false]],
        ],
      ],
      ["Lead", 0, [["Ivan Kolev", "Lead", null]]],
    ]);
  });

  it("matches the role name but not the job title", () => {
    expect(phaseCandidates(mode, assignments, PEOPLE, work, "lead", TEXTS).map((g) => g.label)).toEqual(["Lead"]);
    expect(phaseCandidates(mode, assignments, PEOPLE, work, "tester", TEXTS)).toEqual([]);
  });
});

describe("general mode", () => {
  const names = (rows: { name: string }[]) => rows.map((r) => r.name);
  const shape = (search: string, assignments = [{ employee_id: "zoe" }, { employee_id: "ana" }, { employee_id: "zoe" }, { employee_id: "mira" }]) => {
    const sections = generalCandidates(assignments, PEOPLE, search, TEXTS);
    return {
      team: names(sections.team),
      departments: sections.departments.map((d) => [d.name, d.count, d.teams.map((t) => [t.name, names(t.rows)])]),
      noDepartment: names(sections.noDepartment),
    };
  };

  it("lists the project team once each in assignment order, then the others by department and team", () => {
    expect(shape("")).toEqual({
      team: ["Zoe Adams", "Ana Petrova"],
      departments: [
        ["Engineering", 1, [["", ["Ivan Kolev"]]]],
        ["Sales", 1, [["Field", ["Bob Field"]]]],
        ["Unknown Department", 1, [["", ["Lea Gone"]]]],
      ],
      noDepartment: ["Petar Dimov"],
    });
  });

  it("never lists a team member under a department, even when the search hides them from the team", () => {
    expect(shape("engineer")).toEqual({ team: ["Ana Petrova"], departments: [], noDepartment: [] });
    expect(shape("zoe")).toEqual({ team: ["Zoe Adams"], departments: [], noDepartment: [] });
    expect(shape("ana@")).toEqual({ team: ["Ana Petrova"], departments: [], noDepartment: [] });
  });

  it("sorts teams within a department by name", () => {
    expect(shape("", []).departments[0]).toEqual(["Engineering", 3, [["", ["Ivan Kolev"]], ["API", ["Zoe Adams"]], ["Web", ["Ana Petrova"]]]]);
  });

  it("never offers someone from a system department", () => {
    const all = generalCandidates([], PEOPLE, "mira", TEXTS);
    expect(all).toEqual({ team: [], departments: [], noDepartment: [] });
  });

  it("describes each person by role, department and team", () => {
    const ana = generalCandidates([{ employee_id: "ana" }], PEOPLE, "", TEXTS).team[0];
    expect(ana).toMatchObject({ employeeId: "ana", email: "ana@corp.test", roleName: "Developer", department: "Engineering", team: "Web" });
    expect(ana?.role).toBeUndefined();
    expect(ana?.load).toBeUndefined();
  });
});
