// The employee's shift windows as absolute intervals, the cutting of a sleep
// gap at shift edges and local midnights, and the local cache of shift windows
// (`corvane_shift_cache_<employee>`) that stands in for the service while it
// cannot be reached. Pure functions apart from the cache and the service
// reads; single event loop.
import { isApiError } from "../api/api-error";
import { assignedShiftsApi, shiftTemplatesApi } from "../api/resources/time/shifts";
import { env } from "./environment";
import { addDaysToDate, dateInZone, parseWallTime, zonedTimeToInstant } from "./time-zone";

export type ShiftWindow = { start: string; end: string };
export type Interval = { start: number; end: number };
export type GapSegment = { from: number; to: number; inShift: boolean; date: string };

const MAX_MIDNIGHTS = 62;
const MAX_CACHE_DATES = 64;
const DAY_MS = 86_400_000;
const CACHE_MAX_AGE_MS = 8 * DAY_MS;
const CACHE_MAX_AHEAD_MS = DAY_MS;
const DATE_RE = /^\d{4}-\d{2}-\d{2}$/;

export const shiftCacheKey = (employeeId: string) => `corvane_shift_cache_${employeeId}`;

export function isWallTime(text: unknown): text is string {
  return typeof text === "string" && parseWallTime(text) !== null;
}

export function parseWindowText(text: unknown): ShiftWindow | null {
  if (typeof text !== "string") return null;
  const parts = text.split("-");
  if (parts.length !== 2 || !isWallTime(parts[0]) || !isWallTime(parts[1])) return null;
  return { start: parts[0], end: parts[1] };
}

export const windowText = (w: ShiftWindow) => `${w.start}-${w.end}`;

type Row = { [key: string]: unknown };

function timeOf(record: Row | undefined, camel: string, snake: string): string | undefined {
  const v = record?.[camel] ?? record?.[snake];
  return typeof v === "string" ? v : undefined;
}

// Today's-style reading of assigned shifts: the windows per date, in the order
// met, with missing times filled from the shift's template.
export async function fetchShiftWindows(employeeId: string, first: string, last: string): Promise<Map<string, ShiftWindow[]>> {
  const shifts = (await assignedShiftsApi.getAllPages({
    employeeId,
    date_from: first,
    date_to: addDaysToDate(last, 1),
  })) as Row[];
  let templates: Row[] | null = null;
  const out = new Map<string, ShiftWindow[]>();
  for (const shift of shifts) {
    const date = typeof shift.date === "string" ? shift.date.slice(0, 10) : "";
    if (!DATE_RE.test(date)) continue;
    let start = timeOf(shift, "startTime", "startTime");
    let end = timeOf(shift, "endTime", "endTime");
    if ((start === undefined || end === undefined) && shift.templateId !== undefined && shift.templateId !== null) {
      templates ??= (await shiftTemplatesApi.getAllPages()) as Row[];
      const template = templates.find((t) => String(t._id ?? "") === String(shift.templateId) || String(t.id ?? "") === String(shift.templateId));
      start ??= timeOf(template, "startTime", "start_time");
      end ??= timeOf(template, "endTime", "end_time");
    }
    const s = start?.trim();
    const e = end?.trim();
    if (!isWallTime(s) || !isWallTime(e)) continue;
    const list = out.get(date) ?? [];
    list.push({ start: s, end: e });
    out.set(date, list);
  }
  return out;
}

export function windowsToIntervals(map: Map<string, ShiftWindow[]>, zone: string | null | undefined): Interval[] {
  const raw: Interval[] = [];
  for (const [date, windows] of map) {
    for (const w of windows) {
      const start = zonedTimeToInstant(date, w.start, zone);
      let end = zonedTimeToInstant(date, w.end, zone);
      if (start === null || end === null) continue;
      if (end <= start) end = zonedTimeToInstant(addDaysToDate(date, 1), w.end, zone);
      if (end === null || end <= start) continue;
      raw.push({ start, end });
    }
  }
  raw.sort((a, b) => a.start - b.start);
  const merged: Interval[] = [];
  for (const i of raw) {
    const last = merged[merged.length - 1];
    if (last && i.start <= last.end) last.end = Math.max(last.end, i.end);
    else merged.push({ ...i });
  }
  return merged;
}

