// Reading and rewriting the entity time of a day's hours map: merging the
// entries of one day, how much of a bucket is booked and how much is free,
// the per-entity blocks of a day, moving or removing an entity's time, and
// booking free time to a task. Only productive and overtime carry entity
// time. Every function copies what it changes and leaves its input alone.
//
// Unlike `mergeHoursMaps` (two copies of the same day, durations never
// added), `mergeDayHours` adds up separate entries of one day.
import type { HourStateEntry, HoursMap, TimeEntry } from "../api/records/time";
import { ENTITY_MAPS } from "./hours-map";

type EntityMapName = (typeof ENTITY_MAPS)[number];

export const ENTITY_KINDS = ["task", "subtask", "project", "incident", "change"] as const;
export type EntityKind = (typeof ENTITY_KINDS)[number];

export type EntityRef = { kind: EntityKind; id: string };

export type TaskTimeBlock = EntityRef & { startHour: number; endHour: number; seconds: number };

// A block as a rewrite reads it: without hours it covers the whole day.
export type BlockRange = EntityRef & { startHour?: number; endHour?: number };

const ATTRIBUTABLE = ["productive", "overtime"] as const;
const MERGED_STATES = ["productive", "idle", "break", "overtime"] as const;
const HOURS = Array.from({ length: 24 }, (_, h) => h);

export function isEntityKind(value: unknown): value is EntityKind {
  return typeof value === "string" && (ENTITY_KINDS as readonly string[]).includes(value);
}

export function kindOrder(kind: EntityKind): number {
  return ENTITY_KINDS.indexOf(kind);
}

const mapName = (kind: EntityKind) => `${kind}_time` as EntityMapName;

const positive = (value: unknown): number => {
  const n = Number(value);
  return Number.isFinite(n) && n > 0 ? n : 0;
};

// "9" and "09" name the same hour; anything but 0 to 23 is no hour.
function hourKey(key: string): string | null {
  const n = Number(key);
  return Number.isInteger(n) && n >= 0 && n <= 23 && key.trim() !== "" ? String(n) : null;
}

function copyBucket(bucket: HourStateEntry): HourStateEntry {
  const copy: HourStateEntry = { ...bucket };
  for (const name of ENTITY_MAPS) if (bucket[name]) copy[name] = { ...bucket[name] };
  return copy;
}

export function mergeDayHours(entries: readonly TimeEntry[]): HoursMap {
  const out: HoursMap = {};
  for (const entry of entries) {
    const hours = entry?.hours;
    if (!hours || typeof hours !== "object") continue;
    for (const [rawHour, states] of Object.entries(hours)) {
      const hour = hourKey(rawHour);
      if (hour === null || !states || typeof states !== "object") continue;
      for (const state of MERGED_STATES) {
        const bucket = states[state];
        const duration = positive(bucket?.duration);
        if (!bucket || duration === 0) continue;
        const hourObj = (out[hour] ??= {});
        const have = hourObj[state];
        if (!have) {
          hourObj[state] = { ...copyBucket(bucket), duration, source: bucket.source ?? "auto" };
          continue;
        }
        have.duration += duration;
        if ((have.source ?? "auto") !== (bucket.source ?? "auto")) have.source = "mixed";
        for (const name of ENTITY_MAPS) {
          for (const [id, value] of Object.entries(bucket[name] ?? {})) {
            const seconds = positive(value);
            if (seconds === 0) continue;
            const map = (have[name] ??= {});
            map[id] = positive(map[id]) + seconds;
          }
        }
      }
    }
  }
  return out;
}

// Entity seconds beyond the bucket's duration are read as the whole
// duration, shared in proportion: a bucket is never more than fully booked.
export function bucketAttribution(bucket: HourStateEntry | undefined): { attributed: number; scale: number } {
  if (!bucket) return { attributed: 0, scale: 1 };
  const duration = positive(bucket.duration);
  let sum = 0;
  for (const name of ENTITY_MAPS) for (const value of Object.values(bucket[name] ?? {})) sum += positive(value);
  const scale = sum > 0 && sum > duration ? duration / sum : 1;
  return { attributed: sum * scale, scale };
}

export function unattributedSeconds(bucket: HourStateEntry | undefined): number {
  if (!bucket) return 0;
  return Math.max(0, positive(bucket.duration) - bucketAttribution(bucket).attributed);
}

const refKey = (ref: EntityRef) => `${ref.kind}\u0000${ref.id}`;

export function taskTimeBlocks(hours: HoursMap | null | undefined): { blocks: TaskTimeBlock[]; unassignedSeconds: number } {
  let unassignedSeconds = 0;
  const perHour = HOURS.map((hour) => {
    const seen = new Map<string, TaskTimeBlock>();
    const states = hours?.[String(hour)];
    for (const state of ATTRIBUTABLE) {
      const bucket = states?.[state];
      const duration = positive(bucket?.duration);
      if (!bucket || duration === 0) continue;
      const { scale } = bucketAttribution(bucket);
      let booked = 0;
      for (const kind of ENTITY_KINDS) {
        for (const [id, value] of Object.entries(bucket[mapName(kind)] ?? {})) {
          const seconds = positive(value) * scale;
          if (seconds === 0) continue;
          booked += seconds;
          const key = refKey({ kind, id });
          const have = seen.get(key);
          if (have) have.seconds += seconds;
          else seen.set(key, { kind, id, startHour: hour, endHour: hour, seconds });
        }
      }
      unassignedSeconds += Math.max(0, duration - booked);
    }
    return seen;
  });

  const done: TaskTimeBlock[] = [];
  let open = new Map<string, TaskTimeBlock>();
  for (const seen of perHour) {
    const next = new Map<string, TaskTimeBlock>();
    for (const [key, part] of seen) {
      const running = open.get(key);
      if (running) {
        next.set(key, { ...running, endHour: part.startHour, seconds: running.seconds + part.seconds });
        open.delete(key);
      } else {
        next.set(key, part);
      }
    }
    done.push(...open.values());
    open = next;
  }
  done.push(...open.values());
  done.sort((a, b) => kindOrder(a.kind) - kindOrder(b.kind) || a.startHour - b.startHour);
  return { blocks: done, unassignedSeconds };
}

