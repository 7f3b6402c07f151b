// The rows of the tasks page, built from the service's tasks, subtasks,
// statuses and projects: one row per task with its subtasks' sums, and the
// tracked minutes of each row from the attribution roll-up or the hours
// typed in by hand. Pure.
import { entityId } from "../../api/records/identity";
import type { Project, Subtask, Task, TaskPriority, WorkStatus } from "../../api/records/work";

export const DEFAULT_STATUS_COLOR = "#90A4AE";

export type StatusEntry = { id: string; name: string; color: string };

export function statusList(statuses: readonly WorkStatus[]): StatusEntry[] {
  return statuses.map((s) => ({ id: entityId(s), name: s.name ?? "", color: s.color || DEFAULT_STATUS_COLOR }));
}

// A status's colour under its id and under its lower-cased name.
export function statusColorMap(statuses: readonly StatusEntry[]): Record<string, string> {
  const map: Record<string, string> = {};
  for (const s of statuses) {
    if (s.id) map[s.id] = s.color;
    map[s.name.toLowerCase()] = s.color;
  }
  return map;
}

export function isDoneStatusName(name: string | null | undefined): boolean {
  const lower = (name ?? "").toLowerCase();
  return lower.includes("completed") || lower.includes("done");
}

export type SubtaskItem = Subtask & { id: string; is_completed: boolean; priority: TaskPriority | string };

export type SubtaskGroup = {
  total: number;
  completed: number;
  estimatedHours: number;
  actualHours: number;
  items: SubtaskItem[];
};

const hoursOf = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export function subtaskGroups(subtasks: readonly Subtask[]): Map<string, SubtaskGroup> {
  const groups = new Map<string, SubtaskGroup>();
  for (const subtask of subtasks) {
    const taskId = subtask.task_id ? String(subtask.task_id) : "";
    if (!taskId) continue;
    let group = groups.get(taskId);
    if (!group) {
      group = { total: 0, completed: 0, estimatedHours: 0, actualHours: 0, items: [] };
      groups.set(taskId, group);
    }
    const completed = subtask.is_completed === true || isDoneStatusName(subtask.status_name);
    group.total += 1;
    if (completed) group.completed += 1;
    group.estimatedHours += hoursOf(subtask.estimated_hours);
    group.actualHours += hoursOf(subtask.actual_hours);
    group.items.push({ ...subtask, id: entityId(subtask), is_completed: completed, priority: subtask.priority ?? "medium" });
  }
  return groups;
}

export type TaskRow = {
  id: string;
  project_id: string;
  project_name: string;
  title: string;
  description: string;
  status_id: string;
  status_name: string;
  priority: TaskPriority | string;
  assignee_id: string;
  assignee_name: string;
  milestone_id: string;
  milestone_name: string;
  tags: string[];
  blocked: boolean;
  start_date: string;
  due_date: string;
  completed_at: string;
  estimated_hours: number;
  actual_hours: number;
  subtasks: SubtaskItem[];
  subtask_count: number;
  subtask_completed_count: number;
  order: number;
  created_at: string;
  updated_at: string;
  // Whether the hours above are the subtasks' sums.
  split: boolean;
  // The task as the service sent it, for the dialog.
  task: Task;
};

const text = (value: unknown) => (typeof value === "string" ? value : value == null ? "" : String(value));

export function taskRows(
  tasks: readonly Task[],
  groups: ReadonlyMap<string, SubtaskGroup>,
  projects: readonly Project[],
): TaskRow[] {
  const projectNames = new Map(projects.map((p) => [entityId(p), p.name ?? ""]));
  const seen = new Set<string>();
  const rows: TaskRow[] = [];
  for (const task of tasks) {
    const id = entityId(task);
    if (seen.has(id)) continue;
    seen.add(id);
    const group = groups.get(id);
    const split = (group?.estimatedHours ?? 0) > 0;
    const projectId = text(task.project_id);
    rows.push({
      id,
      project_id: projectId,
      project_name: projectNames.get(projectId) ?? "",
      title: text(task.title),
      description: text(task.description),
      status_id: text(task.status_id),
      status_name: text(task.status_name),
      priority: task.priority ?? "medium",
      assignee_id: text(task.assignee_id),
      assignee_name: text(task.assignee_name),
      milestone_id: text(task.milestone_id),
      milestone_name: text(task.milestone_name),
      tags: Array.isArray(task.tags) ? task.tags : [],
      blocked: task.blocked === true,
      start_date: text(task.start_date),
      due_date: text(task.due_date),
      completed_at: text(task.completed_at),
      estimated_hours: split ? (group?.estimatedHours ?? 0) : hoursOf(task.estimated_hours),
      actual_hours: split ? (group?.actualHours ?? 0) : hoursOf(task.actual_hours),
      subtasks: group?.items ?? [],
      subtask_count: group?.total ?? 0,
      subtask_completed_count: group?.completed ?? 0,
      order: typeof task.order === "number" ? task.order : 0,
      created_at: text(task.created_at),
      updated_at: text(task.updated_at),
      split,
      task,
    });
  }
  return rows;
}

// The roll-up asks for at most this many ids, tasks first.
export const ROLLUP_ID_LIMIT = 200;

export function rollupIds(rows: readonly TaskRow[], subtasks: readonly Subtask[]): string {
  const ids = [...rows.map((r) => r.id), ...subtasks.map((s) => entityId(s))].filter(Boolean);
  return ids.slice(0, ROLLUP_ID_LIMIT).sort().join(",");
}

export type Tracked = { minutes: number; autoMinutes: number; overridden: boolean };
export type RollupMinutes = Readonly<Record<string, number>>;

const manualMinutes = (hours: unknown) => Math.round(hoursOf(hours) * 60);
const rolledUp = (minutes: RollupMinutes, id: string) => hoursOf(minutes[id]);

// A subtask's tracked minutes: hours typed in by hand win over the roll-up.
export function subtaskTrackedMinutes(subtask: Subtask & { id?: string }, minutes: RollupMinutes): number {
  const own = hoursOf(subtask.actual_hours);
  return own > 0 ? manualMinutes(own) : rolledUp(minutes, entityId(subtask));
}

export function trackedByTask(rows: readonly TaskRow[], minutes: RollupMinutes): Record<string, Tracked> {
  const out: Record<string, Tracked> = {};
  for (const row of rows) {
    const own = hoursOf(row.task.actual_hours);
    const overriddenByTask = own > 0 && !row.split;
    const tracked: Tracked = {
      minutes: overriddenByTask ? manualMinutes(own) : rolledUp(minutes, row.id),
      autoMinutes: rolledUp(minutes, row.id),
      overridden: overriddenByTask,
    };
    if (row.split) {
      for (const subtask of row.subtasks) {
        tracked.autoMinutes += rolledUp(minutes, subtask.id);
        if (hoursOf(subtask.actual_hours) > 0) {
          tracked.minutes += manualMinutes(subtask.actual_hours);
          tracked.overridden = true;
        } else {
          tracked.minutes += rolledUp(minutes, subtask.id);
        }
      }
    }
    if (tracked.minutes > 0 || tracked.autoMinutes > 0) out[row.id] = tracked;
  }
  return out;
}
