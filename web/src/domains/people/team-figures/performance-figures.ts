// The figures of the team and department performance views, from the
// members' activity rows: totals, the team's mean productivity against the
// department's ratio of totals, per-team sums, the shares of the four states
// and the widths of a state bar. Pure.
import { productivityPercentage, type TeamMemberActivity, type TeamPerformanceMap } from "./member-activity";

export const STATES = ["productive", "idle", "break", "overtime"] as const;
export type State = (typeof STATES)[number];

export type StateHours = Record<State, number>;

export type HourTotals = StateHours & { total: number };

type MemberLike = { status?: unknown };

// Members are active unless their status says `is_active: false`.
export function isActiveMember(member: MemberLike): boolean {
  const status = member.status;
  if (status === null || typeof status !== "object") return true;
  return (status as { is_active?: unknown }).is_active !== false;
}

export function activeMemberCount(members: readonly MemberLike[]): number {
  return members.filter(isActiveMember).length;
}

export function hourTotals(rows: readonly TeamMemberActivity[]): HourTotals {
  const totals: HourTotals = { productive: 0, idle: 0, break: 0, overtime: 0, total: 0 };
  for (const row of rows) {
    totals.productive += row.productive_hours;
    totals.idle += row.idle_hours;
    totals.break += row.break_hours;
    totals.overtime += row.overtime_hours;
    totals.total += row.total_hours;
  }
  return totals;
}

export type KeyFigures = {
  totals: HourTotals;
  productivity: number;
  averageHours: number;
  activeMembers: number;
};

const perMember = (total: number, active: number) => (active > 0 ? total / active : 0);

// The team's productivity is the mean of its members' percentages: a member
// without time takes part with 0.
export function teamKeyFigures(rows: readonly TeamMemberActivity[], members: readonly MemberLike[]): KeyFigures {
  const totals = hourTotals(rows);
  const active = activeMemberCount(members);
  const mean = rows.length > 0 ? Math.round(rows.reduce((sum, r) => sum + r.productivity_percentage, 0) / rows.length) : 0;
  return { totals, productivity: mean, averageHours: perMember(totals.total, active), activeMembers: active };
}

export function allRows(map: TeamPerformanceMap): TeamMemberActivity[] {
  return [...map.values()].flat();
}

// The department's productivity is a ratio of totals, not a mean of the
// members' or the teams' percentages.
export function departmentKeyFigures(map: TeamPerformanceMap, members: readonly MemberLike[]): KeyFigures {
  const totals = hourTotals(allRows(map));
  const active = activeMemberCount(members);
  return {
    totals,
    productivity: productivityPercentage(totals.productive + totals.overtime, totals.total),
    averageHours: perMember(totals.total, active),
    activeMembers: active,
  };
}

export type TeamSums = HourTotals & { work: number; productivity: number };

export function teamSums(rows: readonly TeamMemberActivity[] | undefined): TeamSums {
  const totals = hourTotals(rows ?? []);
  const work = totals.productive + totals.overtime;
  return { ...totals, work, productivity: productivityPercentage(work, totals.total) };
}

export function stateHours(totals: StateHours): StateHours {
  return { productive: totals.productive, idle: totals.idle, break: totals.break, overtime: totals.overtime };
}

export function activityHours(row: TeamMemberActivity): StateHours {
  return { productive: row.productive_hours, idle: row.idle_hours, break: row.break_hours, overtime: row.overtime_hours };
}

export type StateSegment = { state: State; hours: number; width: number; offset: number };

// One segment per state with time, in the fixed order; each width is rounded
// by itself, so together they may miss or pass 100 % by a little.
export function stateSegments(hours: StateHours, total: number): StateSegment[] {
  if (!(total > 0)) return [];
  const segments: StateSegment[] = [];
  let offset = 0;
  for (const state of STATES) {
    if (!(hours[state] > 0)) continue;
    const width = Math.round((hours[state] / total) * 100);
    segments.push({ state, hours: hours[state], width, offset });
    offset += width;
  }
  return segments;
}

export type Share = { state: State; value: number; share: number };

// The doughnut's slices: states with time only, each a share of what is shown.
export function distributionSlices(hours: StateHours): Share[] {
  const shown = STATES.filter((s) => hours[s] > 0);
  const sum = shown.reduce((total, s) => total + hours[s], 0);
  return shown.map((state) => ({ state, value: hours[state], share: Math.round((hours[state] / sum) * 100) }));
}

// The categories card: every state, each a share of the four together (of 1
// when there is nothing, so every share reads 0).
export function categoryLines(hours: StateHours): Share[] {
  const sum = STATES.reduce((total, s) => total + hours[s], 0) || 1;
  return STATES.map((state) => ({ state, value: hours[state], share: Math.round((hours[state] / sum) * 100) }));
}

export type ShareTone = "productive" | "idle" | "error";

export function productivityTone(percent: number): ShareTone {
  if (percent >= 80) return "productive";
  if (percent >= 60) return "idle";
  return "error";
}

// The comparison chart names a member by the first word of the name.
export function firstNameLabel(name: string): string | null {
  const word = name.trim().split(/\s+/u)[0] ?? "";
  return word === "" ? null : word;
}

export const COMPARED_MEMBERS = 10;

// A team's name under its bar: longer than 16 characters, cut to 14 and "...".
export function teamBarLabel(name: string): string {
  const chars = Array.from(name);
  return chars.length > 16 ? `${chars.slice(0, 14).join("")}...` : name;
}

export const TEAM_ACCENT_PALETTE = [
  "#4CAF50",
  "#42A5F5",
  "#AB47BC",
  "#FF7043",
  "#26A69A",
  "#5C6BC0",
  "#EC407A",
  "#FFC107",
  "#8D6E63",
  "#EF5350",
] as const;

export function teamAccent(position: number): string {
  return TEAM_ACCENT_PALETTE[((position % 10) + 10) % 10]!;
}