function moveEntity(hours: HoursMap, from: BlockRange, to: EntityRef | null): { hours: HoursMap; moved: number } {
  const first = from.startHour ?? 0;
  const last = from.endHour ?? 23;
  const out: HoursMap = { ...hours };
  const source = mapName(from.kind);
  let moved = 0;
  for (let hour = first; hour <= last; hour++) {
    const key = String(hour);
    const states = out[key];
    if (!states) continue;
    let changedStates: Record<string, HourStateEntry> | null = null;
    for (const state of ATTRIBUTABLE) {
      const bucket = states[state];
      const entities = bucket?.[source];
      if (!bucket || !entities || !Object.hasOwn(entities, from.id)) continue;
      const seconds = positive(entities[from.id]);
      const next = copyBucket(bucket);
      const left = next[source]!;
      delete left[from.id];
      if (Object.keys(left).length === 0) delete next[source];
      if (to && seconds > 0) {
        const target = (next[mapName(to.kind)] ??= {});
        target[to.id] = positive(target[to.id]) + seconds;
      }
      moved += seconds;
      changedStates ??= { ...states };
      changedStates[state] = next;
    }
    if (changedStates) out[key] = changedStates;
  }
  return { hours: out, moved };
}

export function reassignBlock(hours: HoursMap, block: BlockRange, target: EntityRef | null): HoursMap {
  return moveEntity(hours, block, target).hours;
}

export function reassignEntity(hours: HoursMap, entity: EntityRef, target: EntityRef | null): { hours: HoursMap; moved: number } {
  return moveEntity(hours, { kind: entity.kind, id: entity.id }, target);
}

// Free time is taken from the latest hour backwards: the most recent work is
// the likeliest to belong to what the user is booking now.
export function allocateUnassigned(hours: HoursMap, target: EntityRef, seconds: number): { hours: HoursMap; allocated: number } {
  let wanted = Math.floor(positive(seconds));
  const out: HoursMap = { ...hours };
  const name = mapName(target.kind);
  let allocated = 0;
  for (let hour = 23; hour >= 0 && wanted > 0; hour--) {
    const key = String(hour);
    for (const state of ATTRIBUTABLE) {
      if (wanted === 0) break;
      const bucket = out[key]?.[state];
      const take = Math.min(Math.floor(unattributedSeconds(bucket)), wanted);
      if (!bucket || take <= 0) continue;
      const next = copyBucket(bucket);
      const entities = (next[name] ??= {});
      entities[target.id] = positive(entities[target.id]) + take;
      out[key] = { ...out[key], [state]: next };
      wanted -= take;
      allocated += take;
    }
  }
  return { hours: out, allocated };
}

export type BreakdownDay = { date: string; unassigned_minutes: number };
export type AllocationRow = { date: string; availableMinutes: number; takeMinutes: number };

// Newest day first; every day with free time gets a row, also one that
// takes nothing, so the user can move the take there.
export function distributeMinutesOverDays(days: readonly BreakdownDay[], minutes: number): AllocationRow[] {
  let left = Number.isFinite(minutes) ? Math.max(0, Math.floor(minutes)) : 0;
  return days
    .filter((day) => positive(day.unassigned_minutes) > 0 && typeof day.date === "string")
    .sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0))
    .map((day) => {
      const availableMinutes = positive(day.unassigned_minutes);
      const takeMinutes = Math.min(availableMinutes, left);
      left -= takeMinutes;
      return { date: day.date, availableMinutes, takeMinutes };
    });
}

// The entries of a list grouped by their date's first ten characters.
export function entriesByDate(entries: readonly TimeEntry[]): Map<string, TimeEntry[]> {
  const out = new Map<string, TimeEntry[]>();
  for (const entry of entries) {
    const date = typeof entry?.date === "string" ? entry.date.slice(0, 10) : "";
    if (!date) continue;
    const list = out.get(date);
    if (list) list.push(entry);
    else out.set(date, [entry]);
  }
  return out;
}

// Whether two maps of one day hold the same time and the same bookings
// (sources aside): how a save that went wrong learns which days were stored.
export function sameDayHours(a: HoursMap | null | undefined, b: HoursMap | null | undefined): boolean {
  const left = mergeDayHours([{ hours: a ?? {} }]);
  const right = mergeDayHours([{ hours: b ?? {} }]);
  for (const hour of HOURS) {
    for (const state of MERGED_STATES) {
      const x = left[String(hour)]?.[state];
      const y = right[String(hour)]?.[state];
      if (positive(x?.duration) !== positive(y?.duration)) return false;
      if (!carriesTime(state)) continue;
      for (const name of ENTITY_MAPS) {
        const ids = new Set([...Object.keys(x?.[name] ?? {}), ...Object.keys(y?.[name] ?? {})]);
        for (const id of ids) if (positive(x?.[name]?.[id]) !== positive(y?.[name]?.[id])) return false;
      }
    }
  }
  return true;
}

const carriesTime = (state: string) => (ATTRIBUTABLE as readonly string[]).includes(state);