export function splitGapAtShiftEdges(from: number, to: number, intervals: Interval[], zone: string | null | undefined): GapSegment[] {
  if (!(to > from)) return [];
  const cuts = new Set<number>([from, to]);
  for (const i of intervals) {
    if (i.start > from && i.start < to) cuts.add(i.start);
    if (i.end > from && i.end < to) cuts.add(i.end);
  }
  let date = dateInZone(from, zone);
  for (let n = 0; n < MAX_MIDNIGHTS; n++) {
    date = addDaysToDate(date, 1);
    const midnight = zonedTimeToInstant(date, "0:00", zone);
    if (midnight === null || midnight >= to) break;
    if (midnight > from) cuts.add(midnight);
  }
  const points = [...cuts].sort((a, b) => a - b);
  const segments: GapSegment[] = [];
  for (let k = 0; k + 1 < points.length; k++) {
    const a = points[k]!;
    const b = points[k + 1]!;
    const mid = (a + b) / 2;
    segments.push({
      from: a,
      to: b,
      inShift: intervals.some((i) => mid >= i.start && mid < i.end),
      date: dateInZone(mid, zone),
    });
  }
  return segments;
}

type CacheTable = { [date: string]: { windows: string[]; savedAt: number } };

function readCache(employeeId: string): CacheTable {
  try {
    const raw = env.storage()?.getItem(shiftCacheKey(employeeId));
    const parsed: unknown = raw ? JSON.parse(raw) : {};
    return parsed && typeof parsed === "object" && !Array.isArray(parsed) ? (parsed as CacheTable) : {};
  } catch {
    return {};
  }
}

export function writeShiftCache(employeeId: string, date: string, texts: string[], now: number): void {
  if (!texts.every((t) => parseWindowText(t) !== null)) return;
  const table = readCache(employeeId);
  table[date] = { windows: [...texts], savedAt: now };
  for (const [d, entry] of Object.entries(table)) {
    const saved = entry?.savedAt;
    if (typeof saved !== "number" || !Number.isFinite(saved) || now - saved > CACHE_MAX_AGE_MS || saved - now > CACHE_MAX_AHEAD_MS) {
      delete table[d];
    }
  }
  try {
    env.storage()?.setItem(shiftCacheKey(employeeId), JSON.stringify(table));
  } catch {
    // The service stays the source; the cache only helps offline.
  }
}

function datesOf(first: string, last: string): string[] {
  const dates: string[] = [];
  for (let d = first, n = 0; d <= last && n < MAX_CACHE_DATES; d = addDaysToDate(d, 1), n++) dates.push(d);
  return dates;
}

export function writeShiftCacheRange(employeeId: string, first: string, last: string, map: Map<string, ShiftWindow[]>, now: number): void {
  for (const date of datesOf(first, last)) writeShiftCache(employeeId, date, (map.get(date) ?? []).map(windowText), now);
}

export function readCachedShiftWindows(employeeId: string, first: string, last: string): Map<string, ShiftWindow[]> | null {
  const table = readCache(employeeId);
  let cached = 0;
  const out = new Map<string, ShiftWindow[]>();
  for (const date of datesOf(first, last)) {
    const entry = table[date];
    if (!entry || !Array.isArray(entry.windows)) continue;
    cached++;
    const windows = entry.windows.map(parseWindowText).filter((w): w is ShiftWindow => w !== null);
    if (windows.length > 0) out.set(date, windows);
  }
  return cached === 0 ? null : out;
}

// A failure worth another attempt: no answer, or the service's own fault.
export function isRetryableFailure(error: unknown): boolean {
  return !isApiError(error) || error.status <= 0 || error.status >= 500;
}
