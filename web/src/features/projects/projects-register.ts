// The projects register on paper: which groups a user may see and which one
// stays chosen, the figures the page computes per project (task counts,
// members, actual hours and cost, progress), the shown projects, the four
// counts and the projects by status. Pure.
import { entityId } from "../../api/records/identity";
import type { Project, ProjectAssignment, Subtask, Task, WorkStatus } from "../../api/records/work";
import { categoryOfItem, type StatusCategoryMap } from "../../domains/projects/status-categories";
import { DEFAULT_PROPOSAL_STATUSES, PROPOSAL_CATEGORY, isProjectOverdue, projectGroup, type ProjectGroup } from "../../domains/projects/proposal-pipeline";

export type MilestoneSummary = { id?: string; _id?: string; name?: string; status_name?: string; due_date?: string; completed_date?: string | null };

// The fields of a project the register reads beyond the shared record.
export type RegisterProject = Project & {
  description?: string;
  tags?: string[];
  milestones?: MilestoneSummary[];
  rejection_reason?: string;
  task_completed_count?: number;
};

export type RegisterFilters = { group: ProjectGroup; search: string; priority: string; client: string };
export type TaskCounts = { total: number; completed: number; assigned: number };
export type Actuals = { hours: number; cost: number };
export type GroupCounts = { client: number; internal: number; proposals: number; overdue: number };

export const ALL = "all";
export const GROUPS: readonly ProjectGroup[] = ["client", "internal", "proposals"];
export const UNKNOWN_STATUS = "Unknown";
export const OTHER_COLOR = "#888888";

const idText = (value: unknown) => (value === null || value === undefined ? "" : String(value));
const hoursOf = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const orderOf = (s: WorkStatus) => (typeof s.order === "number" && Number.isFinite(s.order) ? s.order : 0);

export const byOrder = (statuses: readonly WorkStatus[]) => [...statuses].sort((a, b) => orderOf(a) - orderOf(b));

export function splitProjectStatuses(statuses: readonly WorkStatus[]): { production: WorkStatus[]; proposal: WorkStatus[] } {
  const sorted = byOrder(statuses);
  const proposal = sorted.filter((s) => s.category === PROPOSAL_CATEGORY);
  return {
    production: sorted.filter((s) => s.category !== PROPOSAL_CATEGORY),
    proposal: proposal.length > 0 ? proposal : [...DEFAULT_PROPOSAL_STATUSES],
  };
}

export type GroupRules = { atManagement: boolean; clientFilterSet: boolean };

export function visibleGroups({ atManagement, clientFilterSet }: GroupRules): ProjectGroup[] {
  return GROUPS.filter((g) => !(g === "internal" && clientFilterSet) && !(g === "proposals" && !atManagement));
}

// The chosen group as it may stay: proposals need management level; a client
// filter has no internal projects, so it shows that client's proposals when
// it has those and no client projects.
export function keptGroup(group: ProjectGroup, rules: GroupRules, counts: Pick<GroupCounts, "client" | "proposals">): ProjectGroup {
  if (group === "proposals" && !rules.atManagement) return "client";
  if (group === "internal" && rules.clientFilterSet) {
    return rules.atManagement && counts.client === 0 && counts.proposals > 0 ? "proposals" : "client";
  }
  return group;
}

export function initialGroup(viewParam: string | null, savedFirst: string | undefined): ProjectGroup {
  const pick = (value: string | null | undefined) => (GROUPS as readonly string[]).includes(value ?? "") ? (value as ProjectGroup) : null;
  return pick(viewParam) ?? pick(savedFirst) ?? "client";
}

export function projectTaskCounts(tasks: readonly Task[], categories: StatusCategoryMap): Map<string, TaskCounts> {
  const counts = new Map<string, TaskCounts>();
  for (const task of tasks) {
    const projectId = idText(task.project_id);
    if (!projectId) continue;
    const entry = counts.get(projectId) ?? { total: 0, completed: 0, assigned: 0 };
    entry.total += 1;
    if (task.assignee_id) entry.assigned += 1;
    if (categoryOfItem(task, categories) === "completed") entry.completed += 1;
    counts.set(projectId, entry);
  }
  return counts;
}

export function memberCounts(assignments: readonly ProjectAssignment[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const a of assignments) {
    const id = idText(a.project_id);
    if (id) counts.set(id, (counts.get(id) ?? 0) + 1);
  }
  return counts;
}

type BudgetParts = {
  overall?: Record<string, unknown>;
  billing?: { hourly_rate?: unknown };
  by_resource?: Array<{ role?: string; rate?: unknown; actual_hours?: unknown }>;
};

export function budgetParts(project: Pick<Project, "budget">): BudgetParts | null {
  const b = project.budget;
  return b !== null && typeof b === "object" && !Array.isArray(b) ? (b as BudgetParts) : null;
}

type SubtaskHours = Pick<Subtask, "task_id" | "actual_hours"> & { resource_role?: string };

