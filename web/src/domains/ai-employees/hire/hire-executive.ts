// Where an AI Executive goes: the modes its template offers, the departments
// it may work inside and their Executive team, the parents a new AI
// department may get, the department above the one it heads, the default of
// its Executive seat and whom it may report to. Pure.
import type { AiTemplate } from "../../../api/records/ai-employees";
import { aiHeadAbove, aiHeadIdOf, firstParentDepartmentId } from "../placement/ai-units";
import { isExecutiveManagerCandidate } from "../placement/ai-candidates";
import {
  findById,
  idOf,
  isPerson,
  isSystemDepartment,
  type PlacementDepartment,
  type PlacementEmployee,
  type PlacementTeam,
} from "../placement/placement-records";
import type { AiHireValues, ExecutiveMode } from "./hire-form";

export function offeredModes(template: AiTemplate | null | undefined): ExecutiveMode[] {
  const modes = (template?.executive_modes ?? []).map((m) => m.mode).filter((m): m is ExecutiveMode => m === "heads" || m === "inside");
  return modes.length > 0 ? [...new Set(modes)] : ["heads"];
}

// The mode kept when it is offered; else inside when offered, else the first.
export function correctedMode(mode: ExecutiveMode, offered: readonly ExecutiveMode[]): ExecutiveMode {
  if (offered.includes(mode)) return mode;
  return offered.includes("inside") ? "inside" : (offered[0] ?? "heads");
}

const executiveTeamsOf = <T extends PlacementTeam>(departmentId: string, teams: readonly T[]): T[] =>
  teams.filter((t) => t.is_executive_team && t.department_id === departmentId);

// Departments a person heads (no AI head at or above them) that have an
// Executive team to join.
export function insideDepartments<D extends PlacementDepartment>(
  departments: readonly D[],
  teams: readonly PlacementTeam[],
  employees: readonly PlacementEmployee[],
): D[] {
  return departments.filter(
    (d) => !isSystemDepartment(d) && !aiHeadAbove(d, departments, employees) && executiveTeamsOf(idOf(d), teams).length > 0,
  );
}

// Of the department's Executive teams, the one whose id sorts first.
export function insideExecutiveTeam<T extends PlacementTeam>(departmentId: string, teams: readonly T[]): T | undefined {
  return [...executiveTeamsOf(departmentId, teams)].sort((a, b) => (idOf(a) < idOf(b) ? -1 : idOf(a) > idOf(b) ? 1 : 0))[0];
}

// The inside department kept or chosen: the current one while it is offered,
// else the only one, else the first of the preferred departments offered.
export function insideDepartmentChoice(current: string, offered: readonly PlacementDepartment[], preferred: readonly (string | null | undefined)[]): string {
  const ids = offered.map(idOf);
  if (current && ids.includes(current)) return current;
  if (ids.length === 1) return ids[0]!;
  return preferred.find((id): id is string => Boolean(id) && ids.includes(id as string)) ?? "";
}

export function parentOptions<D extends PlacementDepartment>(departments: readonly D[], eligible: readonly PlacementDepartment[], employees: readonly PlacementEmployee[]): D[] {
  const eligibleIds = new Set(eligible.map(idOf));
  return departments.filter((d) => !isSystemDepartment(d) && (Boolean(aiHeadIdOf(d, employees)) || eligibleIds.has(idOf(d))));
}

export function departmentAboveId(v: AiHireValues, departments: readonly PlacementDepartment[]): string | undefined {
  if (v.heads_mode === "new") return v.new_department_parent_id || undefined;
  return firstParentDepartmentId(findById(departments, v.heads_department_id));
}

// Until the user touches the box: on exactly when it heads a department
// that has no department above it.
export function seatDefault(v: AiHireValues, departments: readonly PlacementDepartment[]): boolean {
  return v.executive_mode !== "inside" && !departmentAboveId(v, departments);
}

export function executiveManagerCandidates<E extends PlacementEmployee>(
  v: AiHireValues,
  activeEmployees: readonly E[],
  departments: readonly PlacementDepartment[],
): E[] {
  if (v.executive_mode === "inside") return activeEmployees.filter(isPerson);
  const above = findById(departments, departmentAboveId(v, departments));
  return activeEmployees.filter((e) => isExecutiveManagerCandidate(e, above, activeEmployees));
}

// The manager after the candidates changed: kept while it is a candidate,
// else the user when the user is one, else none.
export function managerAfterCandidates(current: string, candidates: readonly PlacementEmployee[], userId: string | null | undefined): string {
  if (!current) return current;
  const ids = new Set(candidates.map(idOf));
  if (ids.has(current)) return current;
  return userId && ids.has(userId) ? userId : "";
}

export type ExecutiveSettleContext = {
  offered: readonly ExecutiveMode[];
  insideDepartments: readonly PlacementDepartment[];
  // Executive team's department, the wizard's department, the user's own.
  preferredInside: readonly (string | null | undefined)[];
  departments: readonly PlacementDepartment[];
  activeEmployees: readonly PlacementEmployee[];
  userId: string | null | undefined;
  seatTouched: boolean;
  fromExecutiveTeam: boolean;
};

// The AI Executive's fields brought in line with the lists they depend on:
// an offered mode, an offered inside department, the seat's default until
// touched, and a manager among the candidates.
export function settleExecutive(v: AiHireValues, ctx: ExecutiveSettleContext): AiHireValues {
  const out: AiHireValues = { ...v, executive_mode: correctedMode(v.executive_mode, ctx.offered) };
  out.inside_department_id = insideDepartmentChoice(out.inside_department_id, ctx.insideDepartments, ctx.preferredInside);
  if (ctx.fromExecutiveTeam) out.executive_seat = true;
  else if (!ctx.seatTouched) out.executive_seat = seatDefault(out, ctx.departments);
  out.reports_to = managerAfterCandidates(out.reports_to, executiveManagerCandidates(out, ctx.activeEmployees, ctx.departments), ctx.userId);
  return out;
}
