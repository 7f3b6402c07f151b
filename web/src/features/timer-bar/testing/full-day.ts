// A whole tracked day's hours map, credited the way the engine credits it:
// 24 hours in one zone, a minute at a time, productive work with breaks,
// idle spells and evening overtime, the credited entity switching every
// `switchEveryMinutes` among `entities` tasks, subtasks and projects with
// service-style 24-hex ids. For the size check and the benchmarks only.
import { creditHours, type ActivityState, type Attribution, type HoursMap } from "../../../timer/hours-map";

export const DAY_ZONE = "Europe/Sofia";
// 2026-03-10 00:00 in Sofia (UTC+2).
export const DAY_START_MS = Date.parse("2026-03-09T22:00:00Z");

const hexId = (n: number) => n.toString(16).padStart(24, "0");

export function dayEntities(count: number): Attribution[] {
  const levels = ["task", "subtask", "project"] as const;
  return Array.from({ length: count }, (_, i) => ({ level: levels[i % 3]!, entityId: hexId(0x6500 + i), projectId: hexId(0x7700 + (i % 10)) }));
}

function stateAt(minute: number): ActivityState {
  const hour = Math.floor(minute / 60);
  if (minute % 60 >= 50) return "break";
  if (minute % 60 >= 45) return "idle";
  return hour >= 18 || hour < 6 ? "overtime" : "productive";
}

export function fullDayHours({ entities = 50, switchEveryMinutes = 5 } = {}): HoursMap {
  const pool = dayEntities(entities);
  let map: HoursMap = {};
  for (let minute = 0; minute < 24 * 60; minute++) {
    const from = DAY_START_MS + minute * 60_000;
    const attribution = pool[Math.floor(minute / switchEveryMinutes) % pool.length] ?? null;
    map = creditHours(map, stateAt(minute), from, from + 60_000, minute % 97 === 0 ? "manual" : "auto", attribution, DAY_ZONE);
  }
  return map;
}

// The bytes of the PATCH body the flush sends for `hours`.
export function flushBodyBytes(hours: HoursMap): number {
  return new TextEncoder().encode(JSON.stringify({ hours })).length;
}
