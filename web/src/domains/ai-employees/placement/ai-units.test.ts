import { describe, expect, it } from "vitest";

import {
  aiExecutiveMode,
  aiExecutiveTitle,
  aiHeadAbove,
  aiHeadIdOf,
  aiLedTeamIds,
  aiMembersLeadOf,
  aiPlaceableTeams,
  executiveOwnTeam,
  firstParentDepartmentId,
  freeAiExecutives,
  isAiExecutive,
  isAiLedTeam,
  isCompanyExecutive,
} from "./ai-units";
import { ai, department, executive, inactive, person, team } from "./placement-fixture";
import { idOf } from "./placement-records";

const t = (key: string) => `<${key}>`;

describe("who is an AI Executive and what it is called", () => {
  it.each([
    ["an AI with the executive template", executive("x"), true],
    ["an AI with another template", ai("a", "qa_tester"), false],
    ["a person whose record carries the template", { ...person("p"), ai: { template_key: "executive" } }, false],
    ["nobody", undefined, false],
  ])("%s", (_, employee, expected) => {
    expect(isAiExecutive(employee)).toBe(expected);
  });

  it.each([
    ["a known focus", executive("x", { ai: { executive_focus: "technology" }, job_title: "Chief" }), "<team:aiExecutiveFocusName_technology>"],
    ["an unknown focus, so the job title", executive("x", { ai: { executive_focus: "sales" }, job_title: " Chief " }), "Chief"],
    ["no focus, trimmed job title", executive("x", { job_title: "  Head of Ops " }), "Head of Ops"],
    ["a blank job title", executive("x", { job_title: "   " }), "<team:aiTemplateName_executive>"],
    ["not an AI Executive", ai("a", "qa_tester", { job_title: "QA" }), undefined],
  ])("%s", (_, employee, expected) => {
    expect(aiExecutiveTitle(employee, t)).toBe(expected);
  });

  it.each([
    [{ executive_scope: "company" }, true],
    [{ executive_scope: "department" }, false],
    [{}, false],
  ])("a team with %o is the company Executive team: %s", (extra, expected) => {
    expect(isCompanyExecutive(team("t", extra))).toBe(expected);
  });
});

describe("aiPlaceableTeams", () => {
  it("leaves out Executive, office and system-department teams and keeps the order", () => {
    const departments = [department("d"), department("sys", { is_system: true }), department("old", { system_type: "dismissed" })];
    const teams = [
      team("b", { department_id: "d" }),
      team("exec", { department_id: "d", is_executive_team: true }),
      team("office", { department_id: "d", is_office: true }),
      team("unassigned", { department_id: "sys" }),
      team("dismissed", { department_id: "old" }),
      team("loose"),
      team("a", { department_id: "gone" }),
    ];
    expect(aiPlaceableTeams(teams, departments).map(idOf)).toEqual(["b", "loose", "a"]);
  });
});

describe("AI heads of departments", () => {
  const employees = [person("p"), executive("x")];

  it.each([
    ["no department", undefined, undefined],
    ["no head", department("d"), undefined],
    ["an AI head", department("d", { head_id: "x" }), "x"],
    ["a person head", department("d", { head_id: "p" }), undefined],
    ["a flagged department whose head is not in the list", department("d", { head_id: "gone", ai_headed: true }), "gone"],
    ["an unknown head without the flag", department("d", { head_id: "gone" }), undefined],
  ])("aiHeadIdOf with %s", (_, dept, expected) => {
    expect(aiHeadIdOf(dept, employees)).toBe(expected);
  });

  it.each([
    ["a list of parents", department("d", { parent_department_ids: ["a", "b"], parent_department_id: "c" }), "a"],
    ["an empty list", department("d", { parent_department_ids: [], parent_department_id: "c" }), "c"],
    ["one parent", department("d", { parent_department_id: "c" }), "c"],
    ["none", department("d"), undefined],
  ])("firstParentDepartmentId with %s", (_, dept, expected) => {
    expect(firstParentDepartmentId(dept)).toBe(expected);
  });

  const departments = [
    department("top", { head_id: "x" }),
    department("mid", { parent_department_ids: [], parent_department_id: "top" }),
    department("low", { parent_department_ids: ["mid"] }),
    department("human", { head_id: "p" }),
    department("broken", { parent_department_ids: ["nowhere"] }),
    department("twoParents", { parent_department_ids: ["nowhere", "human", "top"] }),
    department("loopA", { parent_department_id: "loopB" }),
    department("loopB", { parent_department_id: "loopA" }),
  ];
  const byId = (id: string) => departments.find((d) => d.id === id);

  it.each([
    ["the AI-headed department itself", "top", "x"],
    ["one level below, through the empty list's fallback", "mid", "x"],
    ["two levels below", "low", "x"],
    ["a person-headed department", "human", undefined],
    ["a parent that is not in the list", "broken", undefined],
    ["a later parent when the first are missing or person-headed", "twoParents", "x"],
    ["a loop in the parent links", "loopA", undefined],
  ])("aiHeadAbove from %s", (_, from, expected) => {
    expect(aiHeadAbove(byId(from), departments, employees)).toBe(expected);
  });
});

