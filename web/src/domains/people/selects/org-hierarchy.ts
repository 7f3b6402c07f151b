// Walks over the reporting structure that the people pages and the employee
// picker share. Every walk is safe against loops in the service's data, and
// an employee who reports to himself reports to nobody. Pure.
import { idOf, isActive, type OrgDepartment, type OrgEmployee, type OrgTeam } from "./org-records";

export function dropSelfReports<T extends OrgEmployee>(employees: readonly T[]): T[] {
  return employees.map((e) => {
    if (!e.reports_to || e.reports_to !== idOf(e)) return e;
    const copy = { ...e };
    delete copy.reports_to;
    return copy;
  });
}

function byId<T extends OrgEmployee>(employees: readonly T[]): Map<string, T> {
  return new Map(dropSelfReports(employees).map((e) => [idOf(e), e]));
}

// The managers above an employee, nearest first, each once.
function managersAbove(employeeId: string, people: Map<string, OrgEmployee>, limit = Infinity): string[] {
  const seen = new Set([employeeId]);
  const chain: string[] = [];
  let next = people.get(employeeId)?.reports_to ?? null;
  while (next && !seen.has(next) && chain.length < limit) {
    seen.add(next);
    chain.push(next);
    next = people.get(next)?.reports_to ?? null;
  }
  return chain;
}

export function reportsSubtree(employeeId: string, employees: readonly OrgEmployee[]): string[] {
  const reports = new Map<string, string[]>();
  for (const e of dropSelfReports(employees)) {
    if (!e.reports_to) continue;
    const list = reports.get(e.reports_to) ?? [];
    list.push(idOf(e));
    reports.set(e.reports_to, list);
  }
  const seen = new Set([employeeId]);
  const out: string[] = [];
  const queue = [employeeId];
  while (queue.length > 0) {
    for (const child of reports.get(queue.shift()!) ?? []) {
      if (seen.has(child)) continue;
      seen.add(child);
      out.push(child);
      queue.push(child);
    }
  }
  return out;
}

const AI_MANAGER_STEPS = 10;

export function visibleAiEmployees<T extends OrgEmployee>(employeeId: string, employees: readonly T[]): T[] {
  const people = byId(employees);
  const me = people.get(employeeId);
  return employees.filter((ai) => {
    if (ai.kind !== "ai" || !isActive(ai) || idOf(ai) === employeeId) return false;
    if (me?.team_id && ai.team_id === me.team_id) return true;
    return managersAbove(idOf(ai), people, AI_MANAGER_STEPS).includes(employeeId);
  });
}

export function reportingChain(
  employeeId: string,
  employees: readonly OrgEmployee[],
  departments: readonly OrgDepartment[],
  teams: readonly OrgTeam[],
): string[] {
  const people = byId(employees);
  const out: string[] = [];
  const take = (id: string | null | undefined) => {
    if (!id || id === employeeId || out.includes(id)) return;
    const person = people.get(id);
    if (person && isActive(person)) out.push(id);
  };
  for (const manager of managersAbove(employeeId, people)) take(manager);

  const depts = new Map(departments.map((d) => [idOf(d), d]));
  const seen = new Set<string>();
  let deptId = people.get(employeeId)?.department_id ?? null;
  while (deptId && !seen.has(deptId)) {
    seen.add(deptId);
    const dept = depts.get(deptId);
    if (!dept) break;
    const executive = teams.find((t) => t.department_id === deptId && t.is_executive_team);
    take(executive?.manager_id || dept.head_id);
    deptId = dept.parent_department_id ?? null;
  }
  return out;
}

// Each department's depth in the organisation (0 for the top ones): a
// department hangs under the department of the first manager, above one of
// its executives or its head, who belongs to another listed department.
export function buildOrgHierarchy(
  employees: readonly OrgEmployee[],
  teams: readonly OrgTeam[],
  departments: readonly OrgDepartment[],
): Map<string, number> {
  const people = byId(employees);
  const listed = new Set(departments.map(idOf));
  const parentOf = new Map<string, string>();

  for (const dept of departments) {
    const deptId = idOf(dept);
    const executiveTeams = new Set(teams.filter((t) => t.department_id === deptId && t.is_executive_team).map(idOf));
    const candidates = [...people.values()].filter((e) => isActive(e) && !!e.team_id && executiveTeams.has(e.team_id)).map(idOf);
    const head = dept.head_id ? people.get(dept.head_id) : undefined;
    if (head && isActive(head) && !candidates.includes(dept.head_id!)) candidates.push(dept.head_id!);

    for (const candidate of candidates) {
      const parent = managersAbove(candidate, people)
        .map((m) => people.get(m)?.department_id)
        .find((d): d is string => !!d && d !== deptId && listed.has(d));
      if (parent) {
        parentOf.set(deptId, parent);
        break;
      }
    }
  }

  const depth = new Map<string, number>();
  const children = new Map<string, string[]>();
  for (const [child, parent] of parentOf) children.set(parent, [...(children.get(parent) ?? []), child]);
  const queue = departments.map(idOf).filter((id) => !parentOf.has(id));
  for (const root of queue) depth.set(root, 0);
  while (queue.length > 0) {
    const current = queue.shift()!;
    for (const child of children.get(current) ?? []) {
      if (depth.has(child)) continue;
      depth.set(child, depth.get(current)! + 1);
      queue.push(child);
    }
  }
  // Departments whose parents form a loop are reached from no top; they count as top.
  for (const id of listed) if (!depth.has(id)) depth.set(id, 0);
  return depth;
}
