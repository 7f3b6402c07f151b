// The roster set against the budget: per budget role the planned and filled
// seats and hours, the roles that carry hours but are not budgeted, each
// phase with its resources and scoped members, how a member's phase hours
// split over the phase's roles, the progress rule both cards draw, and the
// choices the member dialog offers. Pure.
import type { ProjectAssignment } from "../../../api/records/work";
import { isRecord, numberOr, textOf } from "../budget/budget-record";
import type { BudgetRole, ProjectMember } from "./team-model";
import { NO_ROLE, roundToMinute } from "./team-model";

export type RoleContributor = { employee_id: string; name: string; hours: number; isAssigned: boolean };

export type RoleCoverage = {
  role: string;
  estimatedHours: number;
  actualHours: number;
  plannedSeats: number;
  filledSeats: number;
  rate: number;
  contributors: RoleContributor[];
};

export type OffBudgetRole = { role: string; hours: number; people: string[] };

export type PhaseResource = { role: string; rate: number; hours: number; quantity: number };

export type PhaseTeam = {
  id: string;
  name: string;
  start_date?: string;
  end_date?: string;
  budget_type: string;
  estimated_cost: number;
  resources: PhaseResource[];
  estimatedHours: number;
  actualHours: number;
  assignedMembers: ProjectMember[];
};

export type ProgressTone = "terracotta" | "amber" | "slate" | "primary";
export type Progress = { percent: number; over: boolean; notStarted: boolean; nearly: boolean; tone: ProgressTone };

export function progressOf(actual: number, estimated: number): Progress {
  const percent = estimated > 0 ? Math.round((actual / estimated) * 100) : actual > 0 ? 100 : 0;
  const over = estimated > 0 && actual > estimated;
  const notStarted = actual === 0 && estimated > 0;
  const nearly = !over && percent >= 80;
  const tone: ProgressTone = over ? "terracotta" : nearly ? "amber" : notStarted ? "slate" : "primary";
  return { percent, over, notStarted, nearly, tone };
}

export function buildRoleCoverage(roles: readonly BudgetRole[], members: readonly ProjectMember[]): RoleCoverage[] {
  const merged = new Map<string, { estimated: number; seats: number; rate: number }>();
  for (const r of roles) {
    const name = r.role.trim();
    if (!name) continue;
    const m = merged.get(name) ?? { estimated: 0, seats: 0, rate: 0 };
    merged.set(name, { estimated: m.estimated + r.estimated_hours, seats: m.seats + r.quantity, rate: Math.max(m.rate, r.rate) });
  }
  return [...merged].map(([role, m]) => {
    const contributors = members
      .map((member) => ({ member, hours: hoursOnRole(member, role), isAssigned: member.role.trim() === role }))
      .filter((c) => c.hours > 0 || c.isAssigned)
      .map(({ member, hours, isAssigned }) => ({ employee_id: member.employee_id, name: member.name, hours, isAssigned }))
      .sort((a, b) => b.hours - a.hours);
    return {
      role,
      estimatedHours: roundToMinute(m.estimated),
      actualHours: roundToMinute(contributors.reduce((s, c) => s + c.hours, 0)),
      plannedSeats: m.seats,
      filledSeats: contributors.length,
      rate: m.rate,
      contributors,
    };
  });
}

// Hours a member logged under a role, the role names compared trimmed.
function hoursOnRole(member: ProjectMember, role: string): number {
  let sum = 0;
  for (const [name, hours] of Object.entries(member.hoursByRole)) if (name.trim() === role) sum += hours;
  return sum;
}

export function offBudgetRoles(roles: readonly BudgetRole[], members: readonly ProjectMember[]): OffBudgetRole[] {
  const budgeted = new Set(roles.map((r) => r.role.trim()).filter(Boolean));
  const found = new Map<string, { hours: number; people: string[] }>();
  for (const m of members) {
    for (const [raw, hours] of Object.entries(m.hoursByRole)) {
      const role = raw.trim();
      if (!role || budgeted.has(role) || hours <= 0) continue;
      const entry = found.get(role) ?? { hours: 0, people: [] };
      entry.hours += hours;
      if (!entry.people.includes(m.name)) entry.people.push(m.name);
      found.set(role, entry);
    }
  }
  return [...found].map(([role, e]) => ({ role, hours: roundToMinute(e.hours), people: e.people }));
}

export function offBudgetListText(extras: readonly OffBudgetRole[], hours: (h: number) => string): string {
  return extras
    .map((e) => {
      const names = e.people.slice(0, 2).join(", ");
      const more = e.people.length > 2 ? `, +${e.people.length - 2}` : "";
      return `${e.role} (${hours(e.hours)}, ${names}${more})`;
    })
    .join(", ");
}

