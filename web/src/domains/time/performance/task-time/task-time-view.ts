// What the task time panel shows, worked out from the records it read: the
// blocks of a longer period, the name of what a block is booked to, the
// hours of a day block, and the open tasks and subtasks a block can move to.
import type { ChangeRequest, Incident } from "../../../../api/records/clients";
import { entityId, idText } from "../../../../api/records/identity";
import type { AttributionBreakdown } from "../../../../api/records/replies";
import type { Project, Subtask, Task } from "../../../../api/records/work";
import { isEntityKind, kindOrder, type EntityKind, type EntityRef } from "../../../../timer/time-allocation";
import { byDueDate, isOpen } from "../../../../work-context/build-context";

// A day block has hours; a block of a longer period has dates.
export type PanelBlock = EntityRef & { seconds: number; startHour?: number; endHour?: number; firstDate?: string; lastDate?: string };

export function periodBlocks(breakdown: AttributionBreakdown | undefined): { blocks: PanelBlock[]; unassignedSeconds: number } {
  const blocks: PanelBlock[] = [];
  for (const item of breakdown?.assigned ?? []) {
    const minutes = Number(item?.minutes);
    if (!isEntityKind(item?.kind) || !item.id || !(minutes > 0)) continue;
    blocks.push({
      kind: item.kind,
      id: String(item.id),
      seconds: minutes * 60,
      ...(item.first_date ? { firstDate: item.first_date.slice(0, 10) } : {}),
      ...(item.last_date ? { lastDate: item.last_date.slice(0, 10) } : {}),
    });
  }
  blocks.sort((a, b) => kindOrder(a.kind) - kindOrder(b.kind) || b.seconds - a.seconds);
  return { blocks, unassignedSeconds: Math.max(0, Number(breakdown?.unassigned_minutes) || 0) * 60 };
}

const twoDigits = (hour: number) => `${String(hour).padStart(2, "0")}:00`;

export function blockHoursText(block: { startHour: number; endHour: number }): string {
  return `${twoDigits(block.startHour)} – ${twoDigits(block.endHour + 1)}`;
}

export type NameBook = {
  tasks?: readonly Task[];
  subtasks?: readonly Subtask[];
  projects?: readonly Project[];
  incidents?: readonly Incident[];
  changes?: readonly ChangeRequest[];
};

export const recordById = <T extends { _id?: unknown; id?: unknown }>(list: readonly T[] | undefined, id: unknown) =>
  list?.find((record) => entityId(record) === idText(id) || idText(record.id) === idText(id));

export function projectNameOf(task: Task | undefined, projects: readonly Project[] | undefined): string {
  if (!task) return "";
  return recordById(projects, task.project_id)?.name ?? task.project_name ?? "";
}

// The name of what a block is booked to: null when the record no longer
// exists, undefined while its list is still being read.
export function blockName(block: EntityRef, book: NameBook): string | null | undefined {
  const named = <T extends { _id?: unknown; id?: unknown }>(list: readonly T[] | undefined, name: (record: T) => string | undefined) => {
    if (!list) return undefined;
    const record = recordById(list, block.id);
    return record ? (name(record) ?? "") : null;
  };
  switch (block.kind) {
    case "task":
      return named(book.tasks, (r) => r.title);
    case "subtask":
      return named(book.subtasks, (r) => r.title);
    case "project":
      return named(book.projects, (r) => r.name);
    case "incident":
      return named(book.incidents, (r) => r.title);
    default:
      return named(book.changes, (r) => r.title);
  }
}

export type PickEntry = { kind: Extract<EntityKind, "task" | "subtask">; id: string; title: string; second: string; actualHours: number };

// The employee's open tasks and subtasks, soonest due first; `except` (the
// block being moved) is not offered.
export function pickEntries(
  userId: string,
  book: Pick<NameBook, "tasks" | "subtasks" | "projects">,
  except: EntityRef | null,
): { tasks: PickEntry[]; subtasks: PickEntry[] } {
  const mine = <T extends Task | Subtask>(list: readonly T[] | undefined) =>
    [...(list ?? [])].filter((r) => idText(r.assignee_id) === userId && isOpen(r)).sort(byDueDate);
  const offered = (kind: PickEntry["kind"], id: string) => id !== "" && !(except && except.kind === kind && except.id === id);
  const entry = (kind: PickEntry["kind"], record: Task | Subtask, second: string): PickEntry => ({
    kind,
    id: entityId(record),
    title: record.title ?? "",
    second,
    actualHours: Number(record.actual_hours) || 0,
  });
  return {
    tasks: mine(book.tasks)
      .map((task) => entry("task", task, projectNameOf(task, book.projects)))
      .filter((e) => offered(e.kind, e.id)),
    subtasks: mine(book.subtasks)
      .map((subtask) => entry("subtask", subtask, recordById(book.tasks, subtask.task_id)?.title ?? ""))
      .filter((e) => offered(e.kind, e.id)),
  };
}

export function matchesSearch(entry: Pick<PickEntry, "title" | "second">, query: string): boolean {
  const q = query.trim().toLowerCase();
  return q === "" || entry.title.toLowerCase().includes(q) || entry.second.toLowerCase().includes(q);
}
