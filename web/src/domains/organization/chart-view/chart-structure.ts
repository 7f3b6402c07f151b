// What the chart view derives from the records without drawing: the key that
// says when the layout must run again, the reporting lineage of a person, the
// edges inside it, the chain of "reports to" labels and the search. Pure.
import { idOf, isActive } from "../../people/selects/org-records";
import type { ViewDepartment, ViewEmployee, ViewRole, ViewTeam } from "./view-records";

const flag = (value: unknown) => (value ? "1" : "0");
const text = (value: unknown) => (value == null ? "" : String(value));

// Only the fields that move boxes, cards or arrows: a new name or status
// refreshes the cards without a new layout.
export function layoutKeyOf(
  departments: readonly ViewDepartment[],
  teams: readonly ViewTeam[],
  employees: readonly ViewEmployee[],
  roles: readonly ViewRole[],
): string {
  const depts = departments.map((d) => [idOf(d), text(d.parent_department_id), text(d.head_id), flag(d.is_system)].join(":")).join(",");
  const teamPart = teams.map((t) => [idOf(t), text(t.department_id), text(t.manager_id), flag(t.is_executive_team)].join(":")).join(",");
  const people = employees
    .map((e) =>
      [idOf(e), text(e.department_id), text(e.team_id), text(e.reports_to), e.status?.is_active === false ? "0" : "1", flag(e.is_team_manager), flag(e.is_department_head)].join(":"),
    )
    .join(",");
  return [depts, teamPart, people, String(roles.length)].join("|");
}

// The person, every manager above them and everyone below them; a loop in
// the reporting lines ends the walk instead of running forever.
export function lineageOf(personId: string, employees: readonly ViewEmployee[]): Set<string> {
  const managerOf = new Map<string, string>();
  const reportsOf = new Map<string, string[]>();
  for (const e of employees) {
    const id = idOf(e);
    const manager = e.reports_to;
    if (!manager || manager === id) continue;
    managerOf.set(id, manager);
    const reports = reportsOf.get(manager);
    if (reports) reports.push(id);
    else reportsOf.set(manager, [id]);
  }
  const out = new Set([personId]);
  for (let up = managerOf.get(personId); up && !out.has(up); up = managerOf.get(up)) out.add(up);
  const queue = [personId];
  const below = new Set([personId]);
  while (queue.length > 0) {
    for (const child of reportsOf.get(queue.shift()!) ?? []) {
      if (below.has(child)) continue;
      below.add(child);
      out.add(child);
      queue.push(child);
    }
  }
  return out;
}

export type PersonEdge = { id: string; employeeId: string; managerId: string };

export function edgesWithin(edges: readonly PersonEdge[], lineage: ReadonlySet<string>): Set<string> {
  return new Set(edges.filter((e) => lineage.has(e.employeeId) && lineage.has(e.managerId)).map((e) => e.id));
}

// The edges up the active person's line of managers, nearest first, while
// the manager stays in the lineage; each person once, so a loop ends it.
export function reportsToChain(activeId: string, edges: readonly PersonEdge[], lineage: ReadonlySet<string>): string[] {
  const upward = new Map(edges.map((e) => [e.employeeId, e]));
  const out: string[] = [];
  const seen = new Set([activeId]);
  for (let edge = upward.get(activeId); edge && lineage.has(edge.managerId) && !seen.has(edge.managerId); edge = upward.get(edge.managerId)) {
    out.push(edge.id);
    seen.add(edge.managerId);
  }
  return out;
}

export const SEARCH_RESULT_LIMIT = 8;

const contains = (value: unknown, needle: string) => (typeof value === "string" ? value : "").toLowerCase().includes(needle);

export function searchResults<E extends ViewEmployee>(query: string, employees: readonly E[]): E[] {
  const needle = query.trim().toLowerCase();
  if (!needle) return [];
  const out: E[] = [];
  for (const e of employees) {
    if (contains(e.name, needle) || contains(e.email, needle)) out.push(e);
    if (out.length === SEARCH_RESULT_LIMIT) break;
  }
  return out;
}

export function labelMatches(label: string, query: string): boolean {
  const needle = query.trim().toLowerCase();
  return !needle || label.toLowerCase().includes(needle);
}

export const activeEmployees = <E extends ViewEmployee>(employees: readonly E[]) => employees.filter((e) => isActive(e));
