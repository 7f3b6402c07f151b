// The choices of the placement dialog: which teams, departments and roles a
// waiting member can be placed into (never the system ones that hold people
// who are not placed), and which member comes next after a placement. Pure.
import { entityId } from "../../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../../api/records/people";

const SYSTEM_TEAM_NAMES = new Set(["Pending Placement", "Dismissed", "Unassigned"]);
const SYSTEM_DEPARTMENT_TYPES = new Set(["pending_placement", "unassigned", "dismissed"]);
const PENDING_ROLE_NAME = "Pending Placement";

export const PLACEMENT_LEVELS = ["2", "3", "4", "5"] as const;
export type PlacementLevel = (typeof PLACEMENT_LEVELS)[number];
export const DEFAULT_PLACEMENT_LEVEL: PlacementLevel = "5";

export const placeableTeams = (teams: readonly Team[]) => teams.filter((t) => !SYSTEM_TEAM_NAMES.has(t.name ?? ""));

export const placeableDepartments = (departments: readonly Department[]) =>
  departments.filter((d) => !SYSTEM_DEPARTMENT_TYPES.has(String(d.system_type ?? "")));

export const placeableRoles = (roles: readonly Role[]) => roles.filter((r) => r.name !== PENDING_ROLE_NAME);

// The member shown when the dialog opens: the one asked for while they still
// wait, else the first.
export function initialMember(waiting: readonly Employee[], preselected?: string | null): string {
  if (preselected && waiting.some((e) => entityId(e) === preselected)) return preselected;
  return waiting[0] ? entityId(waiting[0]) : "";
}

// After placing `placed`, the member that followed it in the list (the first
// when it was last), or "" when nobody else waits.
export function nextMember(waiting: readonly Employee[], placed: string): string {
  const at = waiting.findIndex((e) => entityId(e) === placed);
  const rest = waiting.filter((e) => entityId(e) !== placed);
  if (rest.length === 0) return "";
  return entityId(rest[at >= 0 && at < rest.length ? at : 0]!);
}

export type PlacementBody = {
  team_id: string;
  department_id: string;
  role_id: string;
  access_level: number;
};

export function placementBody(choice: { teamId: string; departmentId: string; roleId: string; level: PlacementLevel }): PlacementBody {
  return {
    team_id: choice.teamId,
    department_id: choice.departmentId,
    role_id: choice.roleId,
    access_level: Number(choice.level),
  };
}
