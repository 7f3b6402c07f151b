import { describe, expect, it } from "vitest";

import { ai, department, executive, person, team } from "../placement/placement-fixture";
import { idOf } from "../placement/placement-records";
import { managerCandidates, moveTeamOptions } from "./placement-dialog-rules";

describe("moveTeamOptions", () => {
  const departments = [
    department("d", { head_id: "boss" }),
    department("m", { head_id: "boss" }),
    department("aiDept", { ai_headed: true, head_id: "x9" }),
    department("sys", { is_system: true }),
  ];
  const teams = [
    team("web", { department_id: "d" }),
    team("execD", { department_id: "d", is_executive_team: true }),
    team("seo", { department_id: "m" }),
    team("execM", { department_id: "m", is_executive_team: true }),
    team("execAi", { department_id: "aiDept", is_executive_team: true }),
    team("execSys", { department_id: "sys", is_executive_team: true }),
    team("office", { department_id: "d", is_office: true }),
    team("unassigned", { department_id: "sys" }),
  ];

  it.each([
    ["a plain AI gets the placeable teams but its own", { id: "a", team_id: "web" }, false, ["seo"]],
    ["an AI Executive gets other departments' Executive teams a person may head", { id: "x", team_id: "execD" }, true, ["execM"]],
    ["an AI Executive without a team gets every such Executive team", { id: "x" }, true, ["execD", "execM"]],
  ])("%s", (_, subject, isExecutive, expected) => {
    expect(moveTeamOptions(subject, teams, departments, isExecutive).map(idOf)).toEqual(expected);
  });
});

describe("managerCandidates", () => {
  const departments = [department("d", { head_id: "boss" })];
  const teams = [
    team("exec", { department_id: "d", is_executive_team: true }),
    team("aiLed", { department_id: "d", manager_id: "coord" }),
  ];
  const base = [
    person("boss"),
    person("gone", { status: { is_active: false } }),
    executive("inside", { team_id: "exec" }),
    ai("writer", "content_writer", { team_id: "aiLed" }),
  ];

  it.each([
    [
      "a team lead of an AI-led team may report to the AI Executive working inside",
      [...base, ai("coord", "team_coordinator", { team_id: "aiLed" })],
      { id: "coord", team_id: "aiLed", reports_to: "boss" },
      { candidates: ["boss", "inside"], narrowed: true },
    ],
    [
      "a member of that team may report to its manager, not to the Executive",
      [...base, ai("coord", "team_coordinator", { team_id: "aiLed" })],
      { id: "writer", team_id: "aiLed", reports_to: "boss" },
      { candidates: ["boss", "coord"], narrowed: true },
    ],
    [
      "an AI Executive managing an AI-led team gets no subject leads",
      [...base.filter((e) => e.id !== "inside"), executive("coord", { team_id: "aiLed" }), executive("inside", { team_id: "exec" })],
      { id: "coord", team_id: "aiLed", reports_to: "boss" },
      { candidates: ["boss"], narrowed: true },
    ],
    [
      "only persons to choose from leaves the list whole",
      [person("boss"), person("other"), ai("solo", "qa_tester")],
      { id: "solo", team_id: null, reports_to: null },
      { candidates: ["boss", "other"], narrowed: false },
    ],
  ])("%s", (_, employees, subject, expected) => {
    const { candidates, narrowed } = managerCandidates(subject, employees, teams, departments);
    expect({ candidates: candidates.map(idOf), narrowed }).toEqual(expected);
  });
});
