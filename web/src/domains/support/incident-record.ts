// The incident as every support screen holds it: each service record made
// complete, so the lists, counts, filters, exports and detail read one
// shape. Pure.

import { listOf } from "../../api/resources/rest-resource";
import { asText, numberOr, recordBasics, recordTail, textList, textOrNone, valueOr, type RecordTail } from "./record-fields";

export type SupportIncident = {
  id: string;
  tenant_id: string;
  incident_number: string;
  title: string;
  description: string;
  subcategory: string;
  priority: string;
  impact: string;
  urgency: string;
  category: string;
  affected_services: string[];
  assigned_team_id: string;
  assigned_team_name: string;
  assigned_to_id: string | null;
  assigned_to_name: string;
  sla_response_due: string | null;
  sla_resolution_due: string | null;
  first_response_at: string | null;
  resolved_at: string | null;
  sla_paused_at: string | null;
  sla_response_breached: boolean;
  sla_resolution_breached: boolean;
  sla_paused_minutes: number;
  status: string;
  pending_reason: string;
  escalation_reason: string;
  resolution_notes: string;
  root_cause: string;
  escalated_to_id: string | null;
  linked_change_id: string | null;
  escalation_level: number;
  resolution_code: string | null;
  reporter_name: string;
  reporter_email: string;
  reporter_phone: string;
  reporter_source: string;
  client_id: string | null;
  project_id: string | null;
  client_name: string;
  project_name: string;
  closed_by: string | null;
  closed_at: string | null;
} & RecordTail;

export function normalizeIncident(raw: unknown, now: Date = new Date()): SupportIncident {
  const { r, id, stamp } = recordBasics(raw, now);
  return {
    id,
    tenant_id: "",
    incident_number: asText(r.incident_number) || id,
    title: asText(r.title),
    description: asText(r.description),
    subcategory: asText(r.subcategory),
    priority: valueOr(r.priority, "p3"),
    impact: valueOr(r.impact, "medium"),
    urgency: valueOr(r.urgency, "medium"),
    category: valueOr(r.category, "software"),
    affected_services: textList(r.affected_services),
    assigned_team_id: asText(r.assigned_team_id),
    assigned_team_name: asText(r.assigned_team_name),
    assigned_to_id: textOrNone(r.assigned_to_id),
    assigned_to_name: asText(r.assigned_to_name),
    sla_response_due: textOrNone(r.sla_response_due),
    sla_resolution_due: textOrNone(r.sla_resolution_due),
    first_response_at: textOrNone(r.first_response_at),
    resolved_at: textOrNone(r.resolved_at),
    sla_paused_at: textOrNone(r.sla_paused_at),
    sla_response_breached: r.sla_response_breached === true,
    sla_resolution_breached: r.sla_resolution_breached === true,
    sla_paused_minutes: numberOr(r.sla_paused_minutes, 0),
    status: valueOr(r.status, "new"),
    pending_reason: asText(r.pending_reason),
    escalation_reason: asText(r.escalation_reason),
    resolution_notes: asText(r.resolution_notes),
    root_cause: asText(r.root_cause),
    escalated_to_id: textOrNone(r.escalated_to_id),
    linked_change_id: textOrNone(r.linked_change_id),
    escalation_level: numberOr(r.escalation_level, 0),
    resolution_code: textOrNone(r.resolution_code),
    reporter_name: asText(r.reporter_name),
    reporter_email: asText(r.reporter_email),
    reporter_phone: asText(r.reporter_phone),
    reporter_source: valueOr(r.reporter_source, "internal"),
    client_id: textOrNone(r.client_id),
    project_id: textOrNone(r.project_id),
    client_name: asText(r.client_name),
    project_name: asText(r.project_name),
    ...recordTail(r, stamp),
    closed_by: textOrNone(r.closed_by),
    closed_at: textOrNone(r.closed_at),
  };
}

// A list may come plain or inside an envelope's `data`.
export const recordsOf = (data: unknown): unknown[] => listOf(data);
