// Who of a team works on which task: the status filter and search of the
// assignments views, the trees (members, then their projects, then tasks;
// projects, then their members, then tasks; or teams, then their members'
// trees) and the figures of a group (progress and the earliest open due
// date). Shared by the team and department pages. Pure.
import { format, isValid, parseISO } from "date-fns";

export type AssignedTask = {
  id?: unknown;
  title?: string | null;
  assignee_id?: unknown;
  project_id?: unknown;
  project_name?: string | null;
  status_name?: string | null;
  priority?: string | null;
  due_date?: string | null;
  completed_at?: string | null;
};

export type GroupProject = { id?: unknown; name?: string | null; status_details?: { name?: string | null } | null };
export type GroupMember = { id?: unknown; name?: string | null };

export const STATUS_FILTERS = ["all", "not_started", "in_progress", "completed"] as const;
export type StatusFilter = (typeof STATUS_FILTERS)[number];

const idOf = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const lower = (value: string | null | undefined) => (value ?? "").toLowerCase();

export function isTaskDone(task: AssignedTask): boolean {
  if (task.completed_at) return true;
  const status = lower(task.status_name);
  return status === "completed" || status === "done";
}

export function matchesStatusFilter(task: AssignedTask, filter: StatusFilter): boolean {
  if (filter === "all") return true;
  const done = isTaskDone(task);
  if (filter === "completed") return done;
  const notStarted = lower(task.status_name) === "not started";
  return !done && (filter === "not_started" ? notStarted : !notStarted);
}

// Looks up members and projects by id once for a whole list.
export type Directory<M extends GroupMember, P extends GroupProject> = {
  member: (id: unknown) => M | undefined;
  project: (id: unknown) => P | undefined;
};

export function directory<M extends GroupMember, P extends GroupProject>(members: readonly M[], projects: readonly P[]): Directory<M, P> {
  const byMember = new Map(members.map((m) => [idOf(m.id), m]));
  const byProject = new Map(projects.map((p) => [idOf(p.id), p]));
  return { member: (id) => byMember.get(idOf(id)), project: (id) => byProject.get(idOf(id)) };
}

// The tasks of the team's members, in the task list's order.
export function memberTasks<T extends AssignedTask>(tasks: readonly T[], dir: Directory<GroupMember, GroupProject>): T[] {
  return tasks.filter((t) => idOf(t.assignee_id) !== "" && dir.member(t.assignee_id) !== undefined);
}

export function projectNameOf(task: AssignedTask, dir: Directory<GroupMember, GroupProject>): string {
  return dir.project(task.project_id)?.name ?? task.project_name ?? "";
}

export function filterTasks<T extends AssignedTask>(
  tasks: readonly T[],
  filter: StatusFilter,
  search: string,
  dir: Directory<GroupMember, GroupProject>,
): T[] {
  const needle = search.trim().toLowerCase();
  return tasks.filter((task) => {
    if (idOf(task.assignee_id) === "") return false;
    if (!matchesStatusFilter(task, filter)) return false;
    if (needle === "") return true;
    const haystacks = [dir.member(task.assignee_id)?.name ?? "", projectNameOf(task, dir), task.title ?? ""];
    return haystacks.some((text) => text.toLowerCase().includes(needle));
  });
}

// A project the list lacks stands in as the task's project_id and name; it
// has no status and opens nothing.
export type ProjectRef<P extends GroupProject> = { record: P | null; id: string; name: string };

export type ProjectGroup<T, P extends GroupProject> = { project: ProjectRef<P>; tasks: T[] };
export type PersonRow<T, M, P extends GroupProject> = { employee: M; projectGroups: ProjectGroup<T, P>[] };
export type AssigneeGroup<T, M> = { employee: M; tasks: T[] };
export type ProjectRow<T, M, P extends GroupProject> = { project: ProjectRef<P>; assigneeGroups: AssigneeGroup<T, M>[] };

function gather<T>(items: readonly T[], keyOf: (item: T) => string): Map<string, T[]> {
  const groups = new Map<string, T[]>();
  for (const item of items) {
    const key = keyOf(item);
    const group = groups.get(key);
    if (group) group.push(item);
    else groups.set(key, [item]);
  }
  return groups;
}

const byName = (a: string | null | undefined, b: string | null | undefined) => (a ?? "").localeCompare(b ?? "");

function projectRef<P extends GroupProject>(projectId: string, tasks: readonly AssignedTask[], dir: Directory<GroupMember, P>): ProjectRef<P> {
  const record = projectId === "" ? undefined : dir.project(projectId);
  if (record) return { record, id: projectId, name: record.name ?? "" };
  return { record: null, id: projectId, name: tasks[0]?.project_name || projectId };
}

// Tasks without a project form one group of their own, named after the
// task's project_name, sorted after the projects.
const projectOrder = (a: ProjectRef<GroupProject>, b: ProjectRef<GroupProject>) =>
  a.id === "" && b.id !== "" ? 1 : b.id === "" && a.id !== "" ? -1 : byName(a.name, b.name);

