// The layout's boxes and cards filled with what the current records say:
// names, colours, counts, heads, badges, statuses, pending transfers and the
// buttons the user may use. Runs on every change of the records without
// laying the chart out again. Pure.
import { aiExecutiveTitle, aiLedTeamIds, isCompanyExecutive } from "../../ai-employees/placement/ai-units";
import { idOf, isActive, isSystemDepartment } from "../../people/selects/org-records";
import type { OrgChartNode } from "../chart/types";
import type { DepartmentCardData, EmployeeCardData, TeamCardData } from "./card-data";
import { DEPARTMENT_PALETTE, initialsOf, memberBadges } from "./card-rules";
import { mayRunAction, personCardPermissions, type Checks } from "./card-permissions";
import type { TransferRecord, ViewDepartment, ViewEmployee, ViewRole, ViewTeam } from "./view-records";

export type EnrichContext = {
  departments: readonly ViewDepartment[];
  teams: readonly ViewTeam[];
  employees: readonly ViewEmployee[];
  roles: readonly ViewRole[];
  pendingTransfers: ReadonlyMap<string, TransferRecord>;
  pendingCounts: ReadonlyMap<string, number>;
  checks: Checks;
  userId: string | null;
  canHireAi: boolean;
  aiPermissions: (employeeId: string) => Readonly<Record<string, boolean>>;
  t: (key: string) => string;
};

export type CardData = DepartmentCardData | TeamCardData | EmployeeCardData;

const nameOf = (e: ViewEmployee | undefined) => (e ? e.name || e.email || undefined : undefined);

const DEPARTMENT_ACTIONS = ["edit-dept", "change-dept-head", "add-team", "delete-dept"];
const TEAM_ACTIONS = ["edit-team", "change-team-manager", "add-member", "delete-team"];

function scopedGrants(checks: Checks, actions: readonly string[], teamId: string | null, departmentId: string | null) {
  return Object.fromEntries(actions.map((a) => [a, mayRunAction(checks, a, { teamId, departmentId })]));
}

// One pass over the records builds the lookups every card reads.
export function enrichmentIndex(ctx: EnrichContext) {
  const people = new Map(ctx.employees.map((e) => [idOf(e), e]));
  const teams = new Map(ctx.teams.map((t) => [idOf(t), t]));
  const roles = new Map(ctx.roles.map((r) => [idOf(r), r.name ?? ""]));
  const perDept = new Map<string, number>();
  const perTeam = new Map<string, number>();
  for (const e of ctx.employees) {
    if (!isActive(e)) continue;
    if (e.department_id) perDept.set(e.department_id, (perDept.get(e.department_id) ?? 0) + 1);
    if (e.team_id) perTeam.set(e.team_id, (perTeam.get(e.team_id) ?? 0) + 1);
  }
  const colourSlot = new Map(ctx.departments.filter((d) => !isSystemDepartment(d)).map((d, i) => [idOf(d), i]));
  const aiTeams = aiLedTeamIds(ctx.teams as never, ctx.employees as never);
  return { people, teams, roles, perDept, perTeam, colourSlot, aiTeams };
}

type Index = ReturnType<typeof enrichmentIndex>;

export function departmentHead(deptId: string, ctx: EnrichContext, index: Index): ViewEmployee | undefined {
  let head: ViewEmployee | undefined;
  for (const team of ctx.teams) {
    if (team.department_id !== deptId || !(team.is_executive_team || team.is_office) || !team.manager_id) continue;
    const manager = index.people.get(team.manager_id);
    if (manager && isActive(manager)) head = manager;
  }
  return head ?? ctx.employees.find((e) => e.department_id === deptId && isActive(e) && e.is_department_head);
}

export function departmentData(deptId: string, ctx: EnrichContext, index: Index): DepartmentCardData & { actionPermissions: Record<string, boolean> } {
  const dept = ctx.departments.find((d) => idOf(d) === deptId);
  const slot = index.colourSlot.get(deptId) ?? 0;
  const exec = ctx.teams.find((t) => t.department_id === deptId && t.is_executive_team);
  return {
    label: dept?.name ?? "",
    color: dept?.color_code || DEPARTMENT_PALETTE[slot % DEPARTMENT_PALETTE.length]!,
    employeeCount: index.perDept.get(deptId) ?? 0,
    headName: nameOf(departmentHead(deptId, ctx, index)),
    deptId,
    execTeamId: exec ? idOf(exec) : undefined,
    hasDeptHead: Boolean(exec?.manager_id),
    actionPermissions: scopedGrants(ctx.checks, DEPARTMENT_ACTIONS, null, deptId),
  };
}

