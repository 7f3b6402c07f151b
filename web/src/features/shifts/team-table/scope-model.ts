// What the team shift table shows: whose rows, grouped how, over which
// period. Pure.
import { addDays, addMonths, endOfDay, endOfMonth, startOfDay, startOfMonth } from "date-fns";

import type { Period, RosterDepartment, RosterMember, RosterTeam } from "../../../domains/shifts/page-records";
import { mondayOf } from "../../../domains/shifts/shift-time";

export type Zoom = "day" | "week" | "month";
export type Scope = "my-team" | "all-departments";

export function zoomPeriod(zoom: Zoom, day: Date, week: Date, month: Date): Period {
  if (zoom === "day") return { start: startOfDay(day), end: endOfDay(day) };
  if (zoom === "week") return { start: startOfDay(week), end: endOfDay(addDays(week, 6)) };
  return { start: startOfMonth(month), end: endOfDay(endOfMonth(month)) };
}

export function stepped(zoom: Zoom, date: Date, step: 1 | -1): Date {
  if (zoom === "day") return addDays(date, step);
  if (zoom === "week") return addDays(date, 7 * step);
  return addMonths(date, step);
}

export function pickedDate(zoom: Zoom, date: Date): Date {
  return zoom === "day" ? startOfDay(date) : zoom === "week" ? mondayOf(date) : startOfMonth(date);
}

export function filterDepartments(departments: readonly RosterDepartment[], search: string): RosterDepartment[] {
  const q = search.trim().toLowerCase();
  if (!q) return [...departments];
  return departments
    .map((d) => (d.name.toLowerCase().includes(q) ? d : { ...d, teams: d.teams.filter((team) => team.name.toLowerCase().includes(q)) }))
    .filter((d) => d.teams.length > 0);
}

export type RowGroup = { department: RosterDepartment | null; teams: RosterTeam[] };

// Employees without a team of a listed department have no row when the
// whole company is shown.
export function tableGroups(scope: Scope, filter: string, ctx: { currentUserTeamId: string; allEmployees: readonly RosterMember[]; teams: readonly RosterTeam[]; departments: readonly RosterDepartment[] }): { members: RosterMember[]; groups: RowGroup[] } {
  if (scope === "all-departments" && filter === "all") {
    const groups = ctx.departments
      .map((d) => ({ department: d, teams: d.teams.filter((team) => team.members.length > 0) }))
      .filter((g) => g.teams.length > 0);
    return { members: [...ctx.allEmployees], groups };
  }
  const teamId = scope === "my-team" ? ctx.currentUserTeamId : filter;
  const members = teamId ? (ctx.teams.find((team) => team.id === teamId)?.members ?? []) : [];
  return { members, groups: members.length ? [{ department: null, teams: [{ id: "", name: "", members }] }] : [] };
}
