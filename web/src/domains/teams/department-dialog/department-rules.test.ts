import { describe, expect, it } from "vitest";

import { aiModeOffered, belowMinimum, headCandidates, roleMinimum, supervisorCandidates } from "./department-rules";

const departments = [{ _id: "dept-studio" }, { _id: "dept-unassigned", system_type: "unassigned" }, { _id: "dept-gone", is_system: true }];
const people = [
  { _id: "placed", department_id: "dept-studio", team_id: "team-a" },
  { _id: "free" },
  { _id: "waiting", department_id: "dept-unassigned" },
  { _id: "dismissed", department_id: "dept-gone" },
  { _id: "left", status: { is_active: false } },
  { _id: "ai", kind: "ai" },
  { _id: "teamOnly", team_id: "team-a" },
];
const ids = (list: { _id: string }[]) => list.map((p) => p._id);

describe("who may head a new department", () => {
  it("active people without a place or in a system department, never AI", () => {
    expect(ids(headCandidates(people, departments))).toEqual(["free", "waiting", "dismissed"]);
  });

  it("supervisors are active, the head left out, AI employees kept", () => {
    expect(ids(supervisorCandidates(people, "free"))).toEqual(["placed", "waiting", "dismissed", "ai", "teamOnly"]);
    expect(ids(supervisorCandidates(people))).toEqual(["placed", "free", "waiting", "dismissed", "ai", "teamOnly"]);
  });
});

describe("the AI Executive mode", () => {
  const all = { managesAi: true, managesDepartments: true, hasExecutiveTemplate: true, band: "direct" } as const;
  it.each([
    ["every condition held", all, true],
    ["band request", { ...all, band: "request" }, false],
    ["band hidden", { ...all, band: "hidden" }, false],
    ["no AI right", { ...all, managesAi: false }, false],
    ["no department right", { ...all, managesDepartments: false }, false],
    ["no executive template", { ...all, hasExecutiveTemplate: false }, false],
  ] as const)("%s: %s", (_name, facts, offered) => {
    expect(aiModeOffered(facts)).toBe(offered);
  });
});

describe("the role minimum of a new head", () => {
  const roles = [
    { _id: "role-manager", base_salaries: { fixed: 3466.67, perHour: 20 } },
    { _id: "role-member", base_salaries: { perHour: 12.5 } },
    { _id: "role-odd", base_salaries: { fixed: "3000" } },
  ];
  it.each([
    ["the type's own amount", "role-manager", "perHour", 20],
    ["no fallback to another type", "role-member", "fixed", null],
    ["a text is no amount", "role-odd", "fixed", null],
    ["an unknown role", "role-none", "fixed", null],
  ])("%s", (_name, role, type, minimum) => {
    expect(roleMinimum(roles, role, type)).toBe(minimum);
  });

  it.each([
    ["3000", 3466.67, true],
    ["3466.67", 3466.67, false],
    ["4000", 3466.67, false],
    ["10", null, false],
    ["", 20, false],
    ["abc", 20, false],
  ])("%s against %s: below %s", (amount, minimum, below) => {
    expect(belowMinimum(amount, minimum)).toBe(below);
  });
});
