import { describe, expect, it } from "vitest";

import { dialogModes, dialogTitleKey, headerButtons, orderedMembers, outsideManagers, reportsToName, seniorityLabel, type DialogModes } from "./dialog-modes";

const teams = [
  { id: "t1", department_id: "d1" },
  { id: "ex1", department_id: "d1", is_executive_team: true, executive_scope: "company" },
  { id: "of1", department_id: "d1", is_office: true },
  { id: "ex2", department_id: "d2", is_executive_team: true },
];
const mode = (id: string) => dialogModes({ id, department_id: "d1" }, teams);

describe("dialog modes", () => {
  it.each([
    ["t1", { executive: false, companyExecutive: false, office: false, executiveTeamId: "ex1" }],
    ["ex1", { executive: true, companyExecutive: true, office: false, executiveTeamId: "ex1" }],
    ["of1", { executive: false, companyExecutive: false, office: true, executiveTeamId: "ex1" }],
  ])("team %s", (id, expected) => {
    expect(mode(id)).toEqual(expected);
  });

  it.each([
    [false, false, "team:manageMembersTitle"],
    [false, true, "team:manageExecutivesTitle"],
    [true, true, "department:teamMembersTitle"],
  ])("title read-only %s executive %s", (readOnly, executive, key) => {
    expect(dialogTitleKey(readOnly, executive)).toBe(key);
  });
});

describe("header buttons", () => {
  const facts = { readOnly: false, aiHeaded: false, canHire: true, mayAddSomewhere: true, aiLed: false };
  it.each([
    ["a plain team", mode("t1"), facts, { hire: "plain", add: "member" }],
    ["the company executive team", mode("ex1"), facts, { hire: "executive", add: "executive" }],
    ["an office team hires nobody", mode("of1"), facts, { hire: null, add: "member" }],
    ["read-only keeps hiring", mode("t1"), { ...facts, readOnly: true }, { hire: "plain", add: null }],
    ["an AI-headed department adds nobody", mode("t1"), { ...facts, aiHeaded: true }, { hire: "plain", add: null }],
    ["an AI-led team adds nobody", mode("t1"), { ...facts, aiLed: true }, { hire: "plain", add: null }],
    ["no rights", mode("t1"), { ...facts, canHire: false, mayAddSomewhere: false }, { hire: null, add: null }],
  ] as [string, DialogModes, typeof facts, object][])("%s", (_name, modes, f, expected) => {
    expect(headerButtons(modes, f)).toEqual(expected);
  });
});

describe("rows", () => {
  const members = [
    { id: "a", name: "Ann", reports_to: "m" },
    { id: "m", name: "Mia", reports_to: "x" },
    { id: "b", email: "b@x.io", reports_to: "gone" },
  ];
  const executives = [{ id: "x", name: "Xena", team_id: "ex1" }];

  it("puts the manager first and keeps the rest in the service's order", () => {
    expect(orderedMembers(members, "m").map((m) => m.id)).toEqual(["m", "a", "b"]);
    expect(orderedMembers(members, "nobody").map((m) => m.id)).toEqual(["a", "m", "b"]);
  });

  it("finds a manager among the members, then the department's executives", () => {
    const outside = outsideManagers(mode("t1"), members, executives, [], teams);
    expect(members.map((m) => reportsToName(m, members, outside))).toEqual(["Mia", "Xena", "--"]);
  });

  it("in the executive mode looks among other departments' executives", () => {
    const active = [...executives, { id: "y", name: "Yan", team_id: "ex2" }, { id: "z", name: "Zoe", team_id: "t1" }];
    const outside = outsideManagers(mode("ex1"), [{ id: "x" }], [], active, teams);
    expect(outside.map((e) => e.id)).toEqual(["y"]);
  });

  it.each([
    ["senior", "department:senioritySenior"],
    ["Principal", "department:seniorityPrincipal"],
    ["staff", "Staff"],
    ["", "--"],
    [undefined, "--"],
  ])("seniority %j", (level, text) => {
    expect(seniorityLabel(level, (k) => k)).toBe(text);
  });
});
