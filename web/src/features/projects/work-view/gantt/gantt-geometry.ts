// A project's plan as a Gantt chart on paper: the range its dates span, the
// rows in drawing order, each bar's shape, place and colours, and the
// progress of each item from its hours. Pure.
import { entityId, idText } from "../../../../api/records/identity";
import type { Milestone, Subtask, Task } from "../../../../api/records/work";
import { MIN_BAR_WIDTH, OPEN_BAR_WIDTH, rangeOfDays, readDay, type TimelineRange } from "../../../../lib/timeline/timeline-geometry";
import { colorOf, milestoneActualHours, milestoneEstimate, taskActualHours, taskEstimate, type ColorMap } from "../work-model";
import { finiteOrZero } from "../../../../lib/finite-number";

export const NO_COLOR = "#888888";
export const DIAMOND_SIZE = 12;

const PRIORITY_COLORS: Readonly<Record<string, string>> = { critical: "#ef4444", high: "#f97316", medium: "#eab308", low: "#6b7280" };

export const BAR_HEIGHTS = { milestone: 22, task: 18, subtask: 14 } as const;

type Dated = { start_date?: string; due_date?: string };

export const isDated = (item: Dated) => readDay(item.start_date) !== null || readDay(item.due_date) !== null;

export type GanttPlan = {
  milestones: readonly Milestone[];
  tasks: readonly Task[];
  subtasksByTaskId: ReadonlyMap<string, readonly Subtask[]>;
  tasksByMilestone: ReadonlyMap<string, readonly Task[]>;
  unassignedTasks: readonly Task[];
};

// Every start and due date of the plan, subtasks included; null without any.
export function ganttRange(plan: Pick<GanttPlan, "milestones" | "tasks" | "subtasksByTaskId">): TimelineRange | null {
  const days: number[] = [];
  const add = (item: Dated) => {
    for (const value of [item.start_date, item.due_date]) {
      const day = readDay(value);
      if (day !== null) days.push(day);
    }
  };
  plan.milestones.forEach(add);
  plan.tasks.forEach(add);
  for (const list of plan.subtasksByTaskId.values()) list.forEach(add);
  return rangeOfDays(days);
}

export type GanttRow =
  | { kind: "milestone"; id: string; item: Milestone; expanded: boolean }
  | { kind: "task"; id: string; item: Task; inMilestone: boolean; expandable: boolean; expanded: boolean }
  | { kind: "subtask"; id: string; item: Subtask };

export type GanttExpansion = { expandedMilestones: ReadonlySet<string>; expandedTasks: ReadonlySet<string> };

// Undated items are not drawn, and a milestone without dates hides its tasks.
export function ganttRows(plan: GanttPlan, { expandedMilestones, expandedTasks }: GanttExpansion): GanttRow[] {
  const rows: GanttRow[] = [];
  const addTask = (task: Task, inMilestone: boolean) => {
    if (!isDated(task)) return;
    const id = entityId(task);
    const subtasks = (plan.subtasksByTaskId.get(id) ?? []).filter(isDated);
    const expanded = expandedTasks.has(id);
    rows.push({ kind: "task", id, item: task, inMilestone, expandable: subtasks.length > 0, expanded });
    if (!expanded) return;
    for (const subtask of subtasks) rows.push({ kind: "subtask", id: entityId(subtask), item: subtask });
  };
  for (const milestone of plan.milestones) {
    if (!isDated(milestone)) continue;
    const id = entityId(milestone);
    const expanded = expandedMilestones.has(id);
    rows.push({ kind: "milestone", id, item: milestone, expanded });
    if (expanded) for (const task of plan.tasksByMilestone.get(id) ?? []) addTask(task, true);
  }
  for (const task of plan.unassignedTasks) addTask(task, false);
  return rows;
}

