// What the tasks page shows of its rows: scope, filters, sort, progress,
// counters and the groups by status. Pure; the page keeps the state.
import type { TaskRow, StatusEntry, Tracked } from "./task-rows";
import { isRowOverdue, type Today } from "./task-dates";

export type TaskScope = "all" | "my";
export type SortField = "due_date" | "priority" | "name" | "project" | "status" | "assignee" | "progress" | "hours";
export type SortDirection = "asc" | "desc";
export const SORT_FIELDS: readonly SortField[] = ["due_date", "priority", "name", "project", "status", "assignee", "progress", "hours"];
export const ALL = "all";

export type TaskFilters = { search: string; status: string; priority: string; project: string };

export function scopedRows(rows: readonly TaskRow[], scope: TaskScope, userId: string): TaskRow[] {
  return scope === "my" ? rows.filter((r) => r.assignee_id === userId) : [...rows];
}

export function distinctInOrder(values: readonly string[]): string[] {
  return [...new Set(values.filter((v) => v !== ""))];
}

export function filterRows(rows: readonly TaskRow[], filters: TaskFilters): TaskRow[] {
  const search = filters.search.toLowerCase();
  const searching = filters.search.trim() !== "";
  const status = filters.status.toLowerCase();
  const project = filters.project.toLowerCase();
  return rows.filter((row) => {
    if (
      searching &&
      !row.title.toLowerCase().includes(search) &&
      !row.assignee_name.toLowerCase().includes(search) &&
      !row.project_name.toLowerCase().includes(search)
    ) {
      return false;
    }
    if (filters.status !== ALL && row.status_name.toLowerCase() !== status) return false;
    if (filters.priority !== ALL && row.priority !== filters.priority) return false;
    if (filters.project !== ALL && row.project_name.toLowerCase() !== project) return false;
    return true;
  });
}

export function trackedMinutes(tracked: Readonly<Record<string, Tracked>>, id: string): number {
  return tracked[id]?.minutes ?? 0;
}

export function progressPercent(trackedMins: number, estimatedHours: number): number {
  if (!(estimatedHours > 0)) return 0;
  return Math.min(100, Math.round((trackedMins / 60 / estimatedHours) * 100));
}

export type ProgressTone = "completed" | "strong" | "middle" | "low";

export function progressTone(percent: number, statusName: string): ProgressTone {
  if (statusName === "Completed") return "completed";
  if (percent >= 60) return "strong";
  if (percent >= 30) return "middle";
  return "low";
}

const PRIORITY_RANK: Record<string, number> = { critical: 0, high: 1, medium: 2, low: 3 };
export const priorityRank = (priority: string) => PRIORITY_RANK[priority] ?? 9;

export function sortRows(
  rows: readonly TaskRow[],
  field: SortField,
  direction: SortDirection,
  tracked: Readonly<Record<string, Tracked>>,
  collator: Intl.Collator,
): TaskRow[] {
  const sign = direction === "asc" ? 1 : -1;
  const texts = (a: string, b: string) => collator.compare(a, b);
  const compare = (a: TaskRow, b: TaskRow): number => {
    switch (field) {
      case "due_date":
        return texts(a.due_date, b.due_date);
      case "priority":
        return priorityRank(a.priority) - priorityRank(b.priority);
      case "name":
        return texts(a.title, b.title);
      case "project":
        return texts(a.project_name, b.project_name);
      case "status":
        return texts(a.status_name, b.status_name);
      case "assignee":
        // An empty name counts as the last of all names, whatever their script.
        if (!a.assignee_name || !b.assignee_name) return Number(!a.assignee_name) - Number(!b.assignee_name);
        return texts(a.assignee_name, b.assignee_name);
      case "progress":
        return (
          progressPercent(trackedMinutes(tracked, a.id), a.estimated_hours) -
          progressPercent(trackedMinutes(tracked, b.id), b.estimated_hours)
        );
      case "hours":
        return trackedMinutes(tracked, a.id) - trackedMinutes(tracked, b.id);
    }
  };
  return [...rows].sort((a, b) => sign * compare(a, b));
}

// A click on a list heading: the same field turns the direction round,
// another field starts ascending.
export function headingSort(current: { field: SortField; direction: SortDirection }, field: SortField) {
  if (current.field === field) return { field, direction: current.direction === "asc" ? "desc" : "asc" } as const;
  return { field, direction: "asc" } as const;
}

export type TaskCounters = { total: number; inProgress: number; completed: number; overdue: number };

export function taskCounters(rows: readonly TaskRow[], today: Today): TaskCounters {
  let inProgress = 0;
  let completed = 0;
  let overdue = 0;
  for (const row of rows) {
    if (row.status_name === "In Progress" || row.status_name === "Review") inProgress += 1;
    if (row.status_name === "Completed") completed += 1;
    if (isRowOverdue(row, today)) overdue += 1;
  }
  return { total: rows.length, inProgress, completed, overdue };
}

export type StatusGroup = { name: string; status: StatusEntry | null; rows: TaskRow[] };

// One group per known status in its order, then one per other status name
// met among the rows.
export function groupByStatus(rows: readonly TaskRow[], statuses: readonly StatusEntry[]): StatusGroup[] {
  const groups: StatusGroup[] = statuses.map((status) => ({ name: status.name, status, rows: [] }));
  const byName = new Map<string, StatusGroup>();
  for (const group of groups) if (!byName.has(group.name)) byName.set(group.name, group);
  for (const row of rows) {
    let group = byName.get(row.status_name);
    if (!group) {
      group = { name: row.status_name, status: null, rows: [] };
      byName.set(row.status_name, group);
      groups.push(group);
    }
    group.rows.push(row);
  }
  return groups;
}

// The common translation key of a status name the service ships with.
const STATUS_KEYS: Record<string, string> = {
  "Not Started": "taskStatusNotStarted",
  "In Progress": "taskStatusInProgress",
  Completed: "taskStatusCompleted",
  Cancelled: "taskStatusCancelled",
  "On Hold": "taskStatusOnHold",
  Review: "taskStatusReview",
  Upcoming: "taskStatusUpcoming",
  "At Risk": "taskStatusAtRisk",
  Missed: "taskStatusMissed",
  "Not Set": "taskStatusNotSet",
};

export function statusLabelKey(name: string): string | null {
  return STATUS_KEYS[name] ?? null;
}
