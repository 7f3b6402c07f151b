// The work view's one tree of milestones, tasks and subtasks, and the
// figures every view of it reads: completion, tracked minutes, roll-ups,
// status colours and the project's budget shape. Pure.
import { entityId, idText } from "../../../api/records/identity";
import type { Milestone, Project, ProjectAssignment, Subtask, Task, WorkStatus } from "../../../api/records/work";
import type { BudgetPhase, ResourceLine } from "../../../domains/projects/work-item/work-item-figures";
import type { StatusCategoryMap } from "../../../domains/projects/status-categories";
import { finiteOrZero } from "../../../lib/finite-number";

export type WorkKind = "task" | "subtask" | "milestone";

export type WorkCategories = { task: StatusCategoryMap; subtask: StatusCategoryMap; milestone: StatusCategoryMap };

export type WorkTree = {
  milestones: Milestone[];
  tasksByMilestone: ReadonlyMap<string, Task[]>;
  unassignedTasks: Task[];
  subtasksByTaskId: ReadonlyMap<string, Subtask[]>;
  projectSubtasks: Subtask[];
};

// Tracked minutes of the attribution roll-up, by work-item id.
export type MinutesMap = Readonly<Record<string, number>>;

const text = (value: unknown) => (typeof value === "string" ? value : "");

type Placed = { order?: number; start_date?: string };

// By `order`, then by start date as text, undated first; equal items keep
// the order the service gave.
export function byOrderThenStart<T extends Placed>(items: readonly T[]): T[] {
  return [...items].sort((a, b) => finiteOrZero(a.order) - finiteOrZero(b.order) || compareText(text(a.start_date), text(b.start_date)));
}

function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

export function buildWorkTree(milestones: readonly Milestone[], tasks: readonly Task[], allSubtasks: readonly Subtask[]): WorkTree {
  const byMilestone = new Map<string, Task[]>();
  const unassigned: Task[] = [];
  for (const task of tasks) {
    const milestoneId = idText(task.milestone_id);
    if (!milestoneId) {
      unassigned.push(task);
      continue;
    }
    const list = byMilestone.get(milestoneId) ?? [];
    list.push(task);
    byMilestone.set(milestoneId, list);
  }
  const tasksByMilestone = new Map([...byMilestone].map(([id, list]) => [id, byOrderThenStart(list)]));

  const taskIds = new Set(tasks.map(entityId));
  const projectSubtasks = allSubtasks.filter((s) => taskIds.has(idText(s.task_id)));
  const grouped = new Map<string, Subtask[]>();
  for (const subtask of projectSubtasks) {
    const taskId = idText(subtask.task_id);
    const list = grouped.get(taskId) ?? [];
    list.push(subtask);
    grouped.set(taskId, list);
  }
  const subtasksByTaskId = new Map(
    [...grouped].map(([id, list]) => [id, [...list].sort((a, b) => compareText(text(a.start_date), text(b.start_date)))]),
  );

  return {
    milestones: byOrderThenStart(milestones),
    tasksByMilestone,
    unassignedTasks: byOrderThenStart(unassigned),
    subtasksByTaskId,
    projectSubtasks,
  };
}

export function isCompletedKey(categories: StatusCategoryMap, key: unknown): boolean {
  const k = idText(key);
  return k !== "" && categories.get(k) === "completed";
}

type WithStatus = { status_id?: unknown; status_name?: string };

export function isStatusCompleted(item: WithStatus, categories: StatusCategoryMap): boolean {
  return isCompletedKey(categories, item.status_name) || isCompletedKey(categories, item.status_id);
}

export function isSubtaskCompleted(subtask: Subtask, categories: StatusCategoryMap): boolean {
  return subtask.is_completed === true || isStatusCompleted(subtask, categories);
}

// The first status of a list, in its order, that counts as completed.
export function firstCompletedStatus(statuses: readonly WorkStatus[], categories: StatusCategoryMap): WorkStatus | undefined {
  return statuses.find((s) => isCompletedKey(categories, entityId(s)) || isCompletedKey(categories, s.name));
}

// Hours entered by hand win over what the roll-up tracked.
export function trackedMinutesOf(id: string, actualHours: number | null | undefined, minutes: MinutesMap): number {
  const hours = finiteOrZero(actualHours);
  if (hours > 0) return Math.round(hours * 60);
  return Math.round(finiteOrZero(minutes[id]));
}

export type ColorMap = Readonly<Record<string, string>>;

export function statusColorMap(statuses: readonly WorkStatus[]): ColorMap {
  const map: Record<string, string> = {};
  for (const status of statuses) {
    if (!status.color) continue;
    const id = entityId(status);
    if (id) map[id] = status.color;
    if (status.name) map[status.name.toLowerCase()] = status.color;
  }
  return map;
}

