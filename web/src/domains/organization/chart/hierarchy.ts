// Who appears on the organisation chart and how they are grouped: the shown
// departments, the teams inside them stacked in tiers, the members of a team
// in rows, and the reporting lines that become arrows. Pure; every walk over
// reporting lines stops at a loop, since the service's data may hold one.
import { idOf, isActive, isSystemDepartment } from "../../people/selects/org-records";
import { deriveDepartmentParents, type DepartmentParents } from "./department-parents";
import type { ChartDepartment, ChartEmployee, ChartTeam, OrgChartInput, OrgEdgeKind } from "./types";

export const UNREACHED_DEPTH = 999;

export type Person = ChartEmployee & { id: string; manager: string | null };
export type Dept = ChartDepartment & { id: string };
export type Unit = ChartTeam & { id: string; deptId: string };

export type HierarchyEdge = { id: string; source: string; target: string; kind: OrgEdgeKind };

export type Hierarchy = {
  people: Person[];
  personById: Map<string, Person>;
  departments: Dept[];
  departmentById: Map<string, Dept>;
  shownDepartments: Dept[];
  // Teams of each shown department in display order (executive, larger first).
  teamsOf: Map<string, Unit[]>;
  teamById: Map<string, Unit>;
  membersOf: Map<string, Person[]>;
  memberCount: Map<string, number>;
  employeeCount: Map<string, number>;
  depth: Map<string, number>;
  memberRows: Map<string, string[][]>;
  teamTiers: Map<string, string[][]>;
  emptyTeams: Map<string, Unit[]>;
  executiveTeamOf: Map<string, string | null>;
  departmentParents: DepartmentParents;
  departmentRows: string[][];
  // The team an employee's card sits in, for everyone with a card.
  cardTeam: Map<string, string>;
  edges: HierarchyEdge[];
  diagnostics: string[];
};

const collator = new Intl.Collator(undefined, { sensitivity: "base" });

const sortKeyName = (p: ChartEmployee) => p.name || p.email || "";

export function activePeople(employees: readonly ChartEmployee[]): Person[] {
  const at = new Map<string, number>();
  const out: Person[] = [];
  for (const e of employees) {
    if (!isActive(e)) continue;
    const id = idOf(e);
    if (!id) continue;
    const manager = e.reports_to && e.reports_to !== id ? e.reports_to : null;
    const person: Person = { ...e, id, manager };
    const seen = at.get(id);
    if (seen === undefined) {
      at.set(id, out.length);
      out.push(person);
    } else {
      out[seen] = person;
    }
  }
  return out;
}

export function reportingDepths(people: readonly Person[], byId: Map<string, Person>): Map<string, number> {
  const reports = new Map<string, Person[]>();
  for (const p of people) {
    if (!p.manager || !byId.has(p.manager)) continue;
    const list = reports.get(p.manager) ?? [];
    list.push(p);
    reports.set(p.manager, list);
  }
  const depth = new Map<string, number>();
  const queue: string[] = [];
  for (const p of people) {
    if (p.manager) continue;
    depth.set(p.id, 0);
    queue.push(p.id);
  }
  for (let head = 0; head < queue.length; head++) {
    const id = queue[head]!;
    for (const child of reports.get(id) ?? []) {
      if (depth.has(child.id)) continue;
      depth.set(child.id, depth.get(id)! + 1);
      queue.push(child.id);
    }
  }
  for (const p of people) if (!depth.has(p.id)) depth.set(p.id, UNREACHED_DEPTH);
  return depth;
}

const stableSort = <T>(items: readonly T[], compare: (a: T, b: T) => number): T[] =>
  items
    .map((item, at) => ({ item, at }))
    .sort((a, b) => compare(a.item, b.item) || a.at - b.at)
    .map((entry) => entry.item);

export function orderMembers(members: readonly Person[], managerId: string | null, depth: Map<string, number>): Person[] {
  return stableSort(members, (a, b) => {
    const am = a.id === managerId ? 0 : 1;
    const bm = b.id === managerId ? 0 : 1;
    if (am !== bm) return am - bm;
    const byDepth = (depth.get(a.id) ?? UNREACHED_DEPTH) - (depth.get(b.id) ?? UNREACHED_DEPTH);
    if (byDepth !== 0) return byDepth;
    return collator.compare(sortKeyName(a), sortKeyName(b));
  });
}

