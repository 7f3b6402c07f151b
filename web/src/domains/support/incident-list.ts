// The incidents list's own rules: which fields the shared filters read, the
// sort fields, and the headline counts. Pure.
import { parseSupportInstant } from "./list-format";
import { isClosedForList } from "./list-vocabulary";
import { listPredicate, sortedBy, type ListAccessors, type ListFilterState } from "./list-filters";
import type { SupportIncident } from "./incident-record";

export const INCIDENT_DEFAULT_SORT = { sortField: "priority", sortDir: "asc" } as const;

export const INCIDENT_ACCESSORS: ListAccessors<SupportIncident> = {
  searchTexts: (r) => [r.title, r.incident_number, r.client_name],
  mine: (r, employeeId) => r.assigned_to_id === employeeId,
  codes: { statusFilter: (r) => r.status, priorityFilter: (r) => r.priority },
  team: (r) => r.assigned_team_id || null,
  person: (r) => r.assigned_to_id,
  clientId: (r) => r.client_id,
  clientName: (r) => r.client_name,
  project: (r) => r.project_id,
  createdAt: (r) => r.created_at,
};

const PRIORITY_RANK: Readonly<Record<string, number>> = { p1: 0, p2: 1, p3: 2, p4: 3 };
const collator = () => new Intl.Collator(undefined, { sensitivity: "base" });

// A missing or unreadable due time is infinitely late; two such compare equal.
function dueOf(text: string | null): number {
  if (!text) return Infinity;
  const ms = Date.parse(text);
  return Number.isNaN(ms) ? Infinity : ms;
}
function compareDue(a: number, b: number): number {
  if (a === b) return 0;
  return a < b ? -1 : 1;
}
const plain = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

export function incidentComparator(field: string): (a: SupportIncident, b: SupportIncident) => number {
  const words = collator();
  switch (field) {
    case "title":
      return (a, b) => words.compare(a.title, b.title);
    case "status":
      return (a, b) => plain(a.status, b.status);
    case "client":
      return (a, b) => words.compare(a.client_name, b.client_name);
    case "assignee":
      return (a, b) => words.compare(a.assigned_to_name, b.assigned_to_name);
    case "created":
      return (a, b) => plain(a.created_at, b.created_at);
    case "sla_response":
      return (a, b) => compareDue(dueOf(a.sla_response_due), dueOf(b.sla_response_due));
    case "sla_resolution":
      return (a, b) => compareDue(dueOf(a.sla_resolution_due), dueOf(b.sla_resolution_due));
    default:
      return (a, b) => (PRIORITY_RANK[a.priority] ?? 9) - (PRIORITY_RANK[b.priority] ?? 9);
  }
}

export function filterIncidents(rows: readonly SupportIncident[], f: ListFilterState, employeeId: string | null): SupportIncident[] {
  const keep = listPredicate(f, INCIDENT_ACCESSORS, employeeId);
  return sortedBy(rows.filter(keep), incidentComparator(f.sortField), f.sortDir);
}

export type IncidentStats = { open: number; critical: number; resolvedToday: number; breached: number };

// "Today" is the local calendar day of `now`, as the bounds of that day in
// instants, so each row costs one reading of its time and no formatting.
export function incidentStats(rows: readonly SupportIncident[], now: Date = new Date()): IncidentStats {
  const dayStart = new Date(now.getFullYear(), now.getMonth(), now.getDate()).getTime();
  const dayEnd = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1).getTime();
  let open = 0;
  let critical = 0;
  let resolvedToday = 0;
  let breached = 0;
  for (const r of rows) {
    if (!isClosedForList(r.status)) open += 1;
    if (r.priority === "p1" || r.priority === "p2") critical += 1;
    const resolved = r.resolved_at ? parseSupportInstant(r.resolved_at)?.getTime() : undefined;
    if (resolved !== undefined && resolved >= dayStart && resolved < dayEnd) resolvedToday += 1;
    if (r.sla_response_breached || r.sla_resolution_breached) breached += 1;
  }
  return { open, critical, resolvedToday, breached };
}

export function shortDescription(text: string): string {
  return text.length > 60 ? `${text.slice(0, 60)}...` : text;
}