export function colorOf(item: WithStatus, colors: ColorMap): string | undefined {
  const id = idText(item.status_id);
  return (id ? colors[id] : undefined) ?? (item.status_name ? colors[item.status_name.toLowerCase()] : undefined);
}

export type BudgetShape = {
  resourceBased: boolean;
  phased: boolean;
  byResource: ResourceLine[];
  byPhase: BudgetPhase[];
  currency: string;
};

export function budgetShapeOf(project: Project): BudgetShape {
  const budget = project.budget && typeof project.budget === "object" ? (project.budget as Record<string, unknown>) : {};
  const byResource = Array.isArray(budget.by_resource) ? (budget.by_resource as ResourceLine[]) : [];
  const byPhase = Array.isArray(budget.by_phase) ? (budget.by_phase as BudgetPhase[]) : [];
  const overall = budget.overall && typeof budget.overall === "object" ? (budget.overall as { currency?: unknown }) : {};
  return {
    resourceBased: project.budget_structure_type === "resource",
    phased: project.budget_structure_type === "phased" && byPhase.length > 0,
    byResource,
    byPhase,
    currency: text(overall.currency) || "USD",
  };
}

export type PhasedAssignment = ProjectAssignment & { phase_name?: string };

export function phasedAssignmentsOf(assignments: readonly ProjectAssignment[]): PhasedAssignment[] {
  return assignments.map((a) => ({ ...a, phase_name: a.metadata?.phase_name }));
}

// A phase and its milestone share a name.
export function phaseOfMilestoneMap(milestones: readonly Milestone[], byPhase: readonly BudgetPhase[]): ReadonlyMap<string, string> {
  const names = new Set(byPhase.map((p) => p.phase_name).filter((n): n is string => Boolean(n)));
  const map = new Map<string, string>();
  for (const milestone of milestones) {
    if (milestone.title && names.has(milestone.title)) map.set(entityId(milestone), milestone.title);
  }
  return map;
}

export type EmployeeLookups = {
  employees: ReadonlyArray<{ _id?: string; id?: string; name?: string; email?: string; job_title?: string; position?: string; department_id?: unknown; team_id?: unknown; role_id?: unknown }>;
  departments: ReadonlyArray<{ _id?: string; id?: string; name?: string }>;
  teams: ReadonlyArray<{ _id?: string; id?: string; name?: string }>;
  roles: ReadonlyArray<{ _id?: string; id?: string; name?: string }>;
};

export type WorkEmployeeDetails = { name: string; email: string; job_title: string; department: string; team: string; role: string };

export function employeeDetailsOf(id: string, lookups: EmployeeLookups): WorkEmployeeDetails | undefined {
  if (!id) return undefined;
  const person = lookups.employees.find((e) => entityId(e) === id);
  if (!person) return undefined;
  const nameIn = (list: EmployeeLookups["departments"], key: unknown) => {
    const wanted = idText(key);
    return (wanted ? list.find((x) => entityId(x) === wanted)?.name : undefined) ?? "";
  };
  return {
    name: person.name ?? "",
    email: person.email ?? "",
    job_title: person.job_title || person.position || "",
    department: nameIn(lookups.departments, person.department_id),
    team: nameIn(lookups.teams, person.team_id),
    role: nameIn(lookups.roles, person.role_id),
  };
}

export type WorkFigures = { tasks: number; done: number; active: number; overdue: number };

export type Today = { date: string; nowMs: number };

// A date text of ten characters or more is a calendar day compared as
// text with today; anything shorter is read as a moment.
export function isOverdue(due: string | null | undefined, today: Today): boolean {
  if (!due) return false;
  if (due.length >= 10) return due.slice(0, 10) < today.date;
  const at = Date.parse(due);
  return Number.isFinite(at) && at < today.nowMs;
}

export function isPastDue(due: string | null | undefined, completed: boolean, today: string): boolean {
  if (!due || completed) return false;
  return due.slice(0, 10) < today;
}

const ACTIVE_STATUS_NAMES = new Set(["In Progress", "Review"]);

export function workFigures(
  tasks: readonly Task[],
  projectSubtasks: readonly Subtask[],
  milestones: readonly Milestone[],
  categories: WorkCategories,
  today: Today,
): WorkFigures {
  const taskDone = (t: Task) => isStatusCompleted(t, categories.task);
  const overdueTasks = tasks.filter((t) => !taskDone(t) && isOverdue(t.due_date, today)).length;
  const overdueSubtasks = projectSubtasks.filter((s) => !isSubtaskCompleted(s, categories.subtask) && isOverdue(s.due_date, today)).length;
  const overdueMilestones = milestones.filter((m) => !isStatusCompleted(m, categories.milestone) && isOverdue(m.due_date, today)).length;
  return {
    tasks: tasks.length,
    done: tasks.filter(taskDone).length,
    active: tasks.filter((t) => ACTIVE_STATUS_NAMES.has(t.status_name ?? "")).length,
    overdue: overdueTasks + overdueSubtasks + overdueMilestones,
  };
}