// Items of the plan that have neither a start nor a due date.
export function unscheduledCount(plan: Pick<GanttPlan, "milestones" | "tasks" | "subtasksByTaskId">): number {
  let count = 0;
  const countIn = (items: readonly Dated[]) => {
    for (const item of items) if (!isDated(item)) count += 1;
  };
  countIn(plan.milestones);
  countIn(plan.tasks);
  for (const list of plan.subtasksByTaskId.values()) countIn(list);
  return count;
}

export type GanttBar =
  | { shape: "bar"; left: number; width: number }
  | { shape: "diamond"; left: number; width: number }
  | { shape: "open"; left: number; width: number };

// A bar from start to due (the due day adds no width), a diamond centred on
// a lone due day, a fading bar from a lone start; null for an undated item.
export function ganttBar(item: Dated, range: TimelineRange, dayWidth: number): GanttBar | null {
  const start = readDay(item.start_date);
  const due = readDay(item.due_date);
  if (start !== null && due !== null) {
    return { shape: "bar", left: (start - range.start) * dayWidth, width: Math.max((due - start) * dayWidth, MIN_BAR_WIDTH) };
  }
  if (due !== null) return { shape: "diamond", left: (due - range.start) * dayWidth - DIAMOND_SIZE / 2, width: DIAMOND_SIZE };
  if (start !== null) return { shape: "open", left: (start - range.start) * dayWidth, width: OPEN_BAR_WIDTH };
  return null;
}

export const priorityColor = (priority: string | null | undefined) => PRIORITY_COLORS[(priority ?? "").toLowerCase()] ?? NO_COLOR;

export type BarColors = { background: string; border: string; progress: string; diamond: string };

// Colours of six hexadecimal digits carry their alpha as two more digits.
export function barColors(row: GanttRow, colors: ColorMap): BarColors {
  const fill = colorOf(row.item, colors) ?? NO_COLOR;
  const edge = row.kind === "milestone" ? NO_COLOR : priorityColor(row.item.priority);
  return { background: `${fill}30`, border: `${edge}80`, progress: `${fill}50`, diamond: `${fill}50` };
}

export type GanttHours = { estimated: number; actual: number; progress: number };

const hours = (estimated: number, actual: number): GanttHours => ({ estimated, actual, progress: estimated > 0 ? actual / estimated : 0 });

// The tasks of `tasks` under each milestone id, read once per plan rather
// than once per milestone row.
export function tasksByMilestoneId(tasks: readonly Task[]): ReadonlyMap<string, readonly Task[]> {
  const out = new Map<string, Task[]>();
  for (const task of tasks) {
    const id = idText(task.milestone_id);
    if (!id) continue;
    const list = out.get(id);
    if (list) list.push(task);
    else out.set(id, [task]);
  }
  return out;
}

export type HoursPlan = Pick<GanttPlan, "tasks" | "subtasksByTaskId"> & { tasksOfMilestone?: ReadonlyMap<string, readonly Task[]> };

// A task's hours come from its subtasks once their estimates add up to more
// than 0, else from its own; a milestone adds up its tasks that way.
export function rowHours(row: GanttRow, plan: HoursPlan): GanttHours {
  if (row.kind === "subtask") return hours(finiteOrZero(row.item.estimated_hours), finiteOrZero(row.item.actual_hours));
  if (row.kind === "task") {
    const subtasks = plan.subtasksByTaskId.get(row.id) ?? [];
    return hours(taskEstimate(row.item, subtasks), taskActualHours(row.item, subtasks));
  }
  const tasks = plan.tasksOfMilestone ? (plan.tasksOfMilestone.get(row.id) ?? []) : plan.tasks.filter((t) => idText(t.milestone_id) === row.id);
  return hours(milestoneEstimate(tasks, plan.subtasksByTaskId), milestoneActualHours(tasks, plan.subtasksByTaskId));
}

// The share of a two-date bar the progress fill covers, in per cent.
export const progressFill = (progress: number) => Math.min(Math.max(progress, 0) * 100, 100);
