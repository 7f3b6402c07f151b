// The incident as its detail modal works on it: the opener's record with
// every field of the freshly read record over it, made complete; the flags
// the modal derives from the shown values; which lifecycle actions it
// offers; and the body each action sends. Pure.
import { isFinishedIncident, nextIncidentStatuses } from "../incident-vocabulary";
import { normalizeIncident, type SupportIncident } from "../incident-record";

export type IncidentComment = { comment_id: string; type: string; source: string; author_name: string; created_at: string; body: string };

export type DetailIncident = Omit<SupportIncident, "comments" | "activity_log"> & {
  source: string;
  monitor_keys: string[];
  reporter_id: string | null;
  comments: IncidentComment[];
  activity_log: unknown[];
};

type Raw = Record<string, unknown>;
const rawOf = (v: unknown): Raw => (v && typeof v === "object" ? (v as Raw) : {});
const text = (v: unknown) => (v === undefined || v === null ? "" : String(v));

function commentOf(raw: unknown, at: number): IncidentComment {
  const r = rawOf(raw);
  return {
    comment_id: text(r.comment_id) || text(r._id) || text(r.id) || `note-${at}`,
    type: text(r.type),
    source: text(r.source),
    author_name: text(r.author_name),
    created_at: text(r.created_at),
    body: text(r.body),
  };
}

export function detailIncident(opener: unknown, fresh: unknown): DetailIncident {
  const present = Object.fromEntries(Object.entries(rawOf(fresh)).filter(([, v]) => v !== undefined));
  const merged = { ...rawOf(opener), ...present };
  const base = normalizeIncident(merged);
  return {
    ...base,
    source: text(merged.source),
    monitor_keys: Array.isArray(merged.monitor_keys) ? merged.monitor_keys.map(String) : [],
    reporter_id: merged.reporter_id ? String(merged.reporter_id) : null,
    comments: Array.isArray(merged.comments) ? merged.comments.map(commentOf) : [],
    activity_log: Array.isArray(merged.activity_log) ? merged.activity_log : [],
  };
}

export type DetailFlags = { finished: boolean; own: boolean; sectionsLocked: boolean; escalated: boolean };

export function detailFlags(shown: DetailIncident, canEdit: boolean, me: string | null): DetailFlags {
  const finished = isFinishedIncident(shown.status);
  const own = me !== null && (shown.created_by === me || shown.assigned_to_id === me);
  return {
    finished,
    own,
    sectionsLocked: finished || !(canEdit || own),
    escalated: shown.status === "escalated" || shown.escalation_level > 0,
  };
}

export type IncidentActionKey = "warRoom" | "assign" | "escalate" | "resolve" | "close";

const ESCALATABLE = new Set(["open", "in_progress", "reopened"]);
const RESOLVABLE = new Set(["in_progress", "escalated", "reopened"]);

// The side panel's actions, in their order; none without the edit right.
export function incidentActions(status: string, canEdit: boolean, hasOpenRoom: boolean): IncidentActionKey[] {
  if (!canEdit) return [];
  const finished = isFinishedIncident(status);
  const shown: IncidentActionKey[] = [];
  if (!finished || hasOpenRoom) shown.push("warRoom");
  if (!finished) shown.push("assign");
  if (ESCALATABLE.has(status)) shown.push("escalate");
  if (RESOLVABLE.has(status)) shown.push("resolve");
  if (status === "resolved") shown.push("close");
  return shown;
}

export function statusMenuOptions(status: string, canEdit: boolean): readonly string[] {
  return canEdit ? nextIncidentStatuses(status) : [];
}

type Named = { id?: string; _id?: string; name?: string; team_id?: string | null };
const idOf = (r: Named) => String(r.id ?? r._id ?? "");

export type AssignFields = Pick<SupportIncident, "assigned_team_id" | "assigned_team_name" | "assigned_to_id" | "assigned_to_name">;

// Nobody picked unassigns; an employee without a team clears the team.
export function assignFields(pickedId: string, employees: readonly Named[], teams: readonly Named[]): { body: Record<string, unknown>; shown: AssignFields } {
  const employee = pickedId ? employees.find((e) => idOf(e) === pickedId) : undefined;
  const teamId = employee?.team_id ? String(employee.team_id) : null;
  const teamName = teamId ? (teams.find((t) => idOf(t) === teamId)?.name ?? "") : "";
  const body = {
    assigned_team_id: teamId,
    assigned_team_name: teamName,
    assigned_to_id: pickedId || null,
    assigned_to_name: employee?.name ?? "",
  };
  return { body, shown: { ...body, assigned_team_id: teamId ?? "" } };
}

export function escalateBody(targetId: string, reason: string, level: number) {
  return { status: "escalated", escalated_to_id: targetId, escalation_reason: reason, escalation_level: level + 1 };
}

export function resolveBody(code: string, notes: string, rootCause: string, now: Date) {
  return { status: "resolved", resolution_code: code, resolution_notes: notes, root_cause: rootCause, resolved_at: now.toISOString() };
}

export function closeBody(me: string | null, now: Date) {
  return { status: "closed", closed_at: now.toISOString(), closed_by: me };
}

// The two menus send both values, the one chosen and the other as shown.
export function levelBody(which: "impact" | "urgency", chosen: string, shown: Pick<SupportIncident, "impact" | "urgency">) {
  return which === "impact" ? { impact: chosen, urgency: shown.urgency } : { impact: shown.impact, urgency: chosen };
}

// Comma-separated services: trimmed, empty parts dropped.
export function splitServices(text: string): string[] {
  return text
    .split(",")
    .map((s) => s.trim())
    .filter(Boolean);
}
