import { describe, expect, it } from "vitest";

import {
  aiMayOpenSupportRecord,
  aiRoleOptions,
  isAiManagerCandidate,
  isExecutiveManagerCandidate,
  isTeamManagerCandidate,
  supportAssigneeCandidates,
  supportAssigneeErrorKey,
  teamMembersWithSeats,
  type AiManagerOptions,
} from "./ai-candidates";
import { ai, department, executive, person, team } from "./placement-fixture";
import { idOf } from "./placement-records";
import { ApiError } from "../../../api/api-error";

describe("isExecutiveManagerCandidate", () => {
  const employees = [person("p"), executive("upper"), executive("other")];
  const above = department("above", { head_id: "upper" });

  it.each([
    ["a person with a department above", "p", above, true],
    ["a person with none", "p", undefined, true],
    ["the AI head above", "upper", above, true],
    ["another AI", "other", above, false],
    ["an AI with no department above", "upper", undefined, false],
  ])("%s", (_, id, dept, expected) => {
    expect(isExecutiveManagerCandidate(employees.find((e) => e.id === id)!, dept, employees)).toBe(expected);
  });
});

describe("isAiManagerCandidate", () => {
  const departments = [department("d", { head_id: "boss" }), department("e", { head_id: "boss" })];
  const teams = [
    team("exec", { department_id: "d", is_executive_team: true }),
    team("aiLed", { department_id: "d", manager_id: "coord" }),
    team("humanLed", { department_id: "d", manager_id: "boss", ai_lead_id: "aiLead" }),
    team("open", { department_id: "d" }),
    team("withPerson", { department_id: "d", manager_id: "coord2" }),
    team("withLead", { department_id: "d", manager_id: "coord3", ai_lead_id: "x" }),
    team("office", { department_id: "d", is_office: true }),
    team("otherDept", { department_id: "e", manager_id: "coord4" }),
  ];
  const employees = [
    person("boss"),
    person("worker", { team_id: "withPerson" }),
    ai("coord", "team_coordinator", { team_id: "aiLed" }),
    ai("coord2", "team_coordinator", { team_id: "withPerson" }),
    ai("coord3", "team_coordinator", { team_id: "withLead" }),
    ai("coord4", "team_coordinator", { team_id: "otherDept" }),
    ai("aiLead", "qa_tester", { team_id: "humanLed" }),
    ai("writer", "content_writer", { team_id: "aiLed" }),
    executive("inside", { team_id: "exec" }),
  ];
  const byId = (id: string) => employees.find((e) => e.id === id)!;
  const leads: AiManagerOptions = { subjectLeads: true, departments };

  it.each<[string, string, string | undefined, string | null, AiManagerOptions, boolean]>([
    ["a person", "boss", "aiLed", null, {}, true],
    ["a person with no team", "boss", undefined, null, {}, true],
    ["the current manager", "writer", "humanLed", "writer", {}, true],
    ["an AI with no team id", "coord", undefined, null, {}, false],
    ["an AI for a team not in the list", "coord", "gone", null, {}, false],
    ["the manager of an AI-led team", "coord", "aiLed", null, {}, true],
    ["the manager of a team that holds a person", "coord2", "withPerson", null, {}, false],
    ["the AI lead of a person-led team's AI members", "aiLead", "humanLed", null, {}, true],
    ["another AI of the team", "writer", "aiLed", null, {}, false],
    ["an inside AI Executive without subject leads", "inside", "aiLed", null, {}, false],
    ["an inside AI Executive for an AI team of its department", "inside", "aiLed", null, leads, true],
    ["an inside AI Executive for a team without a manager", "inside", "open", null, leads, true],
    ["an inside AI Executive for a team with a person", "inside", "withPerson", null, leads, false],
    ["an inside AI Executive for a team with an AI lead", "inside", "withLead", null, leads, false],
    ["an inside AI Executive for a person-managed team", "inside", "humanLed", null, leads, false],
    ["an inside AI Executive for an office team", "inside", "office", null, leads, false],
    ["an inside AI Executive for its own team", "inside", "exec", null, leads, false],
    ["an inside AI Executive for another department's team", "inside", "otherDept", null, leads, false],
    ["subject leads asked without departments", "inside", "aiLed", null, { subjectLeads: true }, false],
    ["a team lead as subject lead (not an Executive)", "coord4", "aiLed", null, leads, false],
  ])("%s", (_, id, teamId, current, options, expected) => {
    expect(isAiManagerCandidate(byId(id), teamId, teams, employees, current, options)).toBe(expected);
  });
});

