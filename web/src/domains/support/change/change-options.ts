// The client and project choices of the change screens (the form and the
// detail's Client & Project section), as select options: the same rule as
// the incident's (no archived clients, no proposals, a client's own
// projects or, without one, internal and client-less projects). Pure.
import { clientChoices, projectChoices, type ClientChoice, type ClientStatusChoice, type ProjectChoice } from "../incident/client-project-options";

export type Choice = { value: string; label: string };

const idOf = (r: { id?: string; _id?: string }) => String(r.id ?? r._id ?? "");
const asChoice = (r: { id?: string; _id?: string; name?: string }): Choice => ({ value: idOf(r), label: r.name ?? "" });

export function changeClientChoices(clients: readonly ClientChoice[], statuses: readonly ClientStatusChoice[]): Choice[] {
  return clientChoices(clients, statuses).map(asChoice);
}

export function changeProjectChoices(projects: readonly ProjectChoice[], clientId: string): Choice[] {
  return projectChoices(projects, clientId).map(asChoice);
}

export const labelOf = (choices: readonly Choice[], value: string) => choices.find((c) => c.value === value)?.label ?? "";

// A comma-separated text as the list it names: trimmed parts, empty ones dropped.
export function splitList(text: string): string[] {
  return text
    .split(",")
    .map((s) => s.trim())
    .filter(Boolean);
}
