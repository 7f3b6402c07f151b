// The filter rules the support lists share: one filter state per tab, the
// predicate built from it and the stable sort. Each tab names its own
// fields through an accessor table. Pure.

export const INTERNAL_CLIENT = "__internal__";

export type SortDir = "asc" | "desc";

export type ListFilterState = {
  search: string;
  myWorkOnly: boolean;
  statusFilter: string[];
  priorityFilter: string[];
  typeFilter: string[];
  riskFilter: string[];
  teamFilter: string[];
  assigneeFilter: string[];
  clientFilter: string[];
  projectFilter: string[];
  dateFrom: string;
  dateTo: string;
  sortField: string;
  sortDir: SortDir;
};

export function emptyFilters(sortField: string, sortDir: SortDir = "asc"): ListFilterState {
  return {
    search: "",
    myWorkOnly: false,
    statusFilter: [],
    priorityFilter: [],
    typeFilter: [],
    riskFilter: [],
    teamFilter: [],
    assigneeFilter: [],
    clientFilter: [],
    projectFilter: [],
    dateFrom: "",
    dateTo: "",
    sortField,
    sortDir,
  };
}

export function hasActiveFilters(f: ListFilterState): boolean {
  return (
    f.search.trim() !== "" ||
    f.dateFrom !== "" ||
    f.dateTo !== "" ||
    [f.statusFilter, f.priorityFilter, f.typeFilter, f.riskFilter, f.teamFilter, f.assigneeFilter, f.clientFilter, f.projectFilter].some(
      (l) => l.length > 0,
    )
  );
}

// "Clear" empties every restriction and leaves no view active; the sort stays.
export function clearedFilters(f: ListFilterState): ListFilterState {
  return { ...emptyFilters(f.sortField, f.sortDir) };
}

export type ListAccessors<T> = {
  searchTexts: (r: T) => readonly string[];
  mine: (r: T, employeeId: string) => boolean;
  codes: Partial<Record<"statusFilter" | "priorityFilter" | "typeFilter" | "riskFilter", (r: T) => string>>;
  team: (r: T) => string | null;
  person: (r: T) => string | null;
  clientId: (r: T) => string | null;
  clientName: (r: T) => string;
  project: (r: T) => string | null;
  createdAt: (r: T) => string;
};

const DAY = /^\d{4}-\d{2}-\d{2}$/;

// The range runs from the start of the first day to the end of the last, in
// UTC; a creation time is compared as the moment it names, offset included.
export function dayBounds(from: string, to: string): { from: number; to: number } {
  return {
    from: DAY.test(from) ? Date.parse(`${from}T00:00:00.000Z`) : -Infinity,
    to: DAY.test(to) ? Date.parse(`${to}T23:59:59.999Z`) : Infinity,
  };
}

function instantOf(text: string): number {
  const ms = Date.parse(text);
  return Number.isNaN(ms) ? NaN : ms;
}

export function listPredicate<T>(f: ListFilterState, a: ListAccessors<T>, employeeId: string | null): (r: T) => boolean {
  const query = f.search.trim() === "" ? null : f.search.toLowerCase();
  const sets = (Object.keys(a.codes) as (keyof ListAccessors<T>["codes"])[])
    .filter((k) => f[k].length > 0)
    .map((k) => ({ values: new Set(f[k]), of: a.codes[k]! }));
  const teams = new Set(f.teamFilter);
  const people = new Set(f.assigneeFilter);
  const clients = new Set(f.clientFilter);
  const internal = clients.has(INTERNAL_CLIENT);
  const projects = new Set(f.projectFilter);
  const dated = f.dateFrom !== "" || f.dateTo !== "";
  const bounds = dayBounds(f.dateFrom, f.dateTo);
  return (r) => {
    if (query !== null && !a.searchTexts(r).some((s) => s.toLowerCase().includes(query))) return false;
    if (f.myWorkOnly && employeeId && !a.mine(r, employeeId)) return false;
    for (const s of sets) if (!s.values.has(s.of(r))) return false;
    if (teams.size > 0) {
      const team = a.team(r);
      if (!team || !teams.has(team)) return false;
    }
    if (people.size > 0) {
      const person = a.person(r);
      if (!person || !people.has(person)) return false;
    }
    if (clients.size > 0) {
      const id = a.clientId(r);
      const hasClient = Boolean(id) && a.clientName(r) !== "";
      if (!(hasClient ? clients.has(id!) : internal)) return false;
    }
    if (projects.size > 0) {
      const project = a.project(r);
      if (!project || !projects.has(project)) return false;
    }
    if (dated) {
      const at = instantOf(a.createdAt(r));
      if (Number.isNaN(at) || at < bounds.from || at > bounds.to) return false;
    }
    return true;
  };
}

// Array.prototype.sort is stable, so records that compare equal keep the
// service's order in either direction.
export function sortedBy<T>(rows: readonly T[], compare: (a: T, b: T) => number, dir: SortDir): T[] {
  const sign = dir === "desc" ? -1 : 1;
  return [...rows].sort((x, y) => sign * compare(x, y));
}

// A click on the current field reverses it; another field sorts ascending.
export function nextSort(f: Pick<ListFilterState, "sortField" | "sortDir">, field: string): { sortField: string; sortDir: SortDir } {
  if (f.sortField === field) return { sortField: field, sortDir: f.sortDir === "asc" ? "desc" : "asc" };
  return { sortField: field, sortDir: "asc" };
}
