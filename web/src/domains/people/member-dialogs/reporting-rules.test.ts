import { describe, expect, it } from "vitest";

import { allowedReportingDepartments, createsDepartmentCycle, reportingCandidates, reportingClosesCycle, type ReportingPerson } from "./reporting-rules";

// A above B (B's executive team reports into A); C beside A; D without
// leaders, whose first member reports into C (so D hangs below C, not A).
const person = (id: string, department: string | null, fields: Partial<ReportingPerson> = {}): ReportingPerson => ({ _id: id, name: id, department_id: department, ...fields });
const employees = [
  person("a1", "A", { team_id: "exA" }),
  person("headA", "A", { reports_to: "a1" }),
  person("a2", "A", { reports_to: "a1" }),
  person("a3", "A", { reports_to: "a2" }),
  person("b1", "B", { team_id: "exB", reports_to: "a1" }),
  person("b2", "B", { reports_to: "b1" }),
  person("c1", "C"),
  person("d1", "D", { reports_to: "c1" }),
  person("d2", "D", { reports_to: "a1" }),
  person("gone", "C", { status: { is_active: false } }),
  person("vega", "C", { kind: "ai" }),
  person("nodept", null),
];
const teams = [
  { _id: "exA", department_id: "A", is_executive_team: true },
  { _id: "exB", department_id: "B", is_executive_team: true },
];
const departments = [{ _id: "A", head_id: "headA" }, { _id: "B" }, { _id: "C" }, { _id: "D" }];
const lists = { employees, teams, departments };

describe("departments an ordinary member may report into", () => {
  it.each<[string, string[]]>([
    ["A", ["A", "C", "D"]],
    ["B", ["A", "B", "C", "D"]],
    ["C", ["A", "B", "C"]],
    ["D", ["A", "B", "C", "D"]],
  ])("a member of %s", (department, expected) => {
    expect([...allowedReportingDepartments(department, lists)].sort()).toEqual(expected);
  });

  it("lets a leaderless department's declared parent stand when no member settles it", () => {
    const declared = { employees: [person("x1", "X"), person("y1", "Y")], teams: [], departments: [{ _id: "X" }, { _id: "Y", parent_department_ids: ["X", "gone"] }] };
    expect([...allowedReportingDepartments("X", declared)]).toEqual(["X"]);
  });

  it("gives a department the parent most of its leaders report into, the first on a tie", () => {
    const vote = {
      employees: [person("p", "P"), person("q", "Q"), person("l1", "L", { team_id: "exL", reports_to: "q" }), person("l2", "L", { team_id: "exL", reports_to: "p" })],
      teams: [{ _id: "exL", department_id: "L", is_executive_team: true }],
      departments: [{ _id: "P" }, { _id: "Q" }, { _id: "L" }],
    };
    expect([...allowedReportingDepartments("Q", vote)].sort()).toEqual(["P", "Q"]);
    expect([...allowedReportingDepartments("P", vote)].sort()).toEqual(["L", "P", "Q"]);
  });
});

describe("createsDepartmentCycle", () => {
  it.each<[string, string, boolean]>([
    ["A", "A", true],
    ["A", "B", true],
    ["A", "C", false],
    ["B", "C", false],
    ["C", "B", false],
  ])("making %s report into %s: %s", (member, parent, expected) => {
    expect(createsDepartmentCycle(member, parent, lists)).toBe(expected);
  });

  it("warns a leader only for a manager in another department", () => {
    const head = { ...person("headA", "A"), is_department_head: true };
    expect(reportingClosesCycle(head, "b1", lists)).toBe(true);
    expect(reportingClosesCycle(head, "a1", lists)).toBe(false);
    expect(reportingClosesCycle(person("a2", "A"), "b1", lists)).toBe(false);
  });
});

describe("reporting candidates", () => {
  const names = (list: ReportingPerson[]) => list.map((p) => String(p._id)).sort();
  it.each<[string, ReportingPerson & { is_executive?: boolean }, string[]]>([
    ["an ordinary member of A: not B, not its own reports, no AI", person("a2", "A", { reports_to: "a1" }), ["a1", "c1", "d1", "d2", "headA"]],
    ["an AI member sees AI employees too", person("a2", "A", { kind: "ai" }), ["a1", "c1", "d1", "d2", "headA", "vega"]],
    ["a leader may pick from every department, but not from its own reports", { ...person("c1", "C"), is_executive: true }, ["a1", "a2", "a3", "b1", "b2", "d2", "headA"]],
    ["a member without a department gets nobody", person("nodept", null), []],
  ])("%s", (_, member, expected) => {
    expect(names(reportingCandidates(member, employees, lists))).toEqual(expected);
  });
});
