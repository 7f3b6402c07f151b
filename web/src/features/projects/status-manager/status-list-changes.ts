// The changes a status table makes to its list, each returning the whole new
// list that the table then reports. System statuses are neither deleted nor
// moved here. Pure.
import { entityId } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";

export type StatusFormValues = {
  name: string;
  color: string;
  category: string;
  // Only for proposal statuses; absent elsewhere.
  requiresClientAction?: boolean;
};

const CLOSED_CATEGORIES = new Set(["completed", "cancelled"]);

const orderOf = (status: WorkStatus): number =>
  typeof status.order === "number" && Number.isFinite(status.order) ? status.order : 0;

const clientAction = (values: StatusFormValues): Pick<WorkStatus, "requires_client_action"> =>
  values.requiresClientAction === undefined ? {} : { requires_client_action: values.requiresClientAction };

export function editStatus(list: readonly WorkStatus[], id: string, values: StatusFormValues, now: Date): WorkStatus[] {
  return list.map((status) =>
    entityId(status) === id
      ? { ...status, name: values.name, color: values.color, category: values.category, ...clientAction(values), updated_at: now.toISOString() }
      : status,
  );
}

export function addStatus(list: readonly WorkStatus[], values: StatusFormValues, now: Date): WorkStatus[] {
  const order = list.length === 0 ? 0 : Math.max(...list.map(orderOf)) + 1;
  const stamp = now.toISOString();
  const added: WorkStatus = {
    id: `custom-${now.getTime()}`,
    name: values.name,
    color: values.color,
    category: values.category,
    order,
    is_closed: CLOSED_CATEGORIES.has(values.category),
    is_system: false,
    is_default: false,
    icon: "circle",
    description: "",
    ...clientAction(values),
    created_at: stamp,
    updated_at: stamp,
    tenant_id: "t1",
  };
  return [...list, added];
}

export function deleteStatus(list: readonly WorkStatus[], id: string): WorkStatus[] {
  return list.filter((status) => status.is_system || entityId(status) !== id);
}

export function canMove(list: readonly WorkStatus[], index: number, direction: -1 | 1): boolean {
  const status = list[index];
  const target = index + direction;
  return Boolean(status) && !status?.is_system && target >= 0 && target < list.length;
}

// Swaps a custom status with its neighbour (which may be a system status),
// then numbers the whole list by position.
export function moveStatus(list: readonly WorkStatus[], index: number, direction: -1 | 1): WorkStatus[] {
  if (!canMove(list, index, direction)) return [...list];
  const next = [...list];
  const target = index + direction;
  [next[index], next[target]] = [next[target] as WorkStatus, next[index] as WorkStatus];
  return next.map((status, position) => ({ ...status, order: position }));
}
