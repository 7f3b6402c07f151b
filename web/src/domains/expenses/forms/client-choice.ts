// Which clients and projects an expense may be billed to: clients that are
// not archived, and the projects of the chosen client that are live work
// (no proposals, nothing archived or cancelled). The vendor-bill form also
// drops projects whose client is not offered. Pure.
type Rec = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const idOf = (r: Rec) => text(r.id ?? r._id);

export function archivedStatusIds(statuses: readonly Rec[]): Set<string> {
  return new Set(statuses.filter((s) => s.system_type === "archived" || text(s.name).toLowerCase() === "archived").map(idOf));
}

export function offeredClients(clients: readonly Rec[], archived: ReadonlySet<string>): { value: string; label: string }[] {
  return clients.filter((c) => !text(c.status_id) || !archived.has(text(c.status_id))).map((c) => ({ value: idOf(c), label: text(c.name) }));
}

export type ProjectChoice = { id: string; name: string; clientId: string };

export function eligibleProjects(projects: readonly Rec[], onlyClients?: ReadonlySet<string>): ProjectChoice[] {
  return projects
    .filter((p) => {
      const details = (p.status_details ?? {}) as Rec;
      if (p.project_type === "proposal" || details.category === "proposal" || p.is_archived === true) return false;
      if (text(details.name).toLowerCase() === "cancelled") return false;
      return !onlyClients || !text(p.client_id) || onlyClients.has(text(p.client_id));
    })
    .map((p) => ({ id: idOf(p), name: text(p.name), clientId: text(p.client_id) }));
}

export function projectsOfClient(eligible: readonly ProjectChoice[], clientId: string): ProjectChoice[] {
  return clientId ? eligible.filter((p) => p.clientId === clientId) : [];
}

// The selection kept when the client or the list changes: only ids shown.
export function keptSelection(selected: readonly string[], shown: readonly ProjectChoice[]): string[] {
  const ids = new Set(shown.map((p) => p.id));
  return selected.filter((id) => ids.has(id));
}

export function toggled(selected: readonly string[], id: string): string[] {
  return selected.includes(id) ? selected.filter((x) => x !== id) : [...selected, id];
}
