// The names the status manager shows: category labels, and the labels of the
// system statuses keyed by their fixed English names (tasks and subtasks
// have their own set). A custom status, or a system one the table does not
// know, shows its stored name.
import type { TFunction } from "i18next";

import type { WorkStatus } from "../../../api/records/work";
import type { StatusEntity } from "./status-list-edits";

export const PROJECT_STATUS_CATEGORIES = ["production", "proposal"] as const;
export const WORK_STATUS_CATEGORIES = ["not_started", "in_progress", "on_hold", "completed", "cancelled"] as const;

export const STATUS_CATEGORY_LABELS: Readonly<Record<string, string>> = {
  production: "projects:categoryProduction",
  proposal: "projects:categoryProposal",
  not_started: "common:statusNotStarted",
  in_progress: "common:statusInProgress",
  on_hold: "common:statusOnHold",
  completed: "common:statusCompleted",
  cancelled: "common:statusCancelled",
};

export const SYSTEM_STATUS_LABELS: Readonly<Record<string, string>> = {
  "Not Started": "common:statusNotStarted",
  "In Progress": "common:statusInProgress",
  "On Hold": "common:statusOnHold",
  Completed: "common:statusCompleted",
  Cancelled: "common:statusCancelled",
};

export const TASK_SYSTEM_STATUS_LABELS: Readonly<Record<string, string>> = {
  "Not Started": "common:taskStatusNotStarted",
  "In Progress": "common:taskStatusInProgress",
  "On Hold": "common:taskStatusOnHold",
  Completed: "common:taskStatusCompleted",
  Cancelled: "common:taskStatusCancelled",
};

const own = (table: Readonly<Record<string, string>>, key: string): string | undefined =>
  Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined;

export function statusLabel(status: WorkStatus, entityKind: StatusEntity, t: TFunction): string {
  const name = status.name ?? "";
  if (!status.is_system) return name;
  const table = entityKind === "task" || entityKind === "subtask" ? TASK_SYSTEM_STATUS_LABELS : SYSTEM_STATUS_LABELS;
  const key = own(table, name);
  return key ? t(key) : name;
}

export function categoryLabel(category: string, t: TFunction): string {
  const key = own(STATUS_CATEGORY_LABELS, category);
  return key ? t(key) : category;
}
