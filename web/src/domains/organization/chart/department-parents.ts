// Which department hangs under which on the chart. The declared parents of the
// records are only a fallback: where a department's executives report into
// another department, that is where it sits. The result never holds a mutual
// pair or a loop, so the rows of departments can always be formed.
import type { Dept, Person } from "./hierarchy";

export type DepartmentParents = Map<string, Set<string>>;

export type ParentsInput = {
  people: readonly Person[];
  personById: Map<string, Person>;
  departmentById: Map<string, Dept>;
  shownDepartments: readonly Dept[];
  shownIds: Set<string>;
  executiveTeamOf: Map<string, string | null>;
  employeeCount: Map<string, number>;
};

const LOOP_PASSES = 10;
const PREFIX = "[org-hierarchy]";

export function crossLineCounts(input: ParentsInput): Map<string, number> {
  const lines = new Map<string, number>();
  for (const p of input.people) {
    const manager = p.manager ? input.personById.get(p.manager) : undefined;
    const from = p.department_id;
    const to = manager?.department_id;
    if (!from || !to || from === to || !input.shownIds.has(from) || !input.shownIds.has(to)) continue;
    const key = linkKey(from, to);
    lines.set(key, (lines.get(key) ?? 0) + 1);
  }
  return lines;
}

const linkKey = (child: string, parent: string) => `${child}\u0000${parent}`;

function executivesOf(dept: Dept, input: ParentsInput): Person[] {
  const execTeam = input.executiveTeamOf.get(dept.id);
  const out = execTeam ? input.people.filter((p) => p.department_id === dept.id && p.team_id === execTeam) : [];
  const head = dept.head_id ? input.personById.get(dept.head_id) : undefined;
  if (head && !out.includes(head)) out.push(head);
  return out;
}

// The department the walk up from a manager first leaves into.
function departmentAbove(from: string, dept: string, input: ParentsInput): string | null {
  const seen = new Set<string>();
  let at = input.personById.get(from);
  while (at && !seen.has(at.id)) {
    seen.add(at.id);
    const d = at.department_id;
    if (d && d !== dept && input.shownIds.has(d)) return d;
    at = at.manager ? input.personById.get(at.manager) : undefined;
  }
  return null;
}

function findLoop(order: readonly Dept[], parents: DepartmentParents): string[] | null {
  const state = new Map<string, 1 | 2>();
  const stack: string[] = [];
  const visit = (id: string): string[] | null => {
    state.set(id, 1);
    stack.push(id);
    for (const parent of parents.get(id) ?? []) {
      if (state.get(parent) === 1) return stack.slice(stack.indexOf(parent));
      if (state.get(parent) === undefined) {
        const loop = visit(parent);
        if (loop) return loop;
      }
    }
    stack.pop();
    state.set(id, 2);
    return null;
  };
  for (const d of order) {
    if (state.has(d.id)) continue;
    const loop = visit(d.id);
    if (loop) return loop;
  }
  return null;
}

