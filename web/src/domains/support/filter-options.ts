// The option lists of the support filter bar, built from the records the
// tab has loaded and from the company's teams, people and projects. Pure.
import type { MultiGroup, MultiItem, MultiSubgroup } from "../../ui/selects/multi-select-filter";
import { INTERNAL_CLIENT } from "./list-filters";

export type FilterOption = { value: string; label: string };
type Raw = Record<string, unknown>;

const idOf = (r: Raw) => String(r.id ?? r._id ?? "");
const text = (v: unknown) => (typeof v === "string" ? v : v === undefined || v === null ? "" : String(v));
const byLabel = (a: { label: string }, b: { label: string }) => a.label.localeCompare(b.label);
const byName = (a: { name: string }, b: { name: string }) => a.name.localeCompare(b.name);

export function buildClientOptions<T>(records: readonly T[], clientId: (r: T) => string | null, clientName: (r: T) => string): FilterOption[] {
  const seen = new Map<string, string>();
  for (const r of records) {
    const id = clientId(r);
    const name = clientName(r);
    if (id && name && !seen.has(id)) seen.set(id, name);
  }
  return [...seen].map(([value, label]) => ({ value, label })).sort(byLabel);
}

export function clientFilterOptions<T>(records: readonly T[], clientId: (r: T) => string | null, clientName: (r: T) => string): FilterOption[] {
  return [{ value: INTERNAL_CLIENT, label: "Internal" }, ...buildClientOptions(records, clientId, clientName)];
}

function keptDepartments(departments: readonly Raw[]): Map<string, string> {
  return new Map(departments.filter((d) => d.is_system !== true).map((d) => [idOf(d), text(d.name)]));
}

// Teams of system departments, and of departments no longer listed, are left out.
function keptTeams(teams: readonly Raw[], departments: Map<string, string>): Map<string, { name: string; department: string }> {
  const kept = new Map<string, { name: string; department: string }>();
  for (const team of teams) {
    const dep = text(team.department_id);
    if (dep && !departments.has(dep)) continue;
    kept.set(idOf(team), { name: text(team.name), department: dep ? departments.get(dep)! : "Other" });
  }
  return kept;
}

export function buildTeamFilterGroups(teams: readonly Raw[], departments: readonly Raw[]): MultiGroup[] {
  const groups = new Map<string, MultiItem[]>();
  for (const [value, team] of keptTeams(teams, keptDepartments(departments))) {
    const items = groups.get(team.department) ?? [];
    items.push({ value, label: team.name });
    groups.set(team.department, items);
  }
  return [...groups].map(([name, items]) => ({ name, items: items.sort(byLabel) })).sort(byName);
}

const personName = (e: Raw) => text(e.name) || [text(e.first_name), text(e.last_name)].filter(Boolean).join(" ");

export function buildAssigneeFilterGroups(employees: readonly Raw[], teams: readonly Raw[], departments: readonly Raw[], roles: readonly Raw[]): MultiGroup[] {
  const deps = keptDepartments(departments);
  const kept = keptTeams(teams, deps);
  const roleNames = new Map(roles.map((r) => [idOf(r), text(r.name)]));
  const groups = new Map<string, Map<string, MultiItem[]>>();
  for (const e of employees) {
    const dep = text(e.department_id);
    if (dep && !deps.has(dep)) continue;
    const groupName = dep ? deps.get(dep)! : "Other";
    const team = kept.get(text(e.team_id));
    const sub = team ? team.name : "";
    const role = roleNames.get(text(e.role_id));
    const item: MultiItem = { value: idOf(e), label: personName(e), ...(text(e.email) ? { subtitle: text(e.email) } : {}), ...(role ? { badge: role } : {}) };
    const subs = groups.get(groupName) ?? new Map<string, MultiItem[]>();
    subs.set(sub, [...(subs.get(sub) ?? []), item]);
    groups.set(groupName, subs);
  }
  return [...groups]
    .map(([name, subs]) => {
      const subgroups: MultiSubgroup[] = [...subs].map(([n, items]) => ({ name: n, items: items.sort(byLabel) })).sort(byName);
      return { name, items: [], subgroups };
    })
    .sort(byName);
}

function isProposal(p: Raw): boolean {
  const details = (p.status_details ?? {}) as Raw;
  return p.project_type === "proposal" || details.category === "proposal";
}

export function buildProjectFilterOptions(projects: readonly Raw[], clientFilter: readonly string[], selected: readonly string[] = []): FilterOption[] {
  const clients = new Set(clientFilter);
  const chosen = new Set(selected);
  const fits = (p: Raw) => {
    if (clients.size === 0) return true;
    const internal = p.project_type === "internal" || !p.client_id;
    return internal ? clients.has(INTERNAL_CLIENT) : clients.has(text(p.client_id));
  };
  return projects
    .filter((p) => !isProposal(p) && text(((p.status_details ?? {}) as Raw).name) !== "Cancelled")
    .filter((p) => chosen.has(idOf(p)) || fits(p))
    .map((p) => ({ value: idOf(p), label: text(p.name) }))
    .filter((o) => o.value !== "" && o.label !== "")
    .sort(byLabel);
}
