import { describe, expect, it } from "vitest";

import {
  buildPhaseTeams,
  buildRoleCoverage,
  offBudgetListText,
  offBudgetRoles,
  phaseOptionsOf,
  phaseRoleHours,
  progressOf,
  roleChoicesOf,
  roleSuggestionsOf,
} from "./capacity-model";
import type { ProjectMember } from "./team-model";

const member = (id: string, fields: Partial<ProjectMember> = {}): ProjectMember => ({
  employee_id: id,
  name: id,
  initials: "",
  role: "—",
  isLead: false,
  hoursLogged: 0,
  tasksOwned: 0,
  subtasksContributed: 0,
  hoursByRole: {},
  hoursByPhaseId: {},
  ...fields,
});

describe("progressOf", () => {
  it.each([
    { actual: 0, estimated: 0, percent: 0, tone: "primary" },
    { actual: 3, estimated: 0, percent: 100, tone: "amber" },
    { actual: 0, estimated: 10, percent: 0, tone: "slate" },
    { actual: 5, estimated: 10, percent: 50, tone: "primary" },
    { actual: 8, estimated: 10, percent: 80, tone: "amber" },
    { actual: 10, estimated: 10, percent: 100, tone: "amber" },
    { actual: 12, estimated: 10, percent: 120, tone: "terracotta" },
  ])("$actual of $estimated", ({ actual, estimated, percent, tone }) => {
    expect(progressOf(actual, estimated)).toMatchObject({ percent, tone });
  });
});

describe("buildRoleCoverage", () => {
  it("merges roles of one name, counts assigned members without hours as filled seats", () => {
    const roles = [
      { role: "Developer", quantity: 2, rate: 50, estimated_hours: 80 },
      { role: " ", quantity: 4, rate: 10, estimated_hours: 10 },
      { role: "Developer ", quantity: 1, rate: 60, estimated_hours: 40 },
    ];
    const members = [member("a", { role: "Developer" }), member("b", { hoursByRole: { Developer: 7 } }), member("c", { hoursByRole: { Design: 2 } })];
    expect(buildRoleCoverage(roles, members)).toEqual([
      {
        role: "Developer",
        estimatedHours: 120,
        actualHours: 7,
        plannedSeats: 3,
        filledSeats: 2,
        rate: 60,
        contributors: [
          { employee_id: "b", name: "b", hours: 7, isAssigned: false },
          { employee_id: "a", name: "a", hours: 0, isAssigned: true },
        ],
      },
    ]);
  });

  it("names the roles carrying hours outside the budget, each person once", () => {
    const roles = [{ role: "Dev", quantity: 1, rate: 0, estimated_hours: 0 }];
    const members = [
      member("Ana", { hoursByRole: { Design: 2, Dev: 1 } }),
      member("Bo", { hoursByRole: { Design: 1.5, " Ops": 1 } }),
      member("Cy", { hoursByRole: { Design: 1 } }),
    ];
    const extras = offBudgetRoles(roles, members);
    expect(extras).toEqual([
      { role: "Design", hours: 4.5, people: ["Ana", "Bo", "Cy"] },
      { role: "Ops", hours: 1, people: ["Bo"] },
    ]);
    expect(offBudgetListText(extras, (h) => `${h}h`)).toBe("Design (4.5h, Ana, Bo, +1), Ops (1h, Bo)");
  });
});

describe("phases", () => {
  const phases = [
    { id: "ph1", phase_name: "Build", budget_type: "resource", resources: [{ role: "Design", hours: 10, quantity: 1 }, { role_name: "Build", hours: 5, quantity: 2 }, { role: "Design", hours: 1 }] },
    { id: "ph2", phase_name: "Launch" },
  ];

  it("splits a member's phase hours over the phase's roles, else into —", () => {
    const members = [
      member("a", { role: "Design", phaseId: "ph1", hoursByRole: { Design: 2, Build: 4, Other: 9 }, hoursByPhaseId: { ph1: 6 } }),
      member("b", { phaseName: "Build", hoursByRole: { Other: 1 }, hoursByPhaseId: { ph1: 6 } }),
      member("c", { hoursByPhaseId: { ph1: 1, ph2: 3 } }),
    ];
    const [build, launch] = buildPhaseTeams(phases, members);
    expect(build).toMatchObject({ budget_type: "resource", estimatedHours: 21, actualHours: 13 });
    expect(build!.assignedMembers.map((m) => m.employee_id)).toEqual(["a", "b"]);
    expect(phaseRoleHours(build!)).toEqual({ Design: 2, Build: 4, "—": 6 });
    expect(launch).toMatchObject({ name: "Launch", budget_type: "fixed", estimatedHours: 0, actualHours: 3 });
    expect(progressOf(launch!.actualHours, launch!.estimatedHours).tone).toBe("amber");
    expect(phaseOptionsOf([build!, launch!])).toEqual([
      { id: "ph1", name: "Build", roles: [{ name: "Design", filled: 1, total: 1 }, { name: "Build", filled: 0, total: 2 }] },
      { id: "ph2", name: "Launch", roles: [] },
    ]);
  });
});

describe("member dialog role choices", () => {
  it("counts filled seats of a resource budget and keeps the edited member's role selectable", () => {
    const roles = [{ role: "Dev", quantity: 2, rate: 0, estimated_hours: 0 }, { role: "QA", quantity: 1, rate: 0, estimated_hours: 0 }];
    const suggestions = roleSuggestionsOf("resource", roles, [], [{ role_name: "Dev" }, { role_name: "Dev" }]);
    expect(roleChoicesOf(suggestions, undefined, "seats")).toEqual([
      { value: "Dev", label: "Dev", hint: "2 / 2 seats", disabled: true },
      { value: "QA", label: "QA", hint: "0 / 1 seats", disabled: false },
    ]);
    expect(roleChoicesOf(suggestions, "Dev", "seats")[0]!.disabled).toBe(false);
  });

  it("suggests the distinct budget and phase roles, sorted, without seats, for other budgets", () => {
    const phases = buildPhaseTeams([{ id: "p", budget_type: "resource", resources: [{ role: "QA" }, { role: "Arch" }] }], []);
    expect(roleSuggestionsOf("detailed", [{ role: "QA", quantity: 3, rate: 0, estimated_hours: 0 }], phases, [])).toEqual([
      { name: "Arch", filled: 0, total: 0 },
      { name: "QA", filled: 0, total: 0 },
    ]);
  });
});