// Hours booked on a project's tasks and their subtasks, and what they cost:
// per resource row at its rate for resource budgets, else at the billing
// rate. Only projects with tasks get an entry.
export function projectActuals(
  projects: readonly RegisterProject[],
  tasks: readonly Task[],
  subtasks: readonly SubtaskHours[],
): Map<string, Actuals> {
  const totals = new Map<string, { hours: number; byRole: Map<string, number> }>();
  const projectOfTask = new Map<string, string>();
  const add = (projectId: string, hours: number, role: string | undefined) => {
    const entry = totals.get(projectId) ?? { hours: 0, byRole: new Map<string, number>() };
    entry.hours += hours;
    if (role) entry.byRole.set(role, (entry.byRole.get(role) ?? 0) + hours);
    totals.set(projectId, entry);
  };
  for (const task of tasks) {
    const projectId = idText(task.project_id);
    if (!projectId) continue;
    projectOfTask.set(entityId(task), projectId);
    add(projectId, hoursOf(task.actual_hours), task.resource_role);
  }
  for (const sub of subtasks) {
    const projectId = projectOfTask.get(idText(sub.task_id));
    if (projectId) add(projectId, hoursOf(sub.actual_hours), sub.resource_role);
  }
  const out = new Map<string, Actuals>();
  for (const project of projects) {
    const id = entityId(project);
    const entry = totals.get(id);
    if (!entry) continue;
    const budget = budgetParts(project);
    const rows = budget?.by_resource;
    let cost: number;
    if (project.budget_structure_type === "resource" && Array.isArray(rows) && rows.length > 0) {
      cost = rows.reduce((sum, row) => {
        const recorded = row.role ? entry.byRole.get(row.role) : undefined;
        const hours = recorded ?? hoursOf(row.actual_hours);
        return sum + hours * hoursOf(row.rate);
      }, 0);
    } else {
      cost = entry.hours * hoursOf(budget?.billing?.hourly_rate);
    }
    out.set(id, { hours: entry.hours, cost });
  }
  return out;
}

export type Figures = { taskCounts: ReadonlyMap<string, TaskCounts>; members: ReadonlyMap<string, number>; actuals: ReadonlyMap<string, Actuals> };

// Each shown project is a copy with the page's own figures.
export function withFigures(project: RegisterProject, figures: Figures): RegisterProject {
  const id = entityId(project);
  const counts = figures.taskCounts.get(id);
  const total = counts?.total ?? 0;
  const completed = counts?.completed ?? 0;
  const copy: RegisterProject = {
    ...project,
    member_count: figures.members.get(id) ?? 0,
    task_count: total,
    task_completed_count: completed,
    progress_percentage: total > 0 ? Math.round((completed / total) * 100) : 0,
  };
  const actuals = figures.actuals.get(id);
  const budget = budgetParts(project);
  if (actuals && budget?.overall) {
    copy.budget = { ...budget, overall: { ...budget.overall, actual_cost: actuals.cost, actual_hours: actuals.hours } };
  }
  return copy;
}

const matchesSearch = (project: RegisterProject, search: string) => {
  const needle = search.trim().toLowerCase();
  if (!needle) return true;
  return (project.name ?? "").toLowerCase().includes(needle) || (project.description ?? "").toLowerCase().includes(needle);
};

export function shownProjects(projects: readonly RegisterProject[], filters: RegisterFilters, figures: Figures): RegisterProject[] {
  return projects
    .filter(
      (p) =>
        !p.is_archived &&
        projectGroup(p) === filters.group &&
        matchesSearch(p, filters.search) &&
        (filters.priority === ALL || p.priority === filters.priority) &&
        (filters.client === ALL || idText(p.client_id) === filters.client),
    )
    .map((p) => withFigures(p, figures));
}

// Over the non-archived projects of the client filter; search and priority
// leave the counts alone.
export function groupCounts(projects: readonly RegisterProject[], client: string, today?: string): GroupCounts {
  const counts: GroupCounts = { client: 0, internal: 0, proposals: 0, overdue: 0 };
  for (const p of projects) {
    if (p.is_archived || (client !== ALL && idText(p.client_id) !== client)) continue;
    const group = projectGroup(p);
    counts[group] += 1;
    if (group !== "proposals" && isProjectOverdue(p, today)) counts.overdue += 1;
  }
  return counts;
}

// Status name to projects, starting with every status of the group in
// order; a name outside the group's statuses joins at the end.
export function projectsByStatus(projects: readonly RegisterProject[], statuses: readonly WorkStatus[]): Map<string, RegisterProject[]> {
  const map = new Map<string, RegisterProject[]>();
  for (const s of statuses) if (s.name && !map.has(s.name)) map.set(s.name, []);
  for (const p of projects) {
    const name = p.status_details?.name || UNKNOWN_STATUS;
    const list = map.get(name);
    if (list) list.push(p);
    else map.set(name, [p]);
  }
  return map;
}

export type StatusSection = { name: string; color: string; projects: RegisterProject[] };

// The list's sections: the group's statuses in order in their colours, then
// the others grey; empty ones are left out.
export function listSections(byStatus: ReadonlyMap<string, RegisterProject[]>, statuses: readonly WorkStatus[]): StatusSection[] {
  const colorOf = new Map(statuses.filter((s) => s.name).map((s) => [s.name as string, s.color || OTHER_COLOR]));
  const known = [...byStatus].filter(([name]) => colorOf.has(name));
  const others = [...byStatus].filter(([name]) => !colorOf.has(name));
  return [...known, ...others]
    .filter(([, list]) => list.length > 0)
    .map(([name, list]) => ({ name, color: colorOf.get(name) ?? OTHER_COLOR, projects: list }));
}

// Every client a project names (archived projects too): the client picker
// keeps these even when their client is archived, and lists those the
// client list lacks under "Other".
export function projectClients(projects: readonly RegisterProject[]): Record<string, string> {
  const out: Record<string, string> = {};
  for (const p of projects) {
    const id = idText(p.client_id);
    if (id && p.client_name && !Object.hasOwn(out, id)) out[id] = p.client_name;
  }
  return out;
}