describe("isTeamManagerCandidate", () => {
  it.each([
    ["a person", person("p"), null, true],
    ["a team lead", ai("c", "team_coordinator"), null, true],
    ["another AI", ai("w", "content_writer"), null, false],
    ["an AI Executive", executive("x"), null, false],
    ["another AI that is the current manager", ai("w", "content_writer"), "w", true],
  ])("%s", (_, employee, current, expected) => {
    expect(isTeamManagerCandidate(employee, current)).toBe(expected);
  });
});

describe("teamMembersWithSeats", () => {
  const employees = [person("a", { team_id: "t" }), executive("seated", { team_id: "other" }), executive("member", { team_id: "t" })];

  it.each<[string, ReturnType<typeof team>, string[] | undefined, string[]]>([
    ["the company Executive team with seats", team("t", { executive_scope: "company" }), ["seated", "member", "gone"], ["a", "member", "seated"]],
    ["the company Executive team with no seats", team("t", { executive_scope: "company" }), [], ["a", "member"]],
    ["another team with seats", team("t", { executive_scope: "department" }), ["seated"], ["a", "member"]],
    ["a team without seat list", team("t"), undefined, ["a", "member"]],
  ])("%s", (_, tm, seats, expected) => {
    expect(teamMembersWithSeats(tm, employees, seats).map(idOf)).toEqual(expected);
  });
});

describe("aiRoleOptions", () => {
  const groups = { ai: "AI", other: "Other" };

  it.each([
    [
      "one stock AI role goes first under the AI group",
      [{ _id: "1", name: "Dev" }, { _id: "2", name: "AI Team Member", stock_ai: true }, { _id: "3", name: "QA" }],
      [
        { value: "2", label: "AI Team Member", group: "AI" },
        { value: "1", label: "Dev", group: "Other" },
        { value: "3", label: "QA", group: "Other" },
      ],
    ],
    [
      "no stock AI role gives plain options in order",
      [{ _id: "1", name: "Dev" }, { _id: "3", name: "QA" }],
      [
        { value: "1", label: "Dev" },
        { value: "3", label: "QA" },
      ],
    ],
    ["no roles", [], []],
  ])("%s", (_, roles, expected) => {
    expect(aiRoleOptions(roles, groups)).toEqual(expected);
  });
});

describe("support assignees", () => {
  const projects = [
    { id: "internal", project_type: "internal" },
    { id: "client", project_type: "client", client_id: "c" },
    { id: "internalForClient", project_type: "internal", client_id: "c" },
    { id: "closed", project_type: "internal", ai_allowed: false },
  ];

  it.each([
    ["an internal project", { project_id: "internal" }, true],
    ["no project", {}, false],
    ["a client on the record", { project_id: "internal", client_id: "c" }, false],
    ["reported through the portal", { project_id: "internal", reporter_source: "portal" }, false],
    ["reported by email", { project_id: "internal", reporter_source: "email" }, false],
    ["reported on the website sales form", { project_id: "internal", reporter_source: "website_sales" }, false],
    ["raised from a sales lead", { project_id: "internal", source: "sales_lead" }, false],
    ["raised in the customer dashboard", { project_id: "internal", source: "customer_dashboard" }, false],
    ["an internal reporter", { project_id: "internal", reporter_source: "staff" }, true],
    ["a client project", { project_id: "client" }, false],
    ["an internal project with a client", { project_id: "internalForClient" }, false],
    ["a project closed to AI", { project_id: "closed" }, false],
    ["a project not in the list", { project_id: "gone" }, false],
  ])("aiMayOpenSupportRecord: %s", (_, record, expected) => {
    expect(aiMayOpenSupportRecord(record, projects)).toBe(expected);
  });

  const employees = [
    { id: "p", kind: "human" },
    { id: "eng", kind: "ai", ai: { template_key: "support_engineer" } },
    { id: "writer", kind: "ai", ai: { template_key: "content_writer" } },
  ];

  it.each([
    ["an internal record offers persons and support engineers", { project_id: "internal" }, null, ["p", "eng"]],
    ["a record without project offers persons only", {}, null, ["p"]],
    ["the current AI assignee stays visible", {}, "writer", ["p", "writer"]],
  ])("supportAssigneeCandidates: %s", (_, record, current, expected) => {
    expect(supportAssigneeCandidates(employees, record, projects, current).map(idOf)).toEqual(expected);
  });

  it.each([
    ["the refusal code", new ApiError("x", 400, { code: "AI_ASSIGNEE_CANNOT_OPEN" }), "support:assigneeAiCannotOpen"],
    ["another code", new ApiError("x", 400, { code: "AI_HEAD_OCCUPIED" }), null],
    ["no body", new Error("x"), null],
  ])("supportAssigneeErrorKey: %s", (_, error, expected) => {
    expect(supportAssigneeErrorKey(error)).toBe(expected);
  });
});
