// What one report of the status manager asks of the service: the whole
// edited list of one kind of status against the list it was edited from,
// turned into delete, update and create requests. System statuses are never
// written; custom ones take their new order from mergeStatusOrder. Pure.
import { entityId } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";
import { mergeStatusOrder } from "../../../domains/projects/status-order";

export type StatusKind = "production" | "proposal" | "task" | "milestone" | "subtask";
export type StatusEntity = "project" | "milestone" | "task" | "subtask";

export const STATUS_KIND_ENTITY: Readonly<Record<StatusKind, StatusEntity>> = {
  production: "project",
  proposal: "project",
  task: "task",
  milestone: "milestone",
  subtask: "subtask",
};

// The permission item whose edit right (in any scope) lets a report through.
export const STATUS_KIND_RIGHT: Readonly<Record<StatusKind, string>> = {
  production: "projects.statuses",
  proposal: "projects.statuses",
  task: "projects.task_statuses",
  milestone: "projects.milestones",
  subtask: "projects.subtask_statuses",
};

export type StatusBody = {
  name: string;
  color: string;
  order?: number;
  category?: string;
  requires_client_action?: boolean;
};

export type StatusListRequests = {
  deletes: string[];
  updates: { id: string; body: StatusBody }[];
  creates: StatusBody[];
};

const orderOf = (status: WorkStatus | undefined): number =>
  typeof status?.order === "number" && Number.isFinite(status.order) ? status.order : 0;

export function applyStatusListEdits(kind: StatusKind, edited: readonly WorkStatus[], stored: readonly WorkStatus[]): StatusListRequests {
  const isProject = STATUS_KIND_ENTITY[kind] === "project";
  const merged = mergeStatusOrder(edited, stored);
  const storedById = new Map(stored.map((s) => [entityId(s), s]));
  const editedIds = new Set(edited.map(entityId));

  const deletes = stored.filter((s) => !s.is_system && !editedIds.has(entityId(s))).map(entityId);
  const updates: StatusListRequests["updates"] = [];
  const creates: StatusBody[] = [];

  const projectFields = (status: WorkStatus): Partial<StatusBody> => {
    if (!isProject) return {};
    const fields: Partial<StatusBody> = {};
    if (status.category !== undefined) fields.category = status.category;
    if (status.requires_client_action !== undefined) fields.requires_client_action = status.requires_client_action;
    return fields;
  };

  for (const status of edited) {
    if (status.is_system) continue;
    const id = entityId(status);
    const base = { name: status.name ?? "", color: status.color ?? "" };
    const before = storedById.get(id);
    if (!before) {
      creates.push({ ...base, ...projectFields(status) });
      continue;
    }
    const newOrder = merged.get(id);
    const changed =
      status.name !== before.name ||
      status.color !== before.color ||
      (newOrder !== undefined && newOrder !== orderOf(before)) ||
      (isProject && Boolean(status.requires_client_action) !== Boolean(before.requires_client_action));
    if (!changed) continue;
    updates.push({ id, body: { ...base, order: newOrder ?? orderOf(status), ...projectFields(status) } });
  }
  return { deletes, updates, creates };
}
