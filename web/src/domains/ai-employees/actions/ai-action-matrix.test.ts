import { describe, expect, it } from "vitest";

import { department, executive, person, team } from "../placement/placement-fixture";
import {
  AI_NODE_ACTIONS,
  aiActionFacts,
  aiActionRights,
  aiActionVisibility,
  NO_FACTS,
  type AiActionFacts,
  type AiActionRights,
  type AiNodeAction,
} from "./ai-action-matrix";
import { permissionChecks } from "../../people/permissions/permission-checks";

const none: AiActionRights = {
  canView: false,
  canHire: false,
  seesManaged: false,
  seesPerformance: false,
  mayRemove: false,
  atLeastManagement: false,
};
const all: AiActionRights = { canView: true, canHire: true, seesManaged: true, seesPerformance: true, mayRemove: true, atLeastManagement: true };
const shown = (rights: AiActionRights, facts: AiActionFacts): AiNodeAction[] => {
  const map = aiActionVisibility(rights, facts);
  return AI_NODE_ACTIONS.filter((id) => map[id]);
};
const heads: AiActionFacts = { ...NO_FACTS, isExecutive: true, headsDepartment: true };
const seated: AiActionFacts = { ...NO_FACTS, isExecutive: true, onExecutiveTeam: true };

describe("aiActionVisibility", () => {
  it.each<[string, AiActionRights, AiActionFacts, AiNodeAction[]]>([
    ["no rights at all", none, NO_FACTS, ["emp-personal-details"]],
    ["no rights, but the AI is one the user may reach", none, { ...NO_FACTS, reachable: true }, ["emp-personal-details", "emp-ai-chat"]],
    [
      "manage without view",
      { ...none, canHire: true, seesManaged: true },
      NO_FACTS,
      ["emp-personal-details", "emp-ai-manager", "emp-ai-move", "emp-ai-chat"],
    ],
    [
      "view only",
      { ...none, canView: true },
      NO_FACTS,
      ["emp-ai-open", "emp-personal-details", "emp-ai-chat"],
    ],
    [
      "view and manage below management level",
      { ...all, atLeastManagement: false },
      NO_FACTS,
      ["emp-ai-open", "emp-personal-details", "emp-performance", "emp-ai-manager", "emp-ai-move", "emp-ai-chat", "emp-ai-offboard"],
    ],
    [
      "everything for a plain AI",
      all,
      NO_FACTS,
      ["emp-ai-open", "emp-personal-details", "emp-performance", "emp-ai-manager", "emp-ai-role", "emp-ai-move", "emp-ai-chat", "emp-ai-offboard"],
    ],
    [
      "an AI Executive that heads a department has no move",
      all,
      heads,
      ["emp-ai-open", "emp-personal-details", "emp-performance", "emp-ai-manager", "emp-ai-role", "emp-ai-chat", "emp-ai-offboard"],
    ],
    [
      "an AI Executive on an Executive team gets move and unassign",
      all,
      seated,
      [
        "emp-ai-open",
        "emp-personal-details",
        "emp-performance",
        "emp-ai-manager",
        "emp-ai-role",
        "emp-ai-move",
        "emp-ai-unassign",
        "emp-ai-chat",
        "emp-ai-offboard",
      ],
    ],
    [
      "without the remove right, no unassign",
      { ...all, mayRemove: false },
      seated,
      ["emp-ai-open", "emp-personal-details", "emp-performance", "emp-ai-manager", "emp-ai-role", "emp-ai-move", "emp-ai-chat", "emp-ai-offboard"],
    ],
    ["the performance right alone", { ...none, seesPerformance: true }, NO_FACTS, ["emp-personal-details", "emp-performance"]],
  ])("%s", (_, rights, facts, expected) => {
    expect(shown(rights, facts)).toEqual(expected);
  });
});

describe("aiActionFacts", () => {
  const employees = [
    person("p", { team_id: "exec" }),
    executive("head", { team_id: "t" }),
    executive("seated", { team_id: "exec" }),
    executive("loose", { team_id: "t" }),
  ];
  const teams = [team("exec", { is_executive_team: true }), team("t")];
  const departments = [department("d", { head_id: "head" }), department("e", { head_id: "p" })];

  it.each<[string, string, AiActionFacts]>([
    ["an AI Executive that heads a department", "head", { ...NO_FACTS, isExecutive: true, headsDepartment: true }],
    ["an AI Executive on an Executive team", "seated", { ...NO_FACTS, isExecutive: true, onExecutiveTeam: true, reachable: true }],
    ["an AI Executive in a plain team", "loose", { ...NO_FACTS, isExecutive: true }],
    ["a person on an Executive team who heads a department", "p", NO_FACTS],
    ["an id not in the list, even when reachable", "gone", NO_FACTS],
  ])("%s", (_, id, expected) => {
    expect(aiActionFacts(id, employees, teams, departments, new Set(["seated", "gone"]))).toEqual(expected);
  });
});

describe("aiActionRights", () => {
  it.each<[string, Record<string, string>, number, Partial<AiActionRights>]>([
    ["a team member with no AI rights", {}, 5, { canView: false, canHire: false, seesManaged: false, atLeastManagement: false }],
    [
      "edit on manage in one scope, nothing on view",
      { "ai_employees.manage.own_team": "edit" },
      4,
      { canView: false, canHire: true, seesManaged: true },
    ],
    ["view on manage only", { "ai_employees.manage.own_dept": "view" }, 4, { canHire: false, seesManaged: true }],
    ["a management level", { "ai_employees.view.other_dept": "view" }, 3, { canView: true, atLeastManagement: true }],
  ])("%s", (_, permissions, level, expected) => {
    const rights = aiActionRights(permissionChecks({ access_level: level, effective_permissions: permissions }));
    expect(rights).toMatchObject(expected);
  });
});