export function teamData(teamId: string, deptId: string, ctx: EnrichContext, index: Index): TeamCardData & { actionPermissions: Record<string, boolean> } {
  const team = index.teams.get(teamId);
  const grants = scopedGrants(ctx.checks, TEAM_ACTIONS, teamId, deptId);
  return {
    label: team?.name ?? "",
    managerName: nameOf(team?.manager_id ? index.people.get(team.manager_id) : undefined),
    hasManager: Boolean(team?.manager_id),
    employeeCount: index.perTeam.get(teamId) ?? 0,
    teamId,
    deptId,
    isExecutive: Boolean(team?.is_executive_team),
    isOffice: Boolean(team?.is_office),
    isAiTeam: index.aiTeams.has(teamId),
    isCompanyExecutive: isCompanyExecutive(team as never),
    canHireAi: ctx.canHireAi,
    canManageTeam: Object.values(grants).some(Boolean),
    actionPermissions: grants,
  };
}

export function employeeData(empId: string, teamId: string, deptId: string, ctx: EnrichContext, index: Index): EmployeeCardData {
  const e = index.people.get(empId) ?? { id: empId };
  const team = teamId ? index.teams.get(teamId) : undefined;
  const transfer = ctx.pendingTransfers.get(empId);
  const count = ctx.pendingCounts.get(empId) ?? 0;
  const isAi = e.kind === "ai";
  const targetName = transfer ? transfer.target_team_name || (transfer.target_team_id ? index.teams.get(transfer.target_team_id)?.name : undefined) : undefined;
  return {
    empId,
    teamId,
    deptId,
    label: e.name || e.email || ctx.t("chart.unknown"),
    initials: initialsOf(e.name || e.email || "?"),
    roleName: aiExecutiveTitle(e as never, ctx.t) ?? (e.role_id ? index.roles.get(e.role_id) || undefined : undefined),
    badges: memberBadges(e as never, team, empId),
    seniority: e.seniority_level || undefined,
    kind: isAi ? "ai" : "human",
    aiState: e.ai?.state,
    activityStatus: e.activity_status || "offline",
    pendingTransfer: transfer ? { id: idOf(transfer), targetTeamName: targetName || undefined } : undefined,
    pendingActionsCount: count > 0 ? count : undefined,
    actionPermissions: isAi
      ? ctx.aiPermissions(empId)
      : personCardPermissions(ctx.checks, { id: empId, teamId: teamId || null, departmentId: deptId || null, accessLevel: e.access_level }, ctx.userId),
  };
}

export function enrichNode(node: OrgChartNode, ctx: EnrichContext, index: Index): CardData {
  if (node.type === "departmentGroup") return departmentData(node.data.deptId, ctx, index);
  if (node.type === "teamGroup") return teamData(node.data.teamId, node.data.deptId, ctx, index);
  return employeeData(node.data.empId, node.data.teamId, node.data.deptId, ctx, index);
}

function sameValue(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (!a || !b || typeof a !== "object" || typeof b !== "object") return false;
  const ka = Object.keys(a);
  const kb = Object.keys(b);
  if (ka.length !== kb.length) return false;
  return ka.every((k) => (a as Record<string, unknown>)[k] === (b as Record<string, unknown>)[k]);
}

// Gives back the earlier object when nothing in it changed, so the memoised
// cards see the same data and do not draw again.
export function keepUnchanged<T extends object>(previous: T | undefined, next: T): T {
  if (!previous) return next;
  const pk = Object.keys(previous);
  const nk = Object.keys(next);
  if (pk.length !== nk.length) return next;
  for (const k of nk) if (!sameValue((previous as Record<string, unknown>)[k], (next as Record<string, unknown>)[k])) return next;
  return previous;
}
