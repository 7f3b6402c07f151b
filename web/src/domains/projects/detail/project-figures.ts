// The figures the project detail dialog works out for its header and hands
// to its tabs: task counts and completion, days since the start, whether a
// task is overdue, and the live budget from the hours tracked on the
// project's tasks and subtasks. Date-only values are calendar days read
// from their text. Pure.
import { entityId, idText } from "../../../api/records/identity";
import type { Project, Subtask, Task, WorkStatus } from "../../../api/records/work";
import { dayNumberOf } from "../../../lib/calendar-days";
import { numericOr } from "../../../lib/finite-number";
import { phaseHours, safeRatio } from "../budget/phase-hours";
import { buildStatusCategoryMap, categoryOfItem, type StatusCategoryMap } from "../status-categories";

export type ProjectStats = { taskCount: number; completedCount: number; memberCount: number };
export type LiveBudget = { actualHours: number; actualCost: number; currency: string };

export function projectStats(tasks: readonly Task[], memberCount: number, taskCategories: StatusCategoryMap): ProjectStats {
  const completedCount = tasks.filter((t) => categoryOfItem(t, taskCategories) === "completed").length;
  return { taskCount: tasks.length, completedCount, memberCount };
}

export function completionPct(stats: ProjectStats): number {
  return stats.taskCount > 0 ? Math.round((stats.completedCount / stats.taskCount) * 100) : 0;
}

export function daysElapsed(startDate: unknown, today: string): number {
  const start = dayNumberOf(startDate);
  const now = dayNumberOf(today);
  if (start === null || now === null) return 0;
  return Math.max(0, now - start);
}

// A date-only due day is reached at its 00:00, so a task due today is
// already overdue; a due time is compared as an instant.
function dueHasPassed(due: unknown, today: string, nowMs: number): boolean {
  if (typeof due !== "string" || due.trim() === "") return false;
  const text = due.trim();
  if (/^\d{4}-\d{2}-\d{2}$/.test(text)) {
    const dueDay = dayNumberOf(text);
    const todayDay = dayNumberOf(today);
    return dueDay !== null && todayDay !== null && dueDay <= todayDay;
  }
  const at = Date.parse(text);
  return Number.isFinite(at) && at < nowMs;
}

export function hasOverdueTask(tasks: readonly Task[], taskCategories: StatusCategoryMap, today: string, nowMs: number): boolean {
  return tasks.some((t) => categoryOfItem(t, taskCategories) !== "completed" && dueHasPassed(t.due_date, today, nowMs));
}

type ResourceLine = { role?: unknown; rate?: unknown; actual_hours?: unknown };
type BudgetShape = {
  by_resource?: unknown;
  billing?: { hourly_rate?: unknown; currency?: unknown };
  overall?: { currency?: unknown; estimated_hours?: unknown; estimated_cost?: unknown };
};

const text = (value: unknown): string => (typeof value === "string" ? value.trim() : "");
const objectOr = <T extends object>(value: unknown): Partial<T> =>
  value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Partial<T>) : {};

type WorkItem = { hours: number; role: string };

function workItems(tasks: readonly Task[], subtasks: readonly Subtask[]): WorkItem[] {
  const byTask = new Map<string, Subtask[]>();
  for (const sub of subtasks) {
    const taskId = idText(sub.task_id);
    if (!taskId) continue;
    const list = byTask.get(taskId) ?? [];
    list.push(sub);
    byTask.set(taskId, list);
  }
  return tasks.flatMap((task) => {
    const subs = byTask.get(entityId(task)) ?? [];
    const estimated = subs.reduce((sum, s) => sum + numericOr(s.estimated_hours), 0);
    if (subs.length > 0 && estimated > 0) {
      return subs.map((s) => ({ hours: numericOr(s.actual_hours), role: text(s.resource_role) || text(task.resource_role) }));
    }
    return [{ hours: numericOr(task.actual_hours), role: text(task.resource_role) }];
  });
}

export function computeLiveBudget(
  project: Pick<Project, "budget" | "budget_structure_type" | "start_date" | "end_date">,
  tasks: readonly Task[],
  subtasks: readonly Subtask[],
): LiveBudget {
  const budget = objectOr<BudgetShape>(project.budget);
  const billing = objectOr<NonNullable<BudgetShape["billing"]>>(budget.billing);
  const overall = objectOr<NonNullable<BudgetShape["overall"]>>(budget.overall);
  const currency = text(billing.currency) || text(overall.currency) || "EUR";
  const hourlyRate = numericOr(billing.hourly_rate);
  const effectiveHours = phaseHours(project, numericOr(overall.estimated_hours)).effectiveHours;
  const fallbackRate = hourlyRate > 0 ? hourlyRate : safeRatio(numericOr(overall.estimated_cost), effectiveHours);
  const lines = (Array.isArray(budget.by_resource) ? budget.by_resource : []).map((l) => objectOr<ResourceLine>(l));
  const items = workItems(tasks, subtasks);

  if (project.budget_structure_type === "resource" && lines.length > 0) {
    let actualHours = 0;
    let actualCost = 0;
    for (const line of lines) {
      const role = text(line.role);
      const mine = items.filter((item) => item.role !== "" && item.role === role);
      const hours = mine.length > 0 ? mine.reduce((sum, item) => sum + item.hours, 0) : numericOr(line.actual_hours);
      actualHours += hours;
      actualCost += hours * numericOr(line.rate);
    }
    return { actualHours, actualCost, currency };
  }

  const rateOfRole = new Map<string, number>();
  for (const line of lines) {
    const role = text(line.role);
    if (role && !rateOfRole.has(role)) rateOfRole.set(role, numericOr(line.rate));
  }
  let actualHours = 0;
  let actualCost = 0;
  for (const item of items) {
    const lineRate = item.role ? (rateOfRole.get(item.role) ?? 0) : 0;
    actualHours += item.hours;
    actualCost += item.hours * (lineRate > 0 ? lineRate : fallbackRate);
  }
  return { actualHours, actualCost, currency };
}

export type ProjectFigures = {
  stats: ProjectStats;
  completion: number;
  overdue: boolean;
  daysElapsed: number;
  liveBudget: LiveBudget;
};

export type ProjectFigureInputs = {
  project: Project | null | undefined;
  tasks: readonly Task[];
  subtasks: readonly Subtask[];
  memberCount: number;
  taskStatuses: readonly WorkStatus[];
  // The employee's calendar day and the instant it was read at.
  today: string;
  nowMs: number;
};

// Everything a project's host shows beside its tabs and hands to them.
export function projectFigures({ project, tasks, subtasks, memberCount, taskStatuses, today, nowMs }: ProjectFigureInputs): ProjectFigures {
  const taskCategories = buildStatusCategoryMap(taskStatuses);
  const stats = projectStats(tasks, memberCount, taskCategories);
  return {
    stats,
    completion: completionPct(stats),
    overdue: hasOverdueTask(tasks, taskCategories, today, nowMs),
    daysElapsed: daysElapsed(project?.start_date, today),
    liveBudget: project ? computeLiveBudget(project, tasks, subtasks) : { actualHours: 0, actualCost: 0, currency: "EUR" },
  };
}
