// The order of the projects list: one comparison per column key, ties broken
// by name, and the sort state's toggle. Pure.
import { entityId } from "../../api/records/identity";
import { proposalStatusName } from "../../domains/projects/proposal-pipeline";
import type { RegisterProject, TaskCounts } from "./projects-register";
import { budgetParts } from "./projects-register";
import { finiteOrZero } from "../../lib/finite-number";

export type SortKey =
  | "code"
  | "name"
  | "description"
  | "lead"
  | "priority"
  | "type"
  | "progress"
  | "tasks"
  | "team"
  | "budget"
  | "client"
  | "dates"
  | "milestones"
  | "status";

export type SortDir = "asc" | "desc";
export type SortState = { key: SortKey | null; dir: SortDir };

export const PRIORITY_RANK: Readonly<Record<string, number>> = { critical: 4, high: 3, medium: 2, low: 1 };

export type CompareMaps = {
  managerMap: ReadonlyMap<string, string>;
  taskCountMap: ReadonlyMap<string, TaskCounts>;
  teamStatusMap: ReadonlyMap<string, number>;
};

const rankOf = (priority: unknown) => {
  if (priority === undefined || priority === null || priority === "") return PRIORITY_RANK.medium as number;
  return typeof priority === "string" && Object.hasOwn(PRIORITY_RANK, priority) ? (PRIORITY_RANK[priority] as number) : 0;
};
const endTime = (value: unknown) => {
  if (typeof value !== "string" || value === "") return 0;
  const t = new Date(value).getTime();
  return Number.isFinite(t) ? t : 0;
};

type Value = string | number;

function valueOf(p: RegisterProject, key: SortKey, maps: CompareMaps): Value {
  const id = entityId(p);
  switch (key) {
    case "code":
      return p.code ?? "";
    case "name":
      return p.name ?? "";
    case "description":
      return p.description ?? "";
    case "client":
      return p.client_name ?? "";
    case "type":
      return p.budget_structure_type ?? "";
    case "lead":
      return maps.managerMap.get(String(p.manager_id ?? "")) ?? "";
    case "priority":
      return rankOf(p.priority);
    case "progress":
      return finiteOrZero(p.progress_percentage);
    case "tasks":
      return maps.taskCountMap.get(id)?.total ?? 0;
    case "team":
      return maps.teamStatusMap.get(id) ?? 0;
    case "budget":
      return finiteOrZero(budgetParts(p)?.overall?.estimated_cost);
    case "milestones":
      return p.milestones?.length ?? 0;
    case "dates":
      return endTime(p.end_date);
    case "status":
      return proposalStatusName(p) ?? "";
  }
}

export function compareProjects(a: RegisterProject, b: RegisterProject, key: SortKey, maps: CompareMaps, collator: Intl.Collator): number {
  const va = valueOf(a, key, maps);
  const vb = valueOf(b, key, maps);
  const primary = typeof va === "number" && typeof vb === "number" ? va - vb : collator.compare(String(va), String(vb));
  return primary !== 0 ? Math.sign(primary) : collator.compare(a.name ?? "", b.name ?? "");
}

// Without a key the page's order stays; descending reverses the tie-break too.
export function sortProjects(projects: readonly RegisterProject[], sort: SortState, maps: CompareMaps, collator: Intl.Collator): RegisterProject[] {
  const { key } = sort;
  if (!key) return [...projects];
  const sign = sort.dir === "asc" ? 1 : -1;
  return [...projects].sort((a, b) => sign * compareProjects(a, b, key, maps, collator));
}

export function toggledSort(current: SortState, key: SortKey): SortState {
  if (current.key !== key) return { key, dir: "asc" };
  return { key, dir: current.dir === "asc" ? "desc" : "asc" };
}
