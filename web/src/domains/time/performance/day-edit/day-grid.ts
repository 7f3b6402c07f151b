// The day edit's model: the grid of minutes per hour and state that the user
// edits (from the day's entries merged into one hours map, `mergeDayHours`),
// and the hours map a save writes. Pure; every function copies what it
// changes.
import type { HourSource, HourStateEntry, HoursMap } from "../../../../api/records/time";

export const EDITABLE_STATES = ["productive", "idle", "break", "overtime"] as const;
export type EditableState = (typeof EDITABLE_STATES)[number];

const ENTITY_MAPS = ["task_time", "subtask_time", "project_time", "incident_time", "change_time"] as const;

export const MINUTES_PER_HOUR = 60;

// One hour of the grid: the minutes typed per state, as text ("" for none).
export type GridRow = { hour: number; minutes: Record<EditableState, string> };

function duration(record: HourStateEntry | undefined): number {
  const d = Number(record?.duration);
  return Number.isFinite(d) && d > 0 ? d : 0;
}

function copyWithEntities(record: HourStateEntry): HourStateEntry {
  const copy: HourStateEntry = { ...record, source: record.source ?? "auto" };
  for (const name of ENTITY_MAPS) if (record[name]) copy[name] = { ...record[name] };
  return copy;
}

const minutesOf = (record: HourStateEntry | undefined) => Math.round(duration(record) / 60);

export function emptyMinutes(): Record<EditableState, string> {
  return { productive: "", idle: "", break: "", overtime: "" };
}

export function gridFromHours(hours: HoursMap): GridRow[] {
  return Object.keys(hours)
    .map(Number)
    .filter((h) => Number.isInteger(h) && h >= 0 && h <= 23)
    .sort((a, b) => a - b)
    .map((hour) => {
      const states = hours[String(hour)] ?? {};
      const minutes = emptyMinutes();
      for (const state of EDITABLE_STATES) {
        const m = minutesOf(states[state]);
        minutes[state] = m > 0 ? String(m) : "";
      }
      return { hour, minutes };
    });
}

const enteredMinutes = (text: string) => {
  const n = Number.parseInt(text, 10);
  return Number.isFinite(n) ? Math.min(MINUTES_PER_HOUR, Math.max(0, n)) : 0;
};

// What a typed text becomes: digits only, cut to the room the other three
// states leave in that hour.
export function editCell(row: GridRow, state: EditableState, text: string): GridRow {
  const digits = text.replace(/\D+/g, "");
  let value = "";
  if (digits !== "") {
    const others = EDITABLE_STATES.filter((s) => s !== state).reduce((sum, s) => sum + enteredMinutes(row.minutes[s]), 0);
    const room = Math.max(0, MINUTES_PER_HOUR - others);
    value = String(Math.min(Number.parseInt(digits, 10), room));
  }
  return { ...row, minutes: { ...row.minutes, [state]: value } };
}

// The room a typed number was cut to, or none when it fitted: the dialog says
// why the cell shows less than was typed.
export function cutToRoom(row: GridRow, state: EditableState, text: string): number | null {
  const digits = text.replace(/\D+/g, "");
  if (digits === "") return null;
  const shown = Number.parseInt(editCell(row, state, text).minutes[state], 10);
  return Number.parseInt(digits, 10) > shown ? shown : null;
}

export function addHour(rows: readonly GridRow[], hour: number): GridRow[] {
  if (rows.some((r) => r.hour === hour)) return [...rows];
  return [...rows, { hour, minutes: emptyMinutes() }].sort((a, b) => a.hour - b.hour);
}

export function hoursNotInGrid(rows: readonly GridRow[]): number[] {
  const taken = new Set(rows.map((r) => r.hour));
  return Array.from({ length: 24 }, (_, h) => h).filter((h) => !taken.has(h));
}

// The common source of an hour's records, "mixed" when they differ, null
// without records.
export function hourSource(hours: HoursMap, hour: number): HourSource | null {
  const states = hours[String(hour)] ?? {};
  const sources = new Set(EDITABLE_STATES.flatMap((s) => (states[s] ? [states[s].source ?? "auto"] : [])));
  if (sources.size === 0) return null;
  return sources.size === 1 ? ([...sources][0] as HourSource) : "mixed";
}

// The hours map a save writes: an untouched state keeps its loaded record
// whole (entity seconds and source included), a changed one becomes a
// corrected record without entity seconds, a cleared one goes, and so does
// an hour left with nothing.
export function hoursToSave(loaded: HoursMap, rows: readonly GridRow[]): HoursMap {
  const out: HoursMap = {};
  for (const row of rows) {
    const before = loaded[String(row.hour)] ?? {};
    const states: Record<string, HourStateEntry> = {};
    for (const state of EDITABLE_STATES) {
      const record = before[state];
      const entered = enteredMinutes(row.minutes[state]);
      if (entered === minutesOf(record)) {
        if (record && duration(record) > 0) states[state] = { ...copyWithEntities(record), duration: record.duration };
      } else if (entered > 0) {
        states[state] = { duration: entered * 60, source: "corrected" };
      }
    }
    if (Object.keys(states).length > 0) out[String(row.hour)] = states;
  }
  return out;
}
