// `ClientActivityCounts`: each client's incidents and change requests, open
// and closed, overall and created this month. Pure; the month start is
// handed in so the counts follow the data, not the clock.
import { idText } from "../../../api/records/identity";

type Loose = Record<string, unknown>;

export type ClientActivityCounts = {
  incidents: number;
  incOpen: number;
  incResolved: number;
  incMonthTotal: number;
  incMonthOpen: number;
  incMonthResolved: number;
  changes: number;
  chOpen: number;
  chCompleted: number;
  chMonthTotal: number;
  chMonthOpen: number;
  chMonthCompleted: number;
};

export const emptyActivityCounts = (): ClientActivityCounts => ({
  incidents: 0,
  incOpen: 0,
  incResolved: 0,
  incMonthTotal: 0,
  incMonthOpen: 0,
  incMonthResolved: 0,
  changes: 0,
  chOpen: 0,
  chCompleted: 0,
  chMonthTotal: 0,
  chMonthOpen: 0,
  chMonthCompleted: 0,
});

const RESOLVED = new Set(["resolved", "closed"]);
const COMPLETED = new Set(["completed", "closed", "implemented"]);

// The first day of the local month of `now`, as "yyyy-MM-01".
export function monthStartText(now: Date): string {
  return `${String(now.getFullYear()).padStart(4, "0")}-${String(now.getMonth() + 1).padStart(2, "0")}-01`;
}

const createdText = (r: Loose) => (typeof r.created_at === "string" ? r.created_at : typeof r.createdAt === "string" ? r.createdAt : "");

export function buildActivityCounts(
  incidents: readonly unknown[] | undefined,
  changes: readonly unknown[] | undefined,
  monthStart: string,
): Map<string, ClientActivityCounts> {
  const byClient = new Map<string, ClientActivityCounts>();
  const entryOf = (raw: Loose) => {
    const clientId = idText(raw.client_id);
    if (clientId === "") return undefined;
    let entry = byClient.get(clientId);
    if (!entry) {
      entry = emptyActivityCounts();
      byClient.set(clientId, entry);
    }
    return entry;
  };
  for (const item of incidents ?? []) {
    const raw = (item ?? {}) as Loose;
    const entry = entryOf(raw);
    if (!entry) continue;
    const resolved = RESOLVED.has(String(raw.status ?? "").toLowerCase());
    const inMonth = createdText(raw) >= monthStart;
    entry.incidents += 1;
    if (resolved) entry.incResolved += 1;
    else entry.incOpen += 1;
    if (!inMonth) continue;
    entry.incMonthTotal += 1;
    if (resolved) entry.incMonthResolved += 1;
    else entry.incMonthOpen += 1;
  }
  for (const item of changes ?? []) {
    const raw = (item ?? {}) as Loose;
    const entry = entryOf(raw);
    if (!entry) continue;
    const completed = COMPLETED.has(String(raw.status ?? "").toLowerCase());
    const inMonth = createdText(raw) >= monthStart;
    entry.changes += 1;
    if (completed) entry.chCompleted += 1;
    else entry.chOpen += 1;
    if (!inMonth) continue;
    entry.chMonthTotal += 1;
    if (completed) entry.chMonthCompleted += 1;
    else entry.chMonthOpen += 1;
  }
  return byClient;
}
