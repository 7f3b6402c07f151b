// The change request as every support screen holds it: each service record
// made complete, so the tab, counts, filters, exports and detail read one
// shape. Pure.

import { asText, numberOr, recordBasics, recordTail, textList, textOrNone, valueOr, type RecordTail } from "../record-fields";

export type ChangeApproval = {
  approver_id?: string | null;
  approver_name?: string | null;
  approver_role?: string | null;
  status?: string;
  decision_at?: string | null;
  comments?: string | null;
};

export type SupportChangeRequest = {
  id: string;
  tenant_id: string;
  change_number: string;
  title: string;
  description: string;
  justification: string;
  business_impact: string;
  risk_mitigation: string;
  type: string;
  category: string;
  risk_level: string;
  risk_impact: string;
  risk_likelihood: string;
  planned_start_date: string | null;
  planned_end_date: string | null;
  estimated_duration_minutes: number;
  implementation_plan: string;
  rollback_plan: string;
  test_plan: string;
  implementation_notes: string;
  failure_reason: string;
  requested_by_id: string;
  requested_by_name: string;
  implementer_id: string | null;
  implementer_name: string;
  assigned_team_id: string | null;
  assigned_team_name: string;
  linked_incident_id: string | null;
  linked_incident_number: string;
  client_id: string | null;
  client_name: string;
  project_id: string | null;
  project_name: string;
  actual_start_date: string | null;
  actual_end_date: string | null;
  status: string;
  approval: ChangeApproval | null;
  successful: boolean | null;
  completion_code: string | null;
  affected_services: string[];
  tags: string[];
  billable_hours: number | null;
} & RecordTail;

export function normalizeChangeRequest(raw: unknown, now: Date = new Date()): SupportChangeRequest {
  const { r, id, stamp } = recordBasics(raw, now);
  const approval = r.approval && typeof r.approval === "object" ? (r.approval as ChangeApproval) : null;
  return {
    id,
    tenant_id: "",
    change_number: asText(r.change_number) || id,
    title: asText(r.title),
    description: asText(r.description),
    justification: asText(r.justification),
    business_impact: asText(r.business_impact),
    risk_mitigation: asText(r.risk_mitigation),
    type: valueOr(r.type, "normal"),
    category: valueOr(r.category, "software"),
    risk_level: valueOr(r.risk_level, "medium"),
    risk_impact: valueOr(r.risk_impact, "medium"),
    risk_likelihood: valueOr(r.risk_likelihood, "medium"),
    planned_start_date: textOrNone(r.planned_start_date) ?? textOrNone(r.implementation_date),
    planned_end_date: textOrNone(r.planned_end_date),
    estimated_duration_minutes: numberOr(r.estimated_duration_minutes, 0),
    implementation_plan: asText(r.implementation_plan),
    rollback_plan: asText(r.rollback_plan),
    test_plan: asText(r.test_plan),
    implementation_notes: asText(r.implementation_notes),
    failure_reason: asText(r.failure_reason),
    requested_by_id: asText(r.requested_by),
    requested_by_name: asText(r.requested_by_name),
    implementer_id: textOrNone(r.implementer_id),
    implementer_name: asText(r.implementer_name),
    assigned_team_id: textOrNone(r.assigned_team_id),
    assigned_team_name: asText(r.assigned_team_name),
    linked_incident_id: textOrNone(r.linked_incident_id),
    linked_incident_number: asText(r.linked_incident_number),
    client_id: textOrNone(r.client_id),
    client_name: asText(r.client_name),
    project_id: textOrNone(r.project_id),
    project_name: asText(r.project_name),
    actual_start_date: textOrNone(r.actual_start_date),
    actual_end_date: textOrNone(r.actual_end_date),
    status: valueOr(r.status, "draft"),
    approval,
    successful: typeof r.successful === "boolean" ? r.successful : null,
    completion_code: textOrNone(r.completion_code),
    affected_services: textList(r.affected_services),
    tags: textList(r.tags),
    billable_hours: typeof r.billable_hours === "number" && Number.isFinite(r.billable_hours) ? r.billable_hours : null,
    ...recordTail(r, stamp),
  };
}
