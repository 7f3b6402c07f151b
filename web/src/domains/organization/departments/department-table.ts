// The departments tab's rows: each shown department's head, counts, level
// and tracked hours, its place in the department tree (the order rows take
// when no column sorts them), the column sort and the productivity bar's
// figures. Pure.
import { entityId } from "../../../api/records/identity";
import type { Department, Employee, Team } from "../../../api/records/people";
import { productivityTone, STATES, stateSegments, type ShareTone, type StateHours, type StateSegment } from "../../people/team-figures/performance-figures";

export const NO_PLACE = 999;

export type DepartmentRow = {
  id: string;
  department: Department;
  head: string;
  teamCount: number;
  memberCount: number;
  // Undefined when the hierarchy gave the department no level.
  depth: number | undefined;
  treeNumber: number | undefined;
  hours: StateHours & { total: number };
};

export type SortKey = "hierarchy" | "name" | "head" | "teams" | "members" | "created";
export type SortDirection = "asc" | "desc" | null;
export type SortState = { key: SortKey; direction: SortDirection };

const collator = new Intl.Collator(undefined, { sensitivity: "base" });
const isActive = (e: Employee) => e.status?.is_active !== false;

type TreeInput = { employees: readonly Employee[]; teams: readonly Team[]; departments: readonly Department[] };

// Where a candidate's reporting line first leaves the department: the
// department of the first manager above who belongs to another known one.
function parentThrough(candidate: Employee, own: string, people: Map<string, Employee>, known: Set<string>): string | null {
  const seen = new Set<string>();
  let current: Employee | undefined = candidate.reports_to === entityId(candidate) ? candidate : people.get(candidate.reports_to ?? "");
  while (current && !seen.has(entityId(current))) {
    seen.add(entityId(current));
    const dept = current.department_id ?? "";
    if (dept !== "" && dept !== own && known.has(dept)) return dept;
    if (!current.reports_to) return null;
    current = people.get(current.reports_to);
  }
  return null;
}

// Each non-system department's number in the tree: roots by name, each
// followed depth first by its children by name; departments that hang in a
// loop of parents come after the tree, in list order.
export function departmentTreeOrder({ employees, teams, departments }: TreeInput): Map<string, number> {
  const people = new Map(employees.map((e) => [entityId(e), e]));
  const shown = departments.filter((d) => !d.is_system);
  const known = new Set(departments.map(entityId));
  const parentOf = new Map<string, string>();
  const childrenOf = new Map<string, Department[]>();
  for (const dept of departments) {
    const id = entityId(dept);
    const executive = teams.find((t) => t.department_id === id && t.is_executive_team);
    const candidates = executive ? employees.filter((e) => e.team_id === entityId(executive) && isActive(e)) : [];
    const head = dept.head_id ? people.get(dept.head_id) : undefined;
    if (head && !candidates.includes(head)) candidates.push(head);
    for (const candidate of candidates) {
      if (!candidate.reports_to) continue;
      const parent = parentThrough(candidate, id, people, known);
      if (!parent) continue;
      parentOf.set(id, parent);
      childrenOf.set(parent, [...(childrenOf.get(parent) ?? []), dept]);
      break;
    }
  }
  const byName = (a: Department, b: Department) => collator.compare(a.name ?? "", b.name ?? "");
  const numbers = new Map<string, number>();
  const visit = (dept: Department) => {
    const id = entityId(dept);
    if (numbers.has(id) || dept.is_system) return;
    numbers.set(id, numbers.size);
    for (const child of [...(childrenOf.get(id) ?? [])].sort(byName)) visit(child);
  };
  for (const root of shown.filter((d) => !parentOf.has(entityId(d))).sort(byName)) visit(root);
  for (const dept of shown) if (!numbers.has(entityId(dept))) numbers.set(entityId(dept), numbers.size);
  return numbers;
}

export type RowsInput = TreeInput & {
  depths: Map<string, number>;
  // Each team's activity answer, by team id.
  activity: Map<string, unknown>;
};

function answerRows(reply: unknown): Record<string, unknown>[] {
  const list = Array.isArray(reply) ? reply : reply && typeof reply === "object" ? (reply as { data?: unknown }).data : undefined;
  return Array.isArray(list) ? list.filter((r): r is Record<string, unknown> => r !== null && typeof r === "object") : [];
}
const seconds = (value: unknown) => (typeof value === "number" && Number.isFinite(value) && value > 0 ? value : 0);