const sumOf = <T>(items: readonly T[], pick: (item: T) => number) => items.reduce((sum, item) => sum + pick(item), 0);

export function subtaskEstimateSum(subtasks: readonly Subtask[]): number {
  return sumOf(subtasks, (s) => finiteOrZero(s.estimated_hours));
}

// A task whose subtasks carry estimates is counted through them.
export function isRollup(subtasks: readonly Subtask[]): boolean {
  return subtaskEstimateSum(subtasks) > 0;
}

export function taskEstimate(task: Task, subtasks: readonly Subtask[]): number {
  return isRollup(subtasks) ? subtaskEstimateSum(subtasks) : finiteOrZero(task.estimated_hours);
}

export function taskMinutes(task: Task, subtasks: readonly Subtask[], minutes: MinutesMap): number {
  const id = entityId(task);
  if (!isRollup(subtasks)) return trackedMinutesOf(id, task.actual_hours, minutes);
  return Math.round(finiteOrZero(minutes[id])) + sumOf(subtasks, (s) => trackedMinutesOf(entityId(s), s.actual_hours, minutes));
}

// Hours entered on the items, without tracked minutes.
export function taskActualHours(task: Task, subtasks: readonly Subtask[]): number {
  return isRollup(subtasks) ? sumOf(subtasks, (s) => finiteOrZero(s.actual_hours)) : finiteOrZero(task.actual_hours);
}

type Subtasks = ReadonlyMap<string, readonly Subtask[]>;
const subtasksOf = (task: Task, subtasks: Subtasks) => subtasks.get(entityId(task)) ?? [];

export function milestoneEstimate(tasks: readonly Task[], subtasks: Subtasks): number {
  return sumOf(tasks, (t) => taskEstimate(t, subtasksOf(t, subtasks)));
}

export function milestoneActualHours(tasks: readonly Task[], subtasks: Subtasks): number {
  return sumOf(tasks, (t) => taskActualHours(t, subtasksOf(t, subtasks)));
}

export function percentOf(doneHours: number, estimate: number): number {
  if (!(estimate > 0)) return 0;
  return Math.min(100, Math.round((doneHours / estimate) * 100));
}

export type BarTone = "complete" | "strong" | "light" | "empty";

export function barTone(percent: number): BarTone {
  if (percent >= 100) return "complete";
  if (percent > 60) return "strong";
  if (percent > 0) return "light";
  return "empty";
}

export type Aggregated = { aggregatedEstimatedHours?: number; aggregatedActualHours?: number };

// The roll-up figures the item dialog shows beside an item's own.
export function aggregatedHours(
  target: { type: WorkKind; id: string },
  tree: Pick<WorkTree, "tasksByMilestone" | "subtasksByTaskId">,
  tasks: readonly Task[],
  minutes: MinutesMap,
): Aggregated {
  if (target.type === "milestone") {
    const list = tree.tasksByMilestone.get(target.id) ?? [];
    return {
      aggregatedEstimatedHours: milestoneEstimate(list, tree.subtasksByTaskId),
      aggregatedActualHours: milestoneActualHours(list, tree.subtasksByTaskId),
    };
  }
  if (target.type === "task") {
    const task = tasks.find((t) => entityId(t) === target.id);
    const subtasks = tree.subtasksByTaskId.get(target.id) ?? [];
    if (!task || !isRollup(subtasks)) return {};
    return { aggregatedEstimatedHours: subtaskEstimateSum(subtasks), aggregatedActualHours: taskMinutes(task, subtasks, minutes) / 60 };
  }
  return {};
}

export type CardFigures = { estimate: number; actual: number; percent: number };

// The board counts hours entered on the items, not tracked minutes.
export function cardFigures(task: Task, subtasks: readonly Subtask[]): CardFigures {
  const through = subtasks.length > 0 && subtaskEstimateSum(subtasks) > 0;
  const estimate = through ? subtaskEstimateSum(subtasks) : finiteOrZero(task.estimated_hours);
  const actual = through ? sumOf(subtasks, (s) => finiteOrZero(s.actual_hours)) : finiteOrZero(task.actual_hours);
  return { estimate, actual, percent: percentOf(actual, estimate) };
}

export function sectionFigures(tasks: readonly Task[], subtasks: Subtasks): CardFigures {
  const cards = tasks.map((t) => cardFigures(t, subtasksOf(t, subtasks)));
  const estimate = sumOf(cards, (c) => c.estimate);
  const actual = sumOf(cards, (c) => c.actual);
  return { estimate, actual, percent: percentOf(actual, estimate) };
}

export function tasksInColumn(tasks: readonly Task[], status: WorkStatus): Task[] {
  const id = entityId(status);
  return tasks.filter((t) => (t.status_name !== undefined && t.status_name === status.name) || (id !== "" && idText(t.status_id) === id));
}
