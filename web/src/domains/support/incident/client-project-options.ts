// The client and project choices of an incident (its editor and the new
// incident form): clients whose status is not archived, and projects that
// are not proposals, the chosen client's own or, without a client, internal
// projects and projects without a client. Pure.

type Keyed = { id?: string; _id?: string };
export type ClientChoice = Keyed & { name?: string; status_id?: string | null };
export type ClientStatusChoice = Keyed & { name?: string; system_type?: string | null };
export type ProjectChoice = Keyed & {
  name?: string;
  client_id?: string | null;
  project_type?: string | null;
  status_details?: { category?: string } | null;
};

const idOf = (r: Keyed) => String(r.id ?? r._id ?? "");

export function isArchivedStatus(status: ClientStatusChoice): boolean {
  return status.system_type === "archived" || (status.name ?? "").toLowerCase() === "archived";
}

export function clientChoices<C extends ClientChoice>(clients: readonly C[], statuses: readonly ClientStatusChoice[]): C[] {
  const archived = new Set(statuses.filter(isArchivedStatus).map(idOf));
  return clients.filter((c) => !c.status_id || !archived.has(String(c.status_id)));
}

export function projectChoices<P extends ProjectChoice>(projects: readonly P[], clientId: string): P[] {
  return projects.filter((p) => {
    if (p.project_type === "proposal" || p.status_details?.category === "proposal") return false;
    if (clientId) return String(p.client_id ?? "") === clientId;
    return p.project_type === "internal" || !p.client_id;
  });
}

export function nameOf(records: readonly (Keyed & { name?: string })[], id: string): string {
  return id ? (records.find((r) => idOf(r) === id)?.name ?? "") : "";
}

// A contact as the portal pickers list it.
export type ContactChoice = Keyed & { first_name?: string; last_name?: string; email?: string; phone?: string; mobile?: string };

export function contactName(c: ContactChoice): string {
  return `${c.first_name ?? ""} ${c.last_name ?? ""}`.trim();
}

export function contactOption(c: ContactChoice): { value: string; label: string } {
  return { value: idOf(c), label: c.email ? `${contactName(c)} (${c.email})` : contactName(c) };
}

export function contactReporter(c: ContactChoice): { name: string; email: string; phone: string } {
  return { name: contactName(c), email: c.email ?? "", phone: c.phone || c.mobile || "" };
}
