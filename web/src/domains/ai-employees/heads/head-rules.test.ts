import { describe, expect, it } from "vitest";

import { department, executive, person, team } from "../placement/placement-fixture";
import { idOf } from "../placement/placement-records";
import { mayAppointAiHead, mayReplaceAiHead, seatCandidates, type HeadRights, type OrgLists } from "./head-rules";

const manager: HeadRights = { managesDepartments: true, mayHireExecutive: false };
const hirer: HeadRights = { managesDepartments: true, mayHireExecutive: true };
const viewer: HeadRights = { managesDepartments: false, mayHireExecutive: true };

describe("replacing and appointing an AI head", () => {
  const departments = [
    department("aiDept", { head_id: "head" }),
    department("empty"),
    department("formerPerson"),
    department("ledExec"),
    department("personHeaded", { head_id: "boss" }),
    department("sys", { is_system: true }),
  ];
  const teams = [team("ledExecTeam", { department_id: "ledExec", is_executive_team: true, manager_id: "boss" })];
  const withFree: OrgLists = {
    departments,
    teams,
    employees: [person("boss"), person("left", { department_id: "formerPerson", status: { is_active: false } }), executive("head"), executive("free")],
  };
  const noFree: OrgLists = { ...withFree, employees: withFree.employees.filter((e) => e.id !== "free") };
  const dept = (id: string) => departments.find((d) => d.id === id)!;

  it.each<[string, string, OrgLists, HeadRights, boolean]>([
    ["an empty department with a free AI Executive", "empty", withFree, manager, true],
    ["an empty department, no free one, but the user may hire", "empty", noFree, hirer, true],
    ["an empty department, no free one and no hiring", "empty", noFree, manager, false],
    ["a department with one inactive person", "formerPerson", withFree, manager, false],
    ["a department whose Executive team has a manager", "ledExec", withFree, manager, false],
    ["a department that has a head", "personHeaded", withFree, manager, false],
    ["a system department", "sys", withFree, manager, false],
    ["a user who does not manage departments", "empty", withFree, viewer, false],
  ])("appoint: %s", (_, id, lists, rights, expected) => {
    expect(mayAppointAiHead(dept(id), lists, rights)).toBe(expected);
  });

  it.each<[string, string, HeadRights, boolean]>([
    ["an AI-headed department", "aiDept", manager, true],
    ["a person-headed department", "personHeaded", manager, false],
    ["a department without head", "empty", manager, false],
    ["a user who does not manage departments", "aiDept", viewer, false],
  ])("replace: %s", (_, id, rights, expected) => {
    expect(mayReplaceAiHead(dept(id), withFree, rights)).toBe(expected);
  });
});

describe("seatCandidates", () => {
  const departments = [department("d1", { head_id: "h1" }), department("d2", { head_id: "h2" }), department("human", { head_id: "boss" })];
  const teams = [team("exec", { department_id: "human", is_executive_team: true, executive_scope: "company" })];
  const employees = [
    person("boss"),
    executive("h1"),
    executive("h2"),
    executive("inside", { team_id: "exec" }),
    executive("free"),
  ];

  it("offers the heading AI Executives that hold no seat yet, never one working inside", () => {
    expect(seatCandidates(employees, [{ id: "h2", name: "h2" }], teams, departments).map(idOf)).toEqual(["h1"]);
  });
});
