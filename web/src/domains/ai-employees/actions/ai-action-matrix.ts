// Which actions on an AI employee a list row or a chart card offers: decided
// once from the user's rights and the AI's place in the organization. Pure.
import type { PermissionChecks } from "../../people/permissions/permission-checks";
import { isAiExecutive } from "../placement/ai-units";
import { findById, idOf, type PlacementDepartment, type PlacementEmployee, type PlacementTeam } from "../placement/placement-records";

// In menu order.
export const AI_NODE_ACTIONS = [
  "emp-ai-open",
  "emp-personal-details",
  "emp-performance",
  "emp-ai-manager",
  "emp-ai-role",
  "emp-ai-move",
  "emp-ai-unassign",
  "emp-ai-chat",
  "emp-ai-offboard",
] as const;
export type AiNodeAction = (typeof AI_NODE_ACTIONS)[number];

export type AiActionRights = {
  // view or edit on ai_employees.view
  canView: boolean;
  // edit on ai_employees.manage
  canHire: boolean;
  // view or edit on ai_employees.manage
  seesManaged: boolean;
  // view or edit on employees.performance
  seesPerformance: boolean;
  // edit on employees.remove
  mayRemove: boolean;
  // owner, executive or management
  atLeastManagement: boolean;
};

// What the matrix needs to know of the AI itself; an AI missing from the
// lists has none of these.
export type AiActionFacts = {
  isExecutive: boolean;
  headsDepartment: boolean;
  onExecutiveTeam: boolean;
  reachable: boolean;
};

export const NO_FACTS: AiActionFacts = { isExecutive: false, headsDepartment: false, onExecutiveTeam: false, reachable: false };

// Every right is held in any scope.
export function aiActionRights(checks: Pick<PermissionChecks, "hasViewAny" | "hasEditAny" | "isAtLeast">): AiActionRights {
  return {
    canView: checks.hasViewAny("ai_employees.view"),
    canHire: checks.hasEditAny("ai_employees.manage"),
    seesManaged: checks.hasViewAny("ai_employees.manage"),
    seesPerformance: checks.hasViewAny("employees.performance"),
    mayRemove: checks.hasEditAny("employees.remove"),
    atLeastManagement: checks.isAtLeast("mLevelExecutive"),
  };
}

export function aiActionFacts(
  id: string,
  employees: readonly PlacementEmployee[],
  teams: readonly PlacementTeam[],
  departments: readonly PlacementDepartment[],
  reachableIds: ReadonlySet<string>,
): AiActionFacts {
  const ai = findById(employees, id);
  if (!ai) return NO_FACTS;
  const isExecutive = isAiExecutive(ai);
  return {
    isExecutive,
    headsDepartment: isExecutive && departments.some((d) => d.head_id === idOf(ai)),
    onExecutiveTeam: isExecutive && findById(teams, ai.team_id)?.is_executive_team === true,
    reachable: reachableIds.has(id),
  };
}

export function aiActionVisibility(rights: AiActionRights, facts: AiActionFacts): Record<AiNodeAction, boolean> {
  const { canView, canHire } = rights;
  return {
    "emp-ai-open": canView,
    "emp-personal-details": true,
    "emp-performance": rights.seesPerformance,
    "emp-ai-manager": canHire,
    "emp-ai-role": canView && canHire && rights.atLeastManagement,
    "emp-ai-move": canHire && !(facts.isExecutive && facts.headsDepartment),
    "emp-ai-unassign": canHire && rights.mayRemove && facts.isExecutive && facts.onExecutiveTeam,
    "emp-ai-chat": canView || rights.seesManaged || facts.reachable,
    "emp-ai-offboard": canView && canHire,
  };
}
