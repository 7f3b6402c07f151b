// The day's hours map: crediting seconds into it hour by hour in the
// employee's zone, merging two copies of one day, and the per-state totals.
// Durations of two copies are never added, since the same day is often held
// twice (a local copy and the service's copy of an earlier write). Pure
// functions on plain objects; a credit returns a new map and leaves its input
// untouched.
import type { HourSource, HourStateEntry, HoursMap } from "../api/records/time";
import { hourInZone, msToHourEnd } from "./time-zone";

export type { HourSource, HourStateEntry, HoursMap };

export const ACTIVITY_STATES = ["productive", "idle", "break", "overtime", "off_work"] as const;
export type ActivityState = (typeof ACTIVITY_STATES)[number];

export const ENTITY_MAPS = ["task_time", "subtask_time", "project_time", "incident_time", "change_time"] as const;
type EntityMapName = (typeof ENTITY_MAPS)[number];

export type Attribution = { level: string; entityId: string | null; projectId: string | null };

export type StateTotals = Record<ActivityState, number>;

export function zeroTotals(): StateTotals {
  return { productive: 0, idle: 0, break: 0, overtime: 0, off_work: 0 };
}

export function isActivityState(value: unknown): value is ActivityState {
  return typeof value === "string" && (ACTIVITY_STATES as readonly string[]).includes(value);
}

export function carriesEntities(state: string): boolean {
  return state === "productive" || state === "overtime";
}

function entityMapName(level: string): EntityMapName | null {
  const name = `${level}_time`;
  return (ENTITY_MAPS as readonly string[]).includes(name) ? (name as EntityMapName) : null;
}

function copyRecord(record: HourStateEntry): HourStateEntry {
  const copy: HourStateEntry = { ...record };
  for (const name of ENTITY_MAPS) if (record[name]) copy[name] = { ...record[name] };
  return copy;
}

// Adds seconds to one hour and state of `map` in place; `map` must already be
// the caller's own copy.
export function addToHour(
  map: HoursMap,
  hour: string,
  state: string,
  seconds: number,
  source: HourSource,
  attribution: Attribution | null,
): void {
  const hourObj = (map[hour] = map[hour] ? { ...map[hour] } : {});
  const existing = hourObj[state];
  let record: HourStateEntry;
  if (!existing) {
    record = { duration: seconds, source };
  } else {
    record = copyRecord(existing);
    record.duration = (Number(existing.duration) || 0) + seconds;
    if ((existing.source ?? "auto") !== source) record.source = "mixed";
  }
  const name = attribution?.entityId ? entityMapName(attribution.level) : null;
  if (name && attribution?.entityId) {
    const entities = (record[name] ??= {});
    entities[attribution.entityId] = (entities[attribution.entityId] ?? 0) + seconds;
  }
  hourObj[state] = record;
}

// Credits the span [from, to) (trusted-clock ms) to `state`. Hours are walked
// by their real boundaries, so a day that skips or repeats an hour at a
// daylight-saving change credits the hours the clock really showed.
export function creditHours(
  map: HoursMap,
  state: string,
  from: number,
  to: number,
  source: HourSource,
  attribution: Attribution | null,
  zone: string | null | undefined,
): HoursMap {
  if (state === "off_work") return map;
  const seconds = Math.floor((to - from) / 1000);
  if (!(seconds > 0)) return map;
  const used = carriesEntities(state) ? attribution : null;
  const out: HoursMap = { ...map };
  let remaining = seconds;
  let cursor = from;
  while (remaining > 0) {
    const hour = String(hourInZone(cursor, zone));
    const toEnd = Math.ceil(msToHourEnd(cursor, zone) / 1000);
    const chunk = Math.min(remaining, Math.max(1, toEnd));
    addToHour(out, hour, state, chunk, source, used);
    remaining -= chunk;
    cursor += chunk * 1000;
  }
  return out;
}

export function totalsFromHours(map: HoursMap | null | undefined): StateTotals {
  const totals = zeroTotals();
  if (!map || typeof map !== "object") return totals;
  for (const hour of Object.values(map)) {
    if (!hour || typeof hour !== "object") continue;
    for (const state of ACTIVITY_STATES) {
      const d = Number(hour[state]?.duration);
      if (Number.isFinite(d)) totals[state] += d;
    }
  }
  return totals;
}

const isManual = (r: HourStateEntry) => r.source === "manual" || r.source === "corrected";

// Scales the entity seconds down to the record's duration when they exceed it.
export function capEntitySeconds(record: HourStateEntry): HourStateEntry {
  const duration = Number(record.duration) || 0;
  let sum = 0;
  for (const name of ENTITY_MAPS) {
    for (const v of Object.values(record[name] ?? {})) sum += Math.max(0, Number(v) || 0);
  }
  if (sum <= duration) return record;
  const out: HourStateEntry = { ...record };
  for (const name of ENTITY_MAPS) {
    const entities = record[name];
    if (!entities) continue;
    const scaled: Record<string, number> = {};
    for (const [id, v] of Object.entries(entities)) {
      const share = Math.floor((Math.max(0, Number(v) || 0) * duration) / sum);
      if (share > 0) scaled[id] = share;
    }
    if (Object.keys(scaled).length > 0) out[name] = scaled;
    else delete out[name];
  }
  return out;
}

export function mergeHourRecords(a: HourStateEntry | undefined, b: HourStateEntry | undefined): HourStateEntry | undefined {
  if (!a) return b;
  if (!b) return a;
  const aManual = isManual(a);
  const bManual = isManual(b);
  if (aManual !== bManual) return aManual ? a : b;
  const [base, other] = (Number(b.duration) || 0) > (Number(a.duration) || 0) ? [b, a] : [a, b];
  if (aManual) return base;
  if (!ENTITY_MAPS.some((n) => base[n] || other[n])) return base;
  const merged: HourStateEntry = { ...base };
  for (const name of ENTITY_MAPS) {
    if (!base[name] && !other[name]) continue;
    const sum: Record<string, number> = { ...(base[name] ?? {}) };
    for (const [id, v] of Object.entries(other[name] ?? {})) sum[id] = (sum[id] ?? 0) + (Number(v) || 0);
    merged[name] = sum;
  }
  return capEntitySeconds(merged);
}

export function mergeHoursMaps(a: HoursMap | null | undefined, b: HoursMap | null | undefined): HoursMap {
  const left = a ?? {};
  const right = b ?? {};
  const out: HoursMap = {};
  for (const hour of new Set([...Object.keys(left), ...Object.keys(right)])) {
    const ha = left[hour] ?? {};
    const hb = right[hour] ?? {};
    const merged: Record<string, HourStateEntry> = {};
    for (const state of new Set([...Object.keys(ha), ...Object.keys(hb)])) {
      const r = mergeHourRecords(ha[state], hb[state]);
      if (r) merged[state] = r;
    }
    if (Object.keys(merged).length > 0) out[hour] = merged;
  }
  return out;
}