export function deriveDepartmentParents(input: ParentsInput): { parents: DepartmentParents; diagnostics: string[] } {
  const { shownDepartments: shown, shownIds } = input;
  const parents: DepartmentParents = new Map();
  const led = new Set<string>();
  const executives = new Map<string, Person[]>();

  for (const dept of shown) {
    const execs = executivesOf(dept, input);
    if (execs.length === 0) continue;
    led.add(dept.id);
    executives.set(dept.id, execs);
    const votes = new Map<string, number>();
    for (const e of execs) {
      if (!e.manager) continue;
      const above = departmentAbove(e.manager, dept.id, input);
      if (above) votes.set(above, (votes.get(above) ?? 0) + 1);
    }
    let best: string | null = null;
    for (const [d, n] of votes) if (best === null || n > votes.get(best)!) best = d;
    if (best) parents.set(dept.id, new Set([best]));
  }

  for (const dept of shown) {
    if (parents.has(dept.id) || led.has(dept.id)) continue;
    const declared = dept.parent_department_ids?.length ? dept.parent_department_ids : [dept.parent_department_id];
    const found = declared.filter((d): d is string => !!d && shownIds.has(d));
    if (found.length > 0) parents.set(dept.id, new Set(found));
  }

  for (const dept of shown) {
    if (parents.has(dept.id) || led.has(dept.id)) continue;
    for (const p of input.people) {
      if (p.department_id !== dept.id || !p.manager) continue;
      const target = input.personById.get(p.manager)?.department_id;
      if (target && target !== dept.id && shownIds.has(target)) {
        parents.set(dept.id, new Set([target]));
        break;
      }
    }
  }

  const lines = crossLineCounts(input);
  const linesOf = (child: string, parent: string) => lines.get(linkKey(child, parent)) ?? 0;

  for (const [a, set] of parents) {
    for (const b of [...set]) {
      if (b === a || !parents.get(b)?.has(a)) continue;
      if (linesOf(a, b) <= linesOf(b, a)) set.delete(b);
      else parents.get(b)!.delete(a);
    }
  }

  for (let pass = 0; pass < LOOP_PASSES; pass++) {
    const loop = findLoop(shown, parents);
    if (!loop) break;
    // The loop's links, listed from the department at which the walk closed it.
    const links = loop.map((child, i) => [child, loop[(i + 1) % loop.length]!] as const);
    let cut = links[0]!;
    for (const link of links) if (linesOf(...link) < linesOf(...cut)) cut = link;
    parents.get(cut[0])!.delete(cut[1]);
  }

  for (const [id, set] of parents) if (set.size === 0) parents.delete(id);

  if (shown.length > 0 && shown.every((d) => parents.has(d.id))) {
    let largest = shown[0]!;
    for (const d of shown) if ((input.employeeCount.get(d.id) ?? 0) > (input.employeeCount.get(largest.id) ?? 0)) largest = d;
    parents.delete(largest.id);
  }

  return { parents, diagnostics: diagnosticLines(input, parents, executives) };
}

function diagnosticLines(input: ParentsInput, parents: DepartmentParents, executives: Map<string, Person[]>): string[] {
  const deptName = (id: string) => input.departmentById.get(id)?.name || id;
  const personName = (id: string) => {
    const p = input.personById.get(id);
    return p?.name || p?.email || id;
  };
  const chains = input.shownDepartments
    .filter((d) => executives.has(d.id))
    .map((d) => {
      const entries = executives.get(d.id)!.map((e) => {
        const flag = e.is_department_head ? "[Head]" : "[Exec]";
        const manager = e.manager ? input.personById.get(e.manager) : undefined;
        const managerText = e.manager ? personName(e.manager) : "(none)";
        const managerDept = manager?.department_id ? ` (${deptName(manager.department_id)})` : "";
        return `${flag} ${personName(e.id)} → ${managerText}${managerDept}`;
      });
      return `${deptName(d.id)}: ${entries.join(", ")}`;
    });
  const lines = [`${PREFIX} Executive chains:${chains.length > 0 ? ` ${chains.join(" | ")}` : ""}`];

  const withParents = input.shownDepartments.filter((d) => parents.has(d.id));
  lines.push(
    withParents.length > 0
      ? `${PREFIX} Dept parents: ${withParents
          .map((d) => `${deptName(d.id)} → ${[...parents.get(d.id)!].map(deptName).join(", ")}`)
          .join(" | ")}`
      : `${PREFIX} No department parents (all top-level)`,
  );

  const roots = input.shownDepartments.filter((d) => ![...(parents.get(d.id) ?? [])].some((p) => input.shownIds.has(p)));
  lines.push(`${PREFIX} Root depts:${roots.length > 0 ? ` ${roots.map((d) => deptName(d.id)).join(", ")}` : ""}`);

  const cross: string[] = [];
  for (const p of input.people) {
    const manager = p.manager ? input.personById.get(p.manager) : undefined;
    const from = p.department_id;
    const to = manager?.department_id;
    if (!manager || !from || !to || from === to || !input.shownIds.has(from) || !input.shownIds.has(to)) continue;
    cross.push(`${personName(p.id)} (${deptName(from)}) → ${personName(manager.id)} (${deptName(to)})`);
  }
  if (cross.length > 0) lines.push(`${PREFIX} Cross-dept reporting: ${cross.join(" | ")}`);
  return lines;
}
