// One member's tracked hours of a period, read from the service's team
// activity summary (seconds per state). Shared by the team, department and
// shifts pages. Pure.
import { listOf } from "../../../api/records/list-reply";
import { numericOr } from "../../../lib/finite-number";

export type TeamMemberActivity = {
  employee_id: string;
  employee_name: string;
  productive_hours: number;
  idle_hours: number;
  break_hours: number;
  overtime_hours: number;
  total_hours: number;
  productivity_percentage: number;
};

// Team id to that team's rows, in the order of the team list.
export type TeamPerformanceMap = Map<string, TeamMemberActivity[]>;

type Row = Record<string, unknown>;

const HOUR = 3600;

const isRow = (value: unknown): value is Row => value !== null && typeof value === "object" && !Array.isArray(value);

// The rows of a list reply that are records.
export function replyRows(reply: unknown): Row[] {
  return listOf<unknown>(reply).filter(isRow);
}

// Seconds as the service sends them; anything that is not a count of
// seconds (missing, text, negative) counts as none.
const seconds = (value: unknown): number => Math.max(0, numericOr(value));

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

// Overtime is work too: it counts as productive in the percentage, while idle
// and break time only add to the total.
export function productivityPercentage(work: number, total: number): number {
  if (!(total > 0)) return 0;
  return Math.min(100, Math.round((work / total) * 100));
}

export function memberActivity(row: Row): TeamMemberActivity {
  const productive = seconds(row.productive) / HOUR;
  const idle = seconds(row.idle) / HOUR;
  const pause = seconds(row.break) / HOUR;
  const overtime = seconds(row.overtime) / HOUR;
  const total = productive + idle + pause + overtime;
  return {
    employee_id: text(row.user_id) || text(row.employee_id),
    employee_name: text(row.employee_name),
    productive_hours: productive,
    idle_hours: idle,
    break_hours: pause,
    overtime_hours: overtime,
    total_hours: total,
    productivity_percentage: productivityPercentage(productive + overtime, total),
  };
}

export function memberActivities(reply: unknown): TeamMemberActivity[] {
  return replyRows(reply).map(memberActivity);
}

// Only the teams whose summary has answered get an entry; the others count
// as teams without time.
export function teamPerformanceMap(teamIds: readonly string[], replyOf: (teamId: string) => unknown): TeamPerformanceMap {
  const map: TeamPerformanceMap = new Map();
  for (const id of teamIds) {
    if (!id || map.has(id)) continue;
    const reply = replyOf(id);
    if (reply !== undefined) map.set(id, memberActivities(reply));
  }
  return map;
}
