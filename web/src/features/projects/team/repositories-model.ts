// A project's linked repositories and live addresses as the team tab edits
// them: the lists it sends back, the address and name rules, and the
// request bodies of the member dialog. Pure.
import { webAddress } from "../../../lib/web-address";

export const MAX_PROJECT_REPOSITORIES = 20;
export const MAX_LIVE_URLS = 10;
export const MAX_LIVE_URL_LABEL = 40;
const MAX_URL_LENGTH = 2048;

export type ProjectRepository = {
  installation_id?: string | number;
  repository_id?: string | number;
  full_name?: string;
  default_branch?: string;
  linked_at?: string;
  always_ask_by?: unknown;
  [field: string]: unknown;
};

export type LiveUrl = { label: string; url: string };

const key = (value: unknown) => (value === undefined || value === null ? "" : String(value));

// The whole list goes back with every field of every entry, so a service
// that replaces the list keeps what it stored on the others (their link
// dates and "a person always decides" marks). A repository already listed
// is not added twice.
export function repositoriesWith(linked: readonly ProjectRepository[], added: ProjectRepository): ProjectRepository[] {
  const id = key(added.repository_id);
  const kept = linked.map((r) => ({ ...r }));
  if (kept.some((r) => key(r.repository_id) === id)) return kept;
  return [...kept, { ...added }];
}

export function repositoriesWithout(linked: readonly ProjectRepository[], repositoryId: unknown): ProjectRepository[] {
  const id = key(repositoryId);
  return linked.filter((r) => key(r.repository_id) !== id).map((r) => ({ ...r }));
}

export function normalizeLiveUrl(raw: string): string | null {
  const url = webAddress(raw);
  if (!url) return null;
  if (url.username !== "" || url.password !== "") return null;
  const normalized = url.toString();
  return normalized.length > MAX_URL_LENGTH ? null : normalized;
}

export type LiveUrlAttempt = { ok: true; list: LiveUrl[] } | { ok: false; error: "invalid" | "max" };

export function liveUrlsWith(list: readonly LiveUrl[], label: string, address: string): LiveUrlAttempt {
  const url = normalizeLiveUrl(address);
  const cut = label.trim().slice(0, MAX_LIVE_URL_LABEL);
  if (!url || cut === "") return { ok: false, error: "invalid" };
  if (list.length >= MAX_LIVE_URLS) return { ok: false, error: "max" };
  return { ok: true, list: [...list, { label: cut, url }] };
}

export type MemberDraft = {
  projectId: string;
  employeeId: string;
  employeeName: string;
  role: string;
  phase?: { id: string; name: string };
};

export function createAssignmentBody(d: MemberDraft): Record<string, unknown> {
  const body: Record<string, unknown> = { project_id: d.projectId, employee_id: d.employeeId, employee_name: d.employeeName };
  const role = d.role.trim();
  if (role) body.role_name = role;
  if (d.phase) body.metadata = { phase_id: d.phase.id, phase_name: d.phase.name };
  return body;
}

export function updateAssignmentBody(d: Pick<MemberDraft, "role" | "phase">): Record<string, unknown> {
  const body: Record<string, unknown> = {};
  const role = d.role.trim();
  if (role) body.role_name = role;
  if (d.phase) body.metadata = { phase_id: d.phase.id, phase_name: d.phase.name };
  return body;
}
