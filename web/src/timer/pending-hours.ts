// Day maps that have not reached the service yet, kept in local storage under
// `corvane_pending_hours` by employee and date, so that time tracked offline
// survives a restart and is replayed at the next start. At most 14 days are
// kept; the oldest saved go first. Unreadable contents read as empty, failed
// writes are ignored. Single event loop.
import type { HoursMap } from "./hours-map";
import { env } from "./environment";

export const PENDING_HOURS_KEY = "corvane_pending_hours";
const MAX_PENDING_DAYS = 14;

export type PendingHoursEntry = { userId: string; date: string; hours: HoursMap; savedAt: number };

type PendingTable = Record<string, PendingHoursEntry>;

const keyOf = (userId: string, date: string) => `${userId}:${date}`;

function readTable(): PendingTable {
  try {
    const raw = env.storage()?.getItem(PENDING_HOURS_KEY);
    if (!raw) return {};
    const parsed: unknown = JSON.parse(raw);
    return parsed && typeof parsed === "object" && !Array.isArray(parsed) ? (parsed as PendingTable) : {};
  } catch {
    return {};
  }
}

function writeTable(table: PendingTable): void {
  const keys = Object.keys(table);
  if (keys.length > MAX_PENDING_DAYS) {
    const saved = (k: string) => (typeof table[k]?.savedAt === "number" ? table[k].savedAt : 0);
    keys.sort((a, b) => saved(a) - saved(b));
    for (const k of keys.slice(0, keys.length - MAX_PENDING_DAYS)) delete table[k];
  }
  try {
    env.storage()?.setItem(PENDING_HOURS_KEY, JSON.stringify(table));
  } catch {
    // A full or missing storage keeps what it had; the next flush tries again.
  }
}

export function savePendingHours(userId: string, date: string, hours: HoursMap): void {
  const table = readTable();
  table[keyOf(userId, date)] = { userId, date, hours, savedAt: env.wallNow() };
  writeTable(table);
}

export function dropPendingHours(userId: string, date: string): void {
  const table = readTable();
  if (!(keyOf(userId, date) in table)) return;
  delete table[keyOf(userId, date)];
  writeTable(table);
}

export function readPendingHours(userId: string, date: string): PendingHoursEntry | null {
  const entry = readTable()[keyOf(userId, date)];
  return entry && typeof entry === "object" && entry.hours && typeof entry.hours === "object" ? entry : null;
}

export function listPendingHours(userId: string): PendingHoursEntry[] {
  return Object.values(readTable()).filter(
    (e) => e && typeof e === "object" && e.userId === userId && typeof e.date === "string" && e.hours && typeof e.hours === "object",
  );
}
