import { describe, expect, it } from "vitest";

import type { WizardData } from "../../stores/onboarding/onboarding-store";
import { canSkip, clampStep, createdCount, stepAction, wizardSteps, wizardVariant, type WorkspaceFacts } from "./wizard-steps";

const OWNER = [
  "welcome", "company-profile", "timezone", "department", "team", "role", "shift-template", "invite-members", "client",
  "project", "payroll", "two-factor", "terms-acceptance", "monitoring-disclosure", "completion",
];
const MANAGER = ["welcome", "profile", "timezone", "two-factor", "team-overview", "features-overview", "monitoring-disclosure", "ready"];
const MEMBER = ["welcome", "profile", "timezone", "two-factor", "quick-tour", "monitoring-disclosure", "ready"];

describe("the wizard per access level", () => {
  it.each<[unknown, string[]]>([
    [1, OWNER],
    ["1", OWNER],
    [2, MANAGER],
    [3, MANAGER],
    [4, MEMBER],
    [5, MEMBER],
    [0, MEMBER],
    [-1, MEMBER],
    [undefined, MEMBER],
    ["boss", MEMBER],
    [Number.NaN, MEMBER],
  ])("level %s", (level, ids) => {
    expect(wizardSteps(wizardVariant(level)).map((s) => s.id)).toEqual(ids);
  });

  it.each([
    ["owner", ["company-profile", "timezone", "department", "terms-acceptance", "monitoring-disclosure"]],
    ["manager", ["profile", "timezone", "monitoring-disclosure"]],
    ["member", ["profile", "timezone", "monitoring-disclosure"]],
  ] as const)("the required steps of the %s", (variant, required) => {
    expect(wizardSteps(variant).filter((s) => s.required).map((s) => s.id)).toEqual(required);
  });

  it.each([
    ["owner", "welcome", "steps.welcome.title", "steps.welcome.ownerDescription"],
    ["member", "welcome", "steps.welcome.title", "steps.welcome.memberDescription"],
    ["owner", "monitoring-disclosure", "steps.monitoringDisclosure.title", "steps.monitoringDisclosure.ownerDescription"],
    ["manager", "monitoring-disclosure", "steps.monitoringDisclosure.title", "steps.monitoringDisclosure.workerDescription"],
    ["manager", "ready", "steps.ready.title.manager", "steps.ready.description.manager"],
    ["member", "ready", "steps.ready.title.member", "steps.ready.description.member"],
    ["owner", "shift-template", "steps.shiftTemplate.title", "steps.shiftTemplate.description"],
  ] as const)("%s %s reads its texts", (variant, id, title, description) => {
    expect(wizardSteps(variant).find((s) => s.id === id)).toMatchObject({ title, description });
  });
});

describe("the primary button of each step", () => {
  it.each([
    ["owner", "welcome", { label: "actions.getStarted", kind: "next" }],
    ["owner", "company-profile", { label: "actions.saveContinue", kind: "submit", formId: "company-profile-form" }],
    ["owner", "shift-template", { label: "actions.createTemplate", kind: "submit", formId: "shift-template-form" }],
    ["owner", "terms-acceptance", { label: "actions.acceptContinue", kind: "submit", formId: "terms-acceptance-form" }],
    ["member", "quick-tour", { label: "actions.continue", kind: "next" }],
    ["owner", "completion", { label: "actions.goToDashboard", kind: "complete" }],
    ["manager", "ready", { label: "actions.goToDashboard", kind: "complete" }],
    ["member", "ready", { label: "actions.startWorking", kind: "complete" }],
  ] as const)("%s %s", (variant, id, action) => {
    expect(stepAction(id, variant)).toEqual(action);
  });
});

const EMPTY: WorkspaceFacts = { hasCompanySettings: true, departments: [], teams: [] };
const FILLED: WorkspaceFacts = {
  hasCompanySettings: true,
  departments: [{ system_type: "unassigned" }, {}],
  teams: [{ name: "Unassigned" }, { name: "Core" }],
};

describe("skipping a step", () => {
  const owner = wizardSteps("owner");
  const at = (id: string) => owner.findIndex((s) => s.id === id);

  it.each<[string, WizardData, WorkspaceFacts, boolean]>([
    ["welcome", {}, FILLED, false],
    ["company-profile", {}, FILLED, false],
    ["timezone", {}, FILLED, false],
    ["department", {}, EMPTY, false],
    ["department", {}, FILLED, true],
    ["department", { createdDepartmentId: "d1" }, EMPTY, true],
    ["team", {}, EMPTY, true],
    ["team", { createdTeamId: "t1" }, EMPTY, false],
    ["role", { createdRoles: [{ id: "r1", name: "Designer" }] }, EMPTY, false],
    ["invite-members", { invitedMembers: [{ name: "A", email: "a@x.example", role_id: "r", team_id: "" }] }, EMPTY, true],
    ["payroll", {}, EMPTY, true],
    ["two-factor", {}, EMPTY, false],
    ["terms-acceptance", {}, FILLED, false],
    ["monitoring-disclosure", {}, FILLED, false],
    ["completion", {}, FILLED, false],
  ])("owner's %s", (id, data, workspace, offered) => {
    expect(canSkip(owner, at(id), data, workspace, "owner")).toBe(offered);
  });

  it("only the system department and teams are no reason to skip", () => {
    const systemOnly: WorkspaceFacts = {
      hasCompanySettings: true,
      departments: [{ system_type: "unassigned" }, { is_system: true }],
      teams: [{ name: "Dismissed" }, { name: "Executive", is_executive_team: true }],
    };
    expect([canSkip(owner, at("department"), {}, systemOnly, "owner"), canSkip(owner, at("team"), {}, systemOnly, "owner")]).toEqual([false, true]);
  });

  it.each(["manager", "member"] as const)("a %s can skip nothing: every form step of theirs is required", (variant) => {
    const steps = wizardSteps(variant);
    expect(steps.filter((_s, i) => canSkip(steps, i, {}, FILLED, variant))).toEqual([]);
  });
});

describe("items created on a step", () => {
  it.each<[string, WizardData, number]>([
    ["team", {}, 0],
    ["team", { createdTeamId: "t1" }, 1],
    ["team", { createdTeamId: "t1", createdTeams: [{ id: "t1", name: "A" }, { id: "t2", name: "B" }] }, 2],
    ["role", { createdRoles: [] }, 0],
    ["client", { createdClientId: "c1" }, 1],
    ["department", { createdDepartmentId: "d1" }, 0],
  ])("%s", (id, data, count) => {
    expect(createdCount(id as never, data)).toBe(count);
  });
});

it.each([
  [0, 8, 0],
  [7, 8, 7],
  [9, 8, 7],
  [-2, 8, 0],
  [Number.NaN, 8, 0],
])("step %s of %s shows as %s", (index, total, shown) => {
  expect(clampStep(index, total)).toBe(shown);
});