export function departmentHours(teams: readonly Team[], activity: Map<string, unknown>): Map<string, StateHours & { total: number }> {
  const out = new Map<string, StateHours & { total: number }>();
  for (const team of teams) {
    const dept = team.department_id ?? "";
    const id = entityId(team);
    if (dept === "" || id === "") continue;
    const sums = out.get(dept) ?? { productive: 0, idle: 0, break: 0, overtime: 0, total: 0 };
    for (const row of answerRows(activity.get(id))) {
      for (const state of STATES) {
        const hours = seconds(row[state]) / 3600;
        sums[state] += hours;
        sums.total += hours;
      }
    }
    out.set(dept, sums);
  }
  return out;
}

export function departmentRows(input: RowsInput): DepartmentRow[] {
  const people = new Map(input.employees.map((e) => [entityId(e), e]));
  const tree = departmentTreeOrder(input);
  const hours = departmentHours(input.teams, input.activity);
  return input.departments
    .filter((d) => !d.is_system)
    .map((department) => {
      const id = entityId(department);
      const ownTeams = input.teams.filter((t) => t.department_id === id);
      const executive = ownTeams.find((t) => t.is_executive_team);
      const head = (department.head_id ? people.get(department.head_id) : undefined) ?? (executive?.manager_id ? people.get(executive.manager_id) : undefined);
      return {
        id,
        department,
        head: head?.name ?? "",
        teamCount: ownTeams.length,
        memberCount: input.employees.filter((e) => e.department_id === id).length,
        depth: input.depths.get(id),
        treeNumber: tree.get(id),
        hours: hours.get(id) ?? { productive: 0, idle: 0, break: 0, overtime: 0, total: 0 },
      };
    });
}

// The people of a system department (unassigned or dismissed).
export function systemCount(departments: readonly Department[], employees: readonly Employee[], type: "unassigned" | "dismissed"): number {
  const dept = departments.find((d) => d.is_system && d.system_type === type);
  if (!dept) return 0;
  const id = entityId(dept);
  return employees.filter((e) => e.department_id === id).length;
}

// Ascending, direction first click; the current column cycles through
// ascending, descending and no order.
export function nextSort(current: SortState, key: SortKey): SortState {
  if (current.key !== key) return { key, direction: "asc" };
  const direction: SortDirection = current.direction === "asc" ? "desc" : current.direction === "desc" ? null : "asc";
  return { key, direction };
}

function compareBy(key: SortKey, a: DepartmentRow, b: DepartmentRow): number {
  const name = collator.compare(a.department.name ?? "", b.department.name ?? "");
  switch (key) {
    case "hierarchy":
      return (a.depth ?? NO_PLACE) - (b.depth ?? NO_PLACE) || name;
    case "name":
      return name;
    case "head":
      return collator.compare(a.head || "zzz", b.head || "zzz");
    case "teams":
      return a.teamCount - b.teamCount;
    case "members":
      return a.memberCount - b.memberCount;
    case "created":
      return (a.department.created_at ?? "").localeCompare(b.department.created_at ?? "");
  }
}

// A stable sort: ties keep the order the rows were given in.
export function sortDepartmentRows(rows: readonly DepartmentRow[], sort: SortState): DepartmentRow[] {
  const indexed = rows.map((row, index) => ({ row, index }));
  const compare = (a: DepartmentRow, b: DepartmentRow) => {
    if (sort.direction === null) return (a.treeNumber ?? NO_PLACE) - (b.treeNumber ?? NO_PLACE);
    const order = compareBy(sort.key, a, b);
    return sort.direction === "desc" ? -order : order;
  };
  return indexed.sort((a, b) => compare(a.row, b.row) || a.index - b.index).map((entry) => entry.row);
}

export type BarFigures = { segments: StateSegment[]; share: number; tone: ShareTone };

// Null for a department without tracked time: the bar is then empty.
export function barFigures(hours: StateHours & { total: number }): BarFigures | null {
  if (!(hours.total > 0)) return null;
  const share = Math.min(100, Math.round(((hours.productive + hours.overtime) / hours.total) * 100));
  return { segments: stateSegments(hours, hours.total), share, tone: productivityTone(share) };
}
