// Whom a member may report to. Departments hang below one another through
// the reporting lines of their leaders (the executive team and the head), so
// a reporting line may close a circle between departments; these rules keep
// that derived hierarchy free of loops. Pure.
import { reportsSubtree } from "../selects/org-hierarchy";

export type ReportingPerson = {
  id?: unknown;
  _id?: unknown;
  name?: string | null;
  email?: string | null;
  kind?: string | null;
  department_id?: unknown;
  team_id?: unknown;
  reports_to?: unknown;
  status?: { is_active?: boolean } | null;
};
export type ReportingTeam = { id?: unknown; _id?: unknown; department_id?: unknown; is_executive_team?: boolean | null };
export type ReportingDepartment = {
  id?: unknown;
  _id?: unknown;
  head_id?: unknown;
  parent_department_id?: unknown;
  parent_department_ids?: readonly unknown[] | null;
};
export type ReportingMember = ReportingPerson & { is_executive?: boolean | null; is_department_head?: boolean | null };

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const idOf = (record: { id?: unknown; _id?: unknown }) => text(record.id ?? record._id);
const isActive = (p: ReportingPerson) => p.status?.is_active !== false;

export const isLeader = (member: ReportingMember) => Boolean(member.is_executive || member.is_department_head);

type Lists = { employees: readonly ReportingPerson[]; teams: readonly ReportingTeam[]; departments: readonly ReportingDepartment[] };

// The leaders of a department: the people of its executive team (taken from
// `people`), with its head (looked up among all employees) when not among them.
function leadersOf(department: ReportingDepartment, people: readonly ReportingPerson[], lists: Lists, ownDepartmentOnly: boolean) {
  const departmentId = idOf(department);
  const executive = new Set(
    lists.teams.filter((t) => text(t.department_id) === departmentId && t.is_executive_team).map(idOf),
  );
  const leaders = people.filter(
    (p) => executive.has(text(p.team_id)) && (!ownDepartmentOnly || text(p.department_id) === departmentId),
  );
  const head = lists.employees.find((p) => idOf(p) === text(department.head_id));
  if (head && !leaders.includes(head)) leaders.push(head);
  return leaders;
}

// The first department above `from` on a leader's chain upwards.
function departmentAbove(leader: ReportingPerson, from: string, byId: Map<string, ReportingPerson>, known: Set<string>): string | null {
  const seen = new Set<string>([idOf(leader)]);
  let next = text(leader.reports_to);
  while (next && !seen.has(next)) {
    seen.add(next);
    const person = byId.get(next);
    if (!person) return null;
    const dept = text(person.department_id);
    if (dept && dept !== from && known.has(dept)) return dept;
    next = text(person.reports_to);
  }
  return null;
}

export function allowedReportingDepartments(memberDepartment: string, lists: Lists): Set<string> {
  const known = new Set(lists.departments.map(idOf));
  const byId = new Map(lists.employees.map((p) => [idOf(p), p]));
  const active = lists.employees.filter(isActive);
  const parents = new Map<string, string[]>();
  const led = new Set<string>();

  for (const department of lists.departments) {
    const id = idOf(department);
    const leaders = leadersOf(department, active, lists, true);
    if (leaders.length > 0) led.add(id);
    const counts = new Map<string, number>();
    for (const leader of leaders) {
      const above = departmentAbove(leader, id, byId, known);
      if (above) counts.set(above, (counts.get(above) ?? 0) + 1);
    }
    let best: string | null = null;
    for (const [dept, count] of counts) if (best === null || count > (counts.get(best) ?? 0)) best = dept;
    if (best) parents.set(id, [best]);
  }
  for (const department of lists.departments) {
    const id = idOf(department);
    if (parents.has(id) || led.has(id)) continue;
    const declared = department.parent_department_ids?.length ? department.parent_department_ids.map(text) : [text(department.parent_department_id)];
    const found = declared.filter((p) => p && known.has(p));
    if (found.length > 0) parents.set(id, found);
  }
  for (const person of active) {
    const id = text(person.department_id);
    if (!person.reports_to || !id || parents.has(id) || led.has(id)) continue;
    const managerDept = text(byId.get(text(person.reports_to))?.department_id);
    if (managerDept && managerDept !== id && known.has(managerDept)) parents.set(id, [managerDept]);
  }

  const children = new Map<string, string[]>();
  for (const [child, ps] of parents) for (const p of ps) children.set(p, [...(children.get(p) ?? []), child]);
  const below = new Set<string>();
  const queue = [memberDepartment];
  while (queue.length > 0) {
    for (const child of children.get(queue.shift()!) ?? []) {
      if (child === memberDepartment || below.has(child)) continue;
      below.add(child);
      queue.push(child);
    }
  }
  return new Set([...known].filter((d) => !below.has(d)));
}

export function createsDepartmentCycle(memberDepartment: string, newParent: string, lists: Lists): boolean {
  if (memberDepartment === newParent) return true;
  const known = new Set(lists.departments.map(idOf));
  const byId = new Map(lists.employees.map((p) => [idOf(p), p]));
  const active = lists.employees.filter(isActive);
  const parents = new Map<string, Set<string>>();
  for (const department of lists.departments) {
    const id = idOf(department);
    const found = new Set<string>();
    for (const leader of leadersOf(department, active, lists, false)) {
      const above = departmentAbove(leader, id, byId, known);
      if (above) found.add(above);
    }
    parents.set(id, found);
  }
  parents.set(memberDepartment, new Set([newParent]));
  const seen = new Set<string>();
  const stack = [newParent];
  while (stack.length > 0) {
    const dept = stack.pop()!;
    if (dept === memberDepartment) return true;
    if (seen.has(dept) || !known.has(dept)) continue;
    seen.add(dept);
    stack.push(...(parents.get(dept) ?? []));
  }
  return false;
}

export function reportingCandidates<P extends ReportingPerson>(member: ReportingMember, all: readonly P[], lists: Lists): P[] {
  const memberId = idOf(member);
  const below = new Set(reportsSubtree(memberId, all.map((p) => ({ id: idOf(p), reports_to: text(p.reports_to) || null }))));
  const ownDept = text(member.department_id);
  const allowed = isLeader(member) ? null : ownDept ? allowedReportingDepartments(ownDept, lists) : new Set<string>();
  return all.filter((p) => {
    const id = idOf(p);
    if (id === memberId || below.has(id) || !isActive(p)) return false;
    if (p.kind === "ai" && member.kind !== "ai") return false;
    const dept = text(p.department_id);
    if (!dept) return false;
    return allowed === null || allowed.has(dept);
  });
}

// The cycle test runs only for a leader choosing a manager in another
// department; within one's own department there is nothing to close.
export function reportingClosesCycle(member: ReportingMember, managerId: string, lists: Lists): boolean {
  if (!isLeader(member) || !managerId) return false;
  const ownDept = text(member.department_id);
  const managerDept = text(lists.employees.find((p) => idOf(p) === managerId)?.department_id);
  if (!ownDept || !managerDept || ownDept === managerDept) return false;
  return createsDepartmentCycle(ownDept, managerDept, lists);
}
