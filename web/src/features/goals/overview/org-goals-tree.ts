// The organization overview's tree: departments, their teams and the teams'
// members with their goal counts, cut to the part of the organization the
// viewer's access level shows. Built afresh from the lists on every render.
// Pure.
import { entityId, idText } from "../../../api/records/identity";
import { listOf } from "../../../api/records/list-reply";
import type { AccessLevelName } from "../../../domains/people/permissions/access-levels";

export type TreeGoal = { owner_id: string; status: string; progress_percentage: number };

type NamedRecord = { _id?: unknown; id?: unknown; name?: string };
export type TreeEmployee = NamedRecord & { team_id?: unknown };
export type TreeTeam = NamedRecord & { department_id?: unknown };
export type TreeDepartment = NamedRecord;

export type OrgMember<G extends TreeGoal> = {
  id: string;
  name: string;
  goalCount: number;
  activeCount: number;
  completedCount: number;
  avgProgress: number;
  goals: G[];
};
export type OrgTeam<G extends TreeGoal> = { id: string; name: string; employees: OrgMember<G>[] };
export type OrgDepartment<G extends TreeGoal> = {
  id: string;
  name: string;
  totalGoals: number;
  activeGoals: number;
  teams: OrgTeam<G>[];
};

export type OrgViewer = { accessLevel: AccessLevelName | null; teamId: string; departmentId: string };

// A list as the service may send it: bare, or under `data`.
export type ListReply<T> = readonly T[] | { data?: readonly T[] } | null | undefined;

// Unlike the goals page's "active" filter, the overview counts work under
// way, flagged or not, and leaves goals not yet started out.
const ACTIVE_STATUSES: ReadonlySet<string> = new Set(["in_progress", "at_risk", "overdue"]);

type Visible = { departments: ReadonlySet<string> | "all"; teams: ReadonlySet<string> | "all" };

function visiblePart(viewer: OrgViewer, teams: readonly TreeTeam[]): Visible {
  const level = viewer.accessLevel;
  if (level === "ceo" || level === "cLevelExecutive") return { departments: "all", teams: "all" };
  if (level === "mLevelExecutive") {
    if (!viewer.departmentId) return { departments: new Set(), teams: new Set() };
    return { departments: new Set([viewer.departmentId]), teams: "all" };
  }
  const own = viewer.teamId ? teams.find((team) => entityId(team) === viewer.teamId) : undefined;
  if (!own) return { departments: new Set(), teams: new Set() };
  return { departments: new Set([idText(own.department_id)]), teams: new Set([viewer.teamId]) };
}

const shows = (set: ReadonlySet<string> | "all", id: string) => set === "all" || set.has(id);

function memberOf<G extends TreeGoal>(employee: TreeEmployee, goalsByOwner: ReadonlyMap<string, G[]>): OrgMember<G> {
  const id = entityId(employee);
  const goals = goalsByOwner.get(id) ?? [];
  const total = goals.reduce((sum, goal) => sum + (Number.isFinite(goal.progress_percentage) ? goal.progress_percentage : 0), 0);
  return {
    id,
    name: employee.name ?? "",
    goalCount: goals.length,
    activeCount: goals.filter((goal) => ACTIVE_STATUSES.has(goal.status)).length,
    completedCount: goals.filter((goal) => goal.status === "completed").length,
    avgProgress: goals.length > 0 ? Math.round(total / goals.length) : 0,
    goals,
  };
}

// Array.prototype.sort is stable, so ties keep the lists' own order.
const byCountDesc = <T>(count: (item: T) => number) => (a: T, b: T) => count(b) - count(a);

export function buildOrgGoalsTree<G extends TreeGoal>(
  goals: readonly G[],
  employeesReply: ListReply<TreeEmployee>,
  teamsReply: ListReply<TreeTeam>,
  departmentsReply: ListReply<TreeDepartment>,
  viewer: OrgViewer,
): OrgDepartment<G>[] {
  const employees = listOf<TreeEmployee>(employeesReply);
  const teams = listOf<TreeTeam>(teamsReply);
  const visible = visiblePart(viewer, teams);

  const goalsByOwner = new Map<string, G[]>();
  for (const goal of goals) {
    const list = goalsByOwner.get(goal.owner_id);
    if (list) list.push(goal);
    else goalsByOwner.set(goal.owner_id, [goal]);
  }

  const tree: OrgDepartment<G>[] = [];
  for (const department of listOf<TreeDepartment>(departmentsReply)) {
    const departmentId = entityId(department);
    if (!shows(visible.departments, departmentId)) continue;
    const departmentTeams: OrgTeam<G>[] = [];
    for (const team of teams) {
      const teamId = entityId(team);
      if (idText(team.department_id) !== departmentId || !shows(visible.teams, teamId)) continue;
      const members = employees
        .filter((employee) => idText(employee.team_id) === teamId)
        .map((employee) => memberOf(employee, goalsByOwner))
        .sort(byCountDesc((member) => member.goalCount));
      if (members.length > 0) departmentTeams.push({ id: teamId, name: team.name ?? "", employees: members });
    }
    if (departmentTeams.length === 0) continue;
    const members = departmentTeams.flatMap((team) => team.employees);
    tree.push({
      id: departmentId,
      name: department.name ?? "",
      totalGoals: members.reduce((sum, member) => sum + member.goalCount, 0),
      activeGoals: members.reduce((sum, member) => sum + member.activeCount, 0),
      teams: departmentTeams,
    });
  }
  return tree.sort(byCountDesc((department) => department.totalGoals));
}
