// The order of the client statuses: where a new one goes, what a move up or
// down sends, and whether a move would carry clients into or out of the
// archived zone (which cancels their open work on the service side, so the
// screen asks first). Pure.
import { entityId } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";
import { sortStatusesForDisplay, type StatusPhase } from "../../../ui/selects/status-order";
import { mergeStatusOrder } from "../../projects/status-order";
import { clientsPerRecord } from "../summary/clients-per-record";

export type OrderPatch = { id: string; order: number };

const orderOf = (status: WorkStatus): number => (typeof status.order === "number" && Number.isFinite(status.order) ? status.order : 0);

// Ascending by order, a missing one counting as 0; equal orders keep the
// service's listing order.
export function statusDisplayOrder(statuses: readonly WorkStatus[]): WorkStatus[] {
  return statuses
    .map((status, at) => ({ status, at }))
    .sort((a, b) => orderOf(a.status) - orderOf(b.status) || a.at - b.at)
    .map(({ status }) => status);
}

const isArchivedSystem = (s: WorkStatus) => s.is_system === true && s.system_type === "archived";

// Just above the system Archived status, so a new status lands in the
// active zone; at the end when there is none.
export function newStatusOrder(statuses: readonly WorkStatus[]): number {
  const sorted = statusDisplayOrder(statuses);
  const archived = sorted.find(isArchivedSystem);
  if (!archived) return sorted.length === 0 ? 0 : Math.max(...sorted.map(orderOf)) + 1;
  const k = orderOf(archived);
  const below = sorted.map(orderOf).filter((o) => o < k);
  return below.length === 0 ? k - 0.5 : (Math.max(...below) + k) / 2;
}

export type MoveDirection = "up" | "down";

// Whether the row at `index` of the display list can move that way; the
// ends are counted over the whole list, system statuses included.
export function canMove(statuses: readonly WorkStatus[], index: number, direction: MoveDirection): boolean {
  const status = statuses[index];
  if (!status || status.is_system) return false;
  return direction === "up" ? index > 0 : index < statuses.length - 1;
}

// The order changes of swapping a custom status with its neighbour: only
// the custom statuses whose order actually changes.
export function moveStatusPatches(statuses: readonly WorkStatus[], id: string, direction: MoveDirection): OrderPatch[] {
  const sorted = statusDisplayOrder(statuses);
  const index = sorted.findIndex((s) => entityId(s) === id);
  if (index < 0 || !canMove(sorted, index, direction)) return [];
  const other = direction === "up" ? index - 1 : index + 1;
  const sequence = [...sorted];
  [sequence[index], sequence[other]] = [sequence[other] as WorkStatus, sequence[index] as WorkStatus];
  const orders = mergeStatusOrder(sequence, sorted);
  return sorted.flatMap((status) => {
    const next = orders.get(entityId(status));
    if (status.is_system || next === undefined || next === orderOf(status)) return [];
    return [{ id: entityId(status), order: next }];
  });
}

function phasesOf(statuses: readonly WorkStatus[]): Map<string, StatusPhase> {
  const records = statuses.map((s) => ({ ...s, id: entityId(s), name: s.name ?? "", order: orderOf(s) }));
  return sortStatusesForDisplay(records).phases;
}

// The statuses in use whose clients `patches` would move into or out of the
// archived zone, with their client counts.
export function archiveCrossings(
  statuses: readonly WorkStatus[],
  patches: readonly OrderPatch[],
  clientCounts: ReadonlyMap<string, number>,
): { status: WorkStatus; clients: number; intoArchived: boolean }[] {
  if (patches.length === 0) return [];
  const next = new Map(patches.map((p) => [p.id, p.order]));
  const before = phasesOf(statuses);
  const after = phasesOf(statuses.map((s) => (next.has(entityId(s)) ? { ...s, order: next.get(entityId(s)) } : s)));
  return statuses.flatMap((status) => {
    const id = entityId(status);
    const clients = clientCounts.get(id) ?? 0;
    const wasArchived = before.get(id) === "archived";
    const intoArchived = after.get(id) === "archived";
    return clients > 0 && next.has(id) && wasArchived !== intoArchived ? [{ status, clients, intoArchived }] : [];
  });
}

// How many clients are in each status, by status id.
export const clientsPerStatus = (clients: readonly { status_id?: unknown }[]): Map<string, number> => clientsPerRecord(clients, "status_id");

// Sends every patch at once and waits for all; how many did not land.
export async function sendOrderPatches(patches: readonly OrderPatch[], send: (patch: OrderPatch) => Promise<unknown>): Promise<{ failed: number }> {
  const results = await Promise.allSettled(patches.map((p) => send(p)));
  return { failed: results.filter((r) => r.status === "rejected").length };
}
