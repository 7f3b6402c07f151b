// Where a work status stands in the life of its item: not started, in
// progress or completed, read from the position of the two system statuses
// "in progress" and "completed" in the status order. Shared by the project
// pages and the project detail dialog. Pure.
import { entityId } from "../../api/records/identity";
import type { WorkStatus } from "../../api/records/work";

export type StatusCategory = "not_started" | "in_progress" | "completed";

// Keyed both by status id and by status name.
export type StatusCategoryMap = ReadonlyMap<string, StatusCategory>;

const orderOf = (status: WorkStatus) => (typeof status.order === "number" && Number.isFinite(status.order) ? status.order : 0);

export function buildStatusCategoryMap(statuses: readonly WorkStatus[] | null | undefined): StatusCategoryMap {
  const sorted = [...(statuses ?? [])].sort((a, b) => orderOf(a) - orderOf(b));
  const systemOrder = (name: string) => {
    const found = sorted.find((s) => s.is_system && (s.name ?? "").trim().toLowerCase() === name);
    return found ? orderOf(found) : undefined;
  };
  const inProgress = systemOrder("in progress");
  const completed = systemOrder("completed");
  const map = new Map<string, StatusCategory>();
  for (const status of sorted) {
    const order = orderOf(status);
    const category: StatusCategory =
      completed !== undefined && order >= completed
        ? "completed"
        : inProgress !== undefined && order >= inProgress
          ? "in_progress"
          : "not_started";
    const id = entityId(status);
    if (id) map.set(id, category);
    if (status.name) map.set(status.name, category);
  }
  return map;
}

// The category of an item's status: by its status id, else by its name.
export function categoryOfItem(
  item: { status_id?: unknown; status_name?: string | null },
  categories: StatusCategoryMap,
): StatusCategory | undefined {
  const id = typeof item.status_id === "string" ? item.status_id : "";
  return (id ? categories.get(id) : undefined) ?? (item.status_name ? categories.get(item.status_name) : undefined);
}