export function buildPhaseTeams(phases: readonly Record<string, unknown>[], members: readonly ProjectMember[]): PhaseTeam[] {
  return phases.map((p) => {
    const id = textOf(p.id);
    const name = textOf(p.phase_name);
    const budget_type = textOf(p.budget_type) || "fixed";
    const resources = (Array.isArray(p.resources) ? p.resources : []).filter(isRecord).map((r) => ({
      role: textOf(r.role ?? r.role_name),
      rate: numberOr(r.rate),
      hours: numberOr(r.hours),
      quantity: numberOr(r.quantity, 1),
    }));
    const estimatedHours = budget_type === "resource" && resources.length > 0 ? resources.reduce((s, r) => s + r.hours * r.quantity, 0) : 0;
    return {
      id,
      name,
      start_date: textOf(p.start_date) || undefined,
      end_date: textOf(p.end_date) || undefined,
      budget_type,
      estimated_cost: numberOr(p.estimated_cost),
      resources,
      estimatedHours,
      actualHours: roundToMinute(members.reduce((s, m) => s + (m.hoursByPhaseId[id] ?? 0), 0)),
      assignedMembers: members.filter((m) => (m.phaseId !== undefined && m.phaseId === id) || (m.phaseName !== undefined && name !== "" && m.phaseName === name)),
    };
  });
}

// A member's hours inside a phase shared over the phase's roles in
// proportion to the member's hours on each; hours on none of them go to "—".
export function phaseRoleHours(phase: PhaseTeam): Record<string, number> {
  const out: Record<string, number> = {};
  if (phase.budget_type !== "resource") return out;
  const roles = [...new Set(phase.resources.map((r) => r.role).filter(Boolean))];
  for (const m of phase.assignedMembers) {
    const inPhase = m.hoursByPhaseId[phase.id] ?? 0;
    if (inPhase <= 0) continue;
    const onRoles = roles.map((role) => [role, m.hoursByRole[role] ?? 0] as const);
    const total = onRoles.reduce((s, [, h]) => s + h, 0);
    if (total <= 0) {
      out[NO_ROLE] = (out[NO_ROLE] ?? 0) + inPhase;
      continue;
    }
    for (const [role, h] of onRoles) if (h > 0) out[role] = (out[role] ?? 0) + (inPhase * h) / total;
  }
  return out;
}

export function filledInPhase(phase: PhaseTeam, role: string): number {
  if (!role || role === NO_ROLE) return 0;
  return phase.assignedMembers.filter((m) => m.role !== NO_ROLE && m.role.trim() !== "" && m.role === role).length;
}

export type RoleSuggestion = { name: string; filled: number; total: number };
export type PhaseOption = { id: string; name: string; roles: RoleSuggestion[] };

export function roleSuggestionsOf(
  type: string,
  roles: readonly BudgetRole[],
  phases: readonly PhaseTeam[],
  assignments: readonly ProjectAssignment[],
): RoleSuggestion[] {
  if (type === "resource") {
    return roles.map((r) => ({ name: r.role, filled: assignments.filter((a) => a.role_name === r.role).length, total: r.quantity }));
  }
  const names = new Set<string>();
  for (const r of roles) if (r.role) names.add(r.role);
  for (const p of phases) for (const r of p.resources) if (r.role) names.add(r.role);
  return [...names].sort().map((name) => ({ name, filled: 0, total: 0 }));
}

export function phaseOptionsOf(phases: readonly PhaseTeam[]): PhaseOption[] {
  return phases.map((p) => {
    const seen = new Set<string>();
    const roles: RoleSuggestion[] = [];
    for (const r of p.resources) {
      if (!r.role || seen.has(r.role)) continue;
      seen.add(r.role);
      roles.push({ name: r.role, filled: filledInPhase(p, r.role), total: r.quantity });
    }
    return { id: p.id, name: p.name, roles };
  });
}

export type RoleChoice = { value: string; label: string; hint?: string; disabled: boolean };

export function roleChoicesOf(suggestions: readonly RoleSuggestion[], editedRole: string | undefined, seatsWord: string): RoleChoice[] {
  return suggestions.map((s) => ({
    value: s.name,
    label: s.name,
    hint: s.total > 0 ? `${s.filled} / ${s.total} ${seatsWord}` : undefined,
    disabled: s.total > 0 && s.filled >= s.total && s.name !== editedRole,
  }));
}