// Members in rows: the team's top people first, then each generation of
// their reports; members caught in a loop end up together in the last row.
export function memberRowsOf(ordered: readonly Person[], managerId: string | null): string[][] {
  if (ordered.length === 0) return [];
  const inTeam = new Set(ordered.map((p) => p.id));
  const first = ordered.filter((p) => p.id === managerId || !p.manager || !inTeam.has(p.manager));
  if (first.length === 0) return [ordered.map((p) => p.id)];
  const rows = [first.map((p) => p.id)];
  const placed = new Set(rows[0]);
  let remaining = ordered.filter((p) => !placed.has(p.id));
  while (remaining.length > 0) {
    const last = new Set(rows[rows.length - 1]);
    let next = remaining.filter((p) => last.has(p.manager!));
    if (next.length === 0) next = remaining.filter((p) => placed.has(p.manager!));
    if (next.length === 0) next = remaining;
    rows.push(next.map((p) => p.id));
    for (const p of next) placed.add(p.id);
    remaining = remaining.filter((p) => !placed.has(p.id));
  }
  return rows;
}

export function teamTiersOf(
  populated: readonly Unit[],
  membersOf: Map<string, Person[]>,
  personById: Map<string, Person>,
): string[][] {
  const ids = new Set(populated.map((t) => t.id));
  const parents = new Map<string, Set<string>>();
  for (const team of populated) {
    const set = new Set<string>();
    for (const member of membersOf.get(team.id) ?? []) {
      const managerTeam = member.manager ? personById.get(member.manager)?.team_id : null;
      if (managerTeam && managerTeam !== team.id && ids.has(managerTeam)) set.add(managerTeam);
    }
    parents.set(team.id, set);
  }
  const count = (t: Unit) => membersOf.get(t.id)?.length ?? 0;
  const tiers: string[][] = [];
  const placed = new Set<string>();
  const first = populated.filter((t) => parents.get(t.id)!.size === 0);
  // Tier 1 keeps the display order: executive teams first, then larger.
  let remaining: readonly Unit[] = populated;
  let tier: readonly Unit[] = first;
  while (remaining.length > 0) {
    if (tier.length === 0) tier = remaining;
    tiers.push(tier.map((t) => t.id));
    for (const t of tier) placed.add(t.id);
    remaining = remaining.filter((t) => !placed.has(t.id));
    tier = stableSort(
      remaining.filter((t) => [...parents.get(t.id)!].every((p) => placed.has(p))),
      (a, b) => count(b) - count(a),
    );
  }
  return tiers;
}

function edgeKind(a: Person, b: Person): OrgEdgeKind {
  if (a.team_id === b.team_id) return "same-team";
  if (a.department_id === b.department_id) return "cross-team";
  return "cross-dept";
}

