// The client and project choices of the change screens (the form and the
// detail's Client & Project section): clients that are not archived, and
// projects that are not proposals, narrowed to the chosen client's or, with
// no client, to internal projects and those without a client. Pure.
type Rec = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const idOf = (r: Rec) => text(r.id ?? r._id);

export type Choice = { value: string; label: string };

export function archivedClientStatusIds(statuses: readonly Rec[]): Set<string> {
  return new Set(statuses.filter((s) => s.system_type === "archived" || text(s.name).toLowerCase() === "archived").map(idOf));
}

export function changeClientChoices(clients: readonly Rec[], statuses: readonly Rec[]): Choice[] {
  const archived = archivedClientStatusIds(statuses);
  return clients.filter((c) => !text(c.status_id) || !archived.has(text(c.status_id))).map((c) => ({ value: idOf(c), label: text(c.name) }));
}

function isProposal(p: Rec): boolean {
  const details = (p.status_details ?? {}) as Rec;
  return p.project_type === "proposal" || details.category === "proposal";
}

export function changeProjectChoices(projects: readonly Rec[], clientId: string): Choice[] {
  return projects
    .filter((p) => !isProposal(p))
    .filter((p) => (clientId ? text(p.client_id) === clientId : p.project_type === "internal" || !text(p.client_id)))
    .map((p) => ({ value: idOf(p), label: text(p.name) }));
}

export const labelOf = (choices: readonly Choice[], value: string) => choices.find((c) => c.value === value)?.label ?? "";

// A comma-separated text as the list it names: trimmed parts, empty ones dropped.
export function splitList(text: string): string[] {
  return text
    .split(",")
    .map((s) => s.trim())
    .filter(Boolean);
}