describe("AI-led teams and AI leads", () => {
  const employees = [
    ai("lead", "team_coordinator", { team_id: "t" }),
    ai("gone", "team_coordinator", { ...inactive, team_id: "t" }),
    ai("member", "qa_tester", { team_id: "t" }),
    person("leftPerson", { ...inactive, team_id: "t" }),
    person("p", { team_id: "mixed" }),
    ai("aiInMixed", "qa_tester", { team_id: "mixed" }),
    ai("elsewhere", "qa_tester", { team_id: "other" }),
  ];

  it.each([
    ["an active AI manager with only an inactive person", team("t", { manager_id: "lead" }), true],
    ["an active person in the team", team("mixed", { manager_id: "lead" }), false],
    ["an inactive AI manager", team("t", { manager_id: "gone" }), false],
    ["a person manager", team("t", { manager_id: "p" }), false],
    ["a manager missing from the list", team("t", { manager_id: "nobody" }), false],
    ["no manager", team("t"), false],
    ["an Executive team", team("t", { manager_id: "lead", is_executive_team: true }), false],
  ])("isAiLedTeam with %s", (_, tm, expected) => {
    expect(isAiLedTeam(tm, employees)).toBe(expected);
  });

  it("aiLedTeamIds gathers the AI-led teams", () => {
    const teams = [team("t", { manager_id: "lead" }), team("mixed", { manager_id: "lead" }), team("empty", { manager_id: "member" })];
    expect([...aiLedTeamIds(teams, employees)]).toEqual(["t", "empty"]);
  });

  it.each([
    ["an active AI member under a person manager", team("mixed", { manager_id: "p", ai_lead_id: "aiInMixed" }), "aiInMixed"],
    ["no AI lead", team("mixed", { manager_id: "p" }), undefined],
    ["an AI lead of another team", team("mixed", { manager_id: "p", ai_lead_id: "elsewhere" }), undefined],
    ["an inactive AI lead", team("t", { manager_id: "p", ai_lead_id: "gone" }), undefined],
    ["a person as lead", team("mixed", { manager_id: "p", ai_lead_id: "p" }), undefined],
    ["an AI manager", team("t", { manager_id: "lead", ai_lead_id: "member" }), undefined],
    ["an Executive team", team("mixed", { manager_id: "p", ai_lead_id: "aiInMixed", is_executive_team: true }), undefined],
  ])("aiMembersLeadOf with %s", (_, tm, expected) => {
    expect(aiMembersLeadOf(tm, employees)).toBe(expected);
  });
});

describe("AI Executives: own team, mode and who is free", () => {
  const departments = [
    department("human", { head_id: "boss" }),
    department("aiDept", { head_id: "head" }),
    department("below", { parent_department_id: "aiDept" }),
    department("selfHeaded", { head_id: "selfHead" }),
    department("sys", { is_system: true }),
  ];
  const teams = [
    team("humanExec", { department_id: "human", is_executive_team: true }),
    team("aiTeam1", { department_id: "human", manager_id: "twoTeams" }),
    team("aiTeam2", { department_id: "human", manager_id: "twoTeams" }),
    team("soloAi", { department_id: "human", manager_id: "solo" }),
    team("office", { department_id: "human", manager_id: "solo", is_office: true }),
    team("belowExec", { department_id: "below", is_executive_team: true }),
    team("selfExec", { department_id: "selfHeaded", is_executive_team: true }),
    team("sysExec", { department_id: "sys", is_executive_team: true }),
    team("mixedTeam", { department_id: "human", manager_id: "mixedLead" }),
  ];
  const employees = [
    person("boss"),
    person("worker", { team_id: "mixedTeam" }),
    executive("head", { team_id: "aiTeam1" }),
    executive("inside", { team_id: "humanExec" }),
    executive("twoTeams"),
    executive("solo"),
    executive("belowAi", { team_id: "belowExec" }),
    executive("selfHead", { team_id: "selfExec" }),
    executive("sysAi", { team_id: "sysExec" }),
    executive("mixedLead"),
    executive("retired", { ...inactive, team_id: "humanExec" }),
    executive("free", { team_id: "aiTeam2" }),
    ai("coordinator", "team_coordinator"),
  ];
  const byId = (id: string) => employees.find((e) => e.id === id)!;

  it.each([
    ["sits on an Executive team", "inside", "humanExec"],
    ["manages one AI-led team and sits on none", "solo", "soloAi"],
    ["manages two AI-led teams", "twoTeams", undefined],
    ["manages a team that holds a person", "mixedLead", undefined],
    ["has no team at all", "free", undefined],
  ])("executiveOwnTeam of one that %s", (_, id, expected) => {
    expect(executiveOwnTeam(byId(id), teams, employees)?.id).toBe(expected);
  });

  it.each([
    ["heads a department", "head", "heads"],
    ["heads the department of its own Executive team without the flag", "selfHead", "heads"],
    ["sits on the Executive team of a person-headed department", "inside", "inside"],
    ["works from an AI-led team of a person-headed department", "solo", "inside"],
    ["manages two AI-led teams and heads nothing", "twoTeams", undefined],
    ["sits below an AI head", "belowAi", undefined],
    ["sits in a system department", "sysAi", undefined],
    ["is inactive", "retired", undefined],
    ["is not an AI Executive", "coordinator", undefined],
  ])("aiExecutiveMode of one that %s", (_, id, expected) => {
    expect(aiExecutiveMode(byId(id), teams, departments, employees)).toBe(expected);
  });

  it("freeAiExecutives leaves out heads, managers, Executive team members and the inactive", () => {
    expect(freeAiExecutives(employees, departments, teams).map(idOf)).toEqual(["free"]);
  });
});