export function buildHierarchy(input: OrgChartInput): Hierarchy {
  const people = activePeople(input.employees);
  const personById = new Map(people.map((p) => [p.id, p]));
  const departments = input.departments.map((d) => ({ ...d, id: idOf(d) })).filter((d) => d.id);
  const departmentById = new Map(departments.map((d) => [d.id, d]));
  const chart = departments.filter((d) => !isSystemDepartment(d));
  const chartIds = new Set(chart.map((d) => d.id));

  const filed = new Map<string, Person[]>();
  const filedInDept = new Map<string, number>();
  for (const p of people) {
    if (!p.department_id || !p.team_id) continue;
    const key = `${p.department_id}\u0000${p.team_id}`;
    const list = filed.get(key);
    if (list) list.push(p);
    else filed.set(key, [p]);
    filedInDept.set(p.department_id, (filedInDept.get(p.department_id) ?? 0) + 1);
  }

  const teamListOf = new Map<string, Unit[]>();
  const teamById = new Map<string, Unit>();
  const membersOf = new Map<string, Person[]>();
  for (const t of input.teams) {
    const id = idOf(t);
    const deptId = t.department_id ?? "";
    if (!id || !chartIds.has(deptId) || teamById.has(id)) continue;
    const unit: Unit = { ...t, id, deptId };
    teamById.set(id, unit);
    const list = teamListOf.get(deptId);
    if (list) list.push(unit);
    else teamListOf.set(deptId, [unit]);
    membersOf.set(id, filed.get(`${deptId}\u0000${id}`) ?? []);
  }
  const memberCount = new Map([...membersOf].map(([id, list]) => [id, list.length]));

  const shownDepartments = chart.filter((d) => (filedInDept.get(d.id) ?? 0) > 0 || teamListOf.has(d.id));
  const shownIds = new Set(shownDepartments.map((d) => d.id));
  const employeeCount = new Map(shownDepartments.map((d) => [d.id, filedInDept.get(d.id) ?? 0]));
  const depth = reportingDepths(people, personById);

  const teamsOf = new Map<string, Unit[]>();
  const memberRows = new Map<string, string[][]>();
  const teamTiers = new Map<string, string[][]>();
  const emptyTeams = new Map<string, Unit[]>();
  const executiveTeamOf = new Map<string, string | null>();
  const cardTeam = new Map<string, string>();
  for (const dept of shownDepartments) {
    const list = teamListOf.get(dept.id) ?? [];
    executiveTeamOf.set(dept.id, list.find((t) => t.is_executive_team)?.id ?? null);
    const ordered = stableSort(list, (a, b) => {
      const exec = (b.is_executive_team ? 1 : 0) - (a.is_executive_team ? 1 : 0);
      return exec || memberCount.get(b.id)! - memberCount.get(a.id)!;
    });
    teamsOf.set(dept.id, ordered);
    for (const team of ordered) {
      const members = orderMembers(membersOf.get(team.id)!, team.manager_id ?? null, depth);
      membersOf.set(team.id, members);
      memberRows.set(team.id, memberRowsOf(members, team.manager_id ?? null));
      for (const m of members) cardTeam.set(m.id, team.id);
    }
    const populated = ordered.filter((t) => memberCount.get(t.id)! > 0);
    teamTiers.set(dept.id, teamTiersOf(populated, membersOf, personById));
    emptyTeams.set(
      dept.id,
      stableSort(
        ordered.filter((t) => memberCount.get(t.id) === 0),
        (a, b) => collator.compare(a.name ?? "", b.name ?? ""),
      ),
    );
  }

  const { parents: departmentParents, diagnostics } = deriveDepartmentParents({
    people,
    personById,
    departmentById,
    shownDepartments,
    shownIds,
    executiveTeamOf,
    employeeCount,
  });

  const departmentRows = departmentRowsOf(shownDepartments, departmentParents, employeeCount);

  const edges: HierarchyEdge[] = [];
  for (const p of people) {
    const manager = p.manager ? personById.get(p.manager) : undefined;
    if (!manager || !cardTeam.has(p.id) || !cardTeam.has(manager.id)) continue;
    edges.push({ id: `edge-${manager.id}-${p.id}`, source: p.id, target: manager.id, kind: edgeKind(p, manager) });
  }

  return {
    people,
    personById,
    departments,
    departmentById,
    shownDepartments,
    teamsOf,
    teamById,
    membersOf,
    memberCount,
    employeeCount,
    depth,
    memberRows,
    teamTiers,
    emptyTeams,
    executiveTeamOf,
    departmentParents,
    departmentRows,
    cardTeam,
    edges,
    diagnostics,
  };
}

export function departmentRowsOf(
  shown: readonly Dept[],
  parents: DepartmentParents,
  employeeCount: Map<string, number>,
): string[][] {
  const shownIds = new Set(shown.map((d) => d.id));
  const parentsOf = (id: string) => [...(parents.get(id) ?? [])].filter((p) => shownIds.has(p));
  const count = (d: Dept) => employeeCount.get(d.id) ?? 0;
  const byCount = (list: readonly Dept[]) => stableSort(list, (a, b) => count(b) - count(a));

  const first = byCount(shown.filter((d) => parentsOf(d.id).length === 0));
  const isParent = new Set([...parents.values()].flatMap((set) => [...set]));
  const anchored = first.filter((d) => isParent.has(d.id) || count(d) > 0);
  const loose = first.filter((d) => !isParent.has(d.id) && count(d) === 0);
  let row = first.map((d) => d.id);
  if (anchored.length > 0 && loose.length > 0) {
    const left: string[] = [];
    const right: string[] = [];
    loose.forEach((d, at) => (at % 2 === 0 ? left.unshift(d.id) : right.push(d.id)));
    row = [...left, ...anchored.map((d) => d.id), ...right];
  }

  const rows = row.length > 0 ? [row] : [];
  const placed = new Set(row);
  let remaining = shown.filter((d) => !placed.has(d.id));
  while (remaining.length > 0) {
    let next = byCount(remaining.filter((d) => parentsOf(d.id).every((p) => placed.has(p))));
    if (next.length === 0) next = byCount(remaining);
    rows.push(next.map((d) => d.id));
    for (const d of next) placed.add(d.id);
    remaining = remaining.filter((d) => !placed.has(d.id));
  }
  return rows;
}