export function groupTasksByPerson<T extends AssignedTask, M extends GroupMember, P extends GroupProject>(
  tasks: readonly T[],
  dir: Directory<M, P>,
): PersonRow<T, M, P>[] {
  const rows: PersonRow<T, M, P>[] = [];
  for (const [assignee, own] of gather(tasks, (t) => idOf(t.assignee_id))) {
    const employee = dir.member(assignee);
    if (!employee) continue;
    const projectGroups = [...gather(own, (t) => idOf(t.project_id))].map(([projectId, list]) => ({
      project: projectRef(projectId, list, dir),
      tasks: list,
    }));
    projectGroups.sort((a, b) => projectOrder(a.project, b.project));
    rows.push({ employee, projectGroups });
  }
  return rows.sort((a, b) => byName(a.employee.name, b.employee.name));
}

export function groupTasksByProject<T extends AssignedTask, M extends GroupMember, P extends GroupProject>(
  tasks: readonly T[],
  dir: Directory<M, P>,
): ProjectRow<T, M, P>[] {
  const placed = tasks.filter((t) => idOf(t.assignee_id) !== "" && idOf(t.project_id) !== "");
  const rows: ProjectRow<T, M, P>[] = [];
  for (const [projectId, list] of gather(placed, (t) => idOf(t.project_id))) {
    const assigneeGroups: AssigneeGroup<T, M>[] = [];
    for (const [assignee, own] of gather(list, (t) => idOf(t.assignee_id))) {
      const employee = dir.member(assignee);
      if (employee) assigneeGroups.push({ employee, tasks: own });
    }
    if (assigneeGroups.length === 0) continue;
    assigneeGroups.sort((a, b) => byName(a.employee.name, b.employee.name));
    rows.push({ project: projectRef(projectId, list, dir), assigneeGroups });
  }
  return rows.sort((a, b) => byName(a.project.name, b.project.name));
}

export type GroupTeam = { id?: unknown; name?: string | null };
export type TeamRow<T, M, P extends GroupProject, G extends GroupTeam> = { team: G; employeeGroups: PersonRow<T, M, P>[] };

// Each team with its members' trees as in the grouping by person; a team
// none of whose members has a task is left out, and a member without a team
// is in no team's row.
export function groupTasksByTeam<T extends AssignedTask, M extends GroupMember & { team_id?: unknown }, P extends GroupProject, G extends GroupTeam>(
  tasks: readonly T[],
  teams: readonly G[],
  members: readonly M[],
  dir: Directory<M, P>,
): TeamRow<T, M, P, G>[] {
  const rows: TeamRow<T, M, P, G>[] = [];
  for (const team of teams) {
    const teamId = idOf(team.id);
    if (teamId === "") continue;
    const own = new Set(members.filter((m) => idOf(m.team_id) === teamId).map((m) => idOf(m.id)));
    const employeeGroups = groupTasksByPerson(tasks.filter((t) => own.has(idOf(t.assignee_id))), dir);
    if (employeeGroups.length > 0) rows.push({ team, employeeGroups });
  }
  return rows.sort((a, b) => byName(a.team.name, b.team.name));
}

export type TaskProgress = { done: number; total: number; percent: number };

export function taskProgress(tasks: readonly AssignedTask[]): TaskProgress {
  const done = tasks.filter(isTaskDone).length;
  return { done, total: tasks.length, percent: tasks.length > 0 ? Math.round((done / tasks.length) * 100) : 0 };
}

function dueMoment(value: string | null | undefined): Date | null {
  if (typeof value !== "string" || value.trim() === "") return null;
  const parsed = parseISO(value.trim());
  if (isValid(parsed)) return parsed;
  const loose = new Date(value);
  return isValid(loose) ? loose : null;
}

// The earliest due date among the tasks still open; the first met wins a tie.
export function earliestOpenDueDate(tasks: readonly AssignedTask[]): Date | null {
  let earliest: Date | null = null;
  for (const task of tasks) {
    if (isTaskDone(task)) continue;
    const due = dueMoment(task.due_date);
    if (due && (earliest === null || due.getTime() < earliest.getTime())) earliest = due;
  }
  return earliest;
}

// "Jan 5, 2026" whatever the interface language; a dash for nothing.
export function formatShortDate(value: Date | string | null | undefined): string {
  const date = value instanceof Date ? value : dueMoment(value);
  return date ? format(date, "MMM d, yyyy") : "—";
}

export type AssignmentExportRow = { employee: string; project: string; task: string; status: string };

// One row per task of a member, in the task list's order, for the exports:
// every assigned task, whatever the view's search, filter or grouping.
export function assignmentExportRows(members: readonly GroupMember[], projects: readonly GroupProject[], tasks: readonly AssignedTask[]): AssignmentExportRow[] {
  const dir = directory(members, projects);
  return memberTasks(tasks, dir).map((task) => ({
    employee: dir.member(task.assignee_id)?.name ?? "",
    project: dir.project(task.project_id)?.name || task.project_name || "--",
    task: task.title || "--",
    status: task.status_name ? task.status_name.replace(/_/g, " ") : "--",
  }));
}
