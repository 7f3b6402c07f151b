// The PATCH bodies of the change detail's lifecycle actions and the record
// the modal shows (the opener's row overlaid with the fetched record). Pure.
import { completionOutcome } from "./change-vocabulary";
import { normalizeChangeRequest, type SupportChangeRequest } from "./change-record";

type Raw = Record<string, unknown>;

// Fields the service names differently from the normalised record.
const SOURCES: Partial<Record<keyof SupportChangeRequest, readonly string[]>> = {
  requested_by_id: ["requested_by"],
  planned_start_date: ["planned_start_date", "implementation_date"],
};

// Each field the fetched record carries replaces the opener's; a list row
// has no notes and no activity, so those come from the fetched record only.
export function mergeChangeRecord(opener: SupportChangeRequest, fetched: unknown): SupportChangeRequest {
  if (!fetched || typeof fetched !== "object") return opener;
  const raw = fetched as Raw;
  const n = normalizeChangeRequest(raw);
  const merged: Record<string, unknown> = { ...opener };
  for (const key of Object.keys(opener) as (keyof SupportChangeRequest)[]) {
    if (key === "id" || key === "tenant_id") continue;
    const names = SOURCES[key] ?? [key];
    if (names.some((name) => raw[name] !== undefined)) merged[key] = n[key];
  }
  merged.comments = Array.isArray(raw.comments) ? raw.comments : [];
  merged.activity_log = Array.isArray(raw.activity_log) ? raw.activity_log : [];
  return merged as SupportChangeRequest;
}

export type Decision = "approved" | "rejected";

export function decisionBody(decision: Decision, me: { id: string; name: string }, comments: string, nowIso: string) {
  return {
    status: decision,
    approval: { approver_id: me.id, approver_name: me.name, status: decision, decision_at: nowIso, comments: comments === "" ? null : comments },
  };
}

export function hoursGiven(text: string): number | null {
  if (text.trim() === "") return null;
  const n = Number(text);
  return Number.isFinite(n) && n >= 0 ? n : null;
}

export function completeBody(code: string, notes: string, hoursText: string, nowIso: string): Record<string, unknown> {
  const outcome = completionOutcome(code);
  const hours = hoursGiven(hoursText);
  return {
    status: outcome.status,
    completion_code: code || null,
    implementation_notes: notes === "" ? null : notes,
    successful: outcome.successful,
    actual_end_date: nowIso,
    ...(hours === null ? {} : { billable_hours: hours }),
  };
}

type Person = { id?: unknown; _id?: unknown; name?: unknown; team_id?: unknown };
const idOf = (r: Person) => String(r.id ?? r._id ?? "");

export function reassignBody(employeeId: string, employees: readonly Person[], teams: readonly Person[]) {
  const employee = employeeId ? employees.find((e) => idOf(e) === employeeId) : undefined;
  const teamId = employee?.team_id ? String(employee.team_id) : null;
  const team = teamId ? teams.find((t) => idOf(t) === teamId) : undefined;
  return {
    assigned_team_id: teamId,
    assigned_team_name: team ? String(team.name ?? "") : "",
    implementer_id: employeeId || null,
    implementer_name: employee ? String(employee.name ?? "") : "",
  };
}

export function startBody(shownStart: string | null, nowIso: string) {
  return { status: "in_progress", actual_start_date: shownStart ?? nowIso };
}
