// The changes the tasks page makes by itself: a card dropped on another
// status column, and a parent task completed with its last subtask. Each
// answers the PATCH to send, or null when nothing is to be sent. Pure.
import { isDoneStatusName, type StatusEntry, type SubtaskGroup, type TaskRow } from "./task-rows";

export type StatusPatch = { taskId: string; body: { status_id: string; status_name: string } };

export type Actor = { userId: string; canEditTasks: boolean };

const mayChange = (actor: Actor, assigneeId: string) => actor.canEditTasks || (assigneeId !== "" && assigneeId === actor.userId);

// The board starts drags only for someone who may move at least one card.
export function boardMovable(rows: readonly TaskRow[], actor: Actor): boolean {
  return actor.canEditTasks || rows.some((r) => r.assignee_id !== "" && r.assignee_id === actor.userId);
}

export function dropMove(row: TaskRow, targetStatusName: string, statuses: readonly StatusEntry[], actor: Actor): StatusPatch | null {
  if (targetStatusName === row.status_name) return null;
  if (!mayChange(actor, row.assignee_id)) return null;
  const status = statuses.find((s) => s.name === targetStatusName);
  if (!status) return null;
  return { taskId: row.id, body: { status_id: status.id, status_name: status.name } };
}

export function parentCompletion(
  subtaskId: string,
  newStatusName: string,
  groups: ReadonlyMap<string, SubtaskGroup>,
  rows: readonly TaskRow[],
  statuses: readonly StatusEntry[],
  actor: Actor,
): StatusPatch | null {
  if (!isDoneStatusName(newStatusName)) return null;
  const done = statuses.find((s) => isDoneStatusName(s.name));
  if (!done) return null;
  for (const [taskId, group] of groups) {
    if (!group.items.some((s) => s.id === subtaskId)) continue;
    const othersDone = group.items.every((s) => s.id === subtaskId || isDoneStatusName(s.status_name));
    if (!othersDone) return null;
    const parent = rows.find((r) => r.id === taskId);
    if (!parent || isDoneStatusName(parent.status_name)) return null;
    if (!mayChange(actor, parent.assignee_id)) return null;
    return { taskId, body: { status_id: done.id, status_name: done.name } };
  }
  return null;
}

export { edgeScrollStep } from "../../lib/board/edge-scroll";
