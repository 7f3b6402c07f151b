// The editable sections of a change's Details and Planning tabs: what each
// editor starts from, the check its Save runs, and the one PATCH body it
// sends with the values to show at once. Pure.
import { fromDateTimeInputValue, maxDurationHoursForDates, toDateInputValue, toDateTimeInputValue } from "./change-format";
import { labelOf, splitList, type Choice } from "./change-options";
import type { SupportChangeRequest } from "./change-record";

export type ChangeSection =
  | "description"
  | "justification"
  | "business_impact"
  | "classification"
  | "risk_mitigation"
  | "affected_services"
  | "client_project"
  | "schedule"
  | "actual_execution"
  | "implementation_plan"
  | "rollback_plan"
  | "test_plan";

export const DETAILS_SECTIONS: readonly ChangeSection[] = ["description", "justification", "business_impact", "classification", "risk_mitigation", "affected_services", "client_project"];
export const PLANNING_SECTIONS: readonly ChangeSection[] = ["schedule", "actual_execution", "implementation_plan", "rollback_plan", "test_plan"];

export const TEXT_SECTIONS = ["description", "justification", "business_impact", "risk_mitigation", "implementation_plan", "rollback_plan", "test_plan"] as const;
export type TextSection = (typeof TEXT_SECTIONS)[number];

export type SectionDrafts = {
  text: string;
  category: string;
  risk_impact: string;
  risk_likelihood: string;
  services: string;
  client_id: string;
  project_id: string;
  planned_start: string;
  planned_end: string;
  hours: string;
  actual_start: string;
  actual_end: string;
  billable_hours: string;
};

export const EMPTY_DRAFTS: SectionDrafts = {
  text: "",
  category: "",
  risk_impact: "",
  risk_likelihood: "",
  services: "",
  client_id: "",
  project_id: "",
  planned_start: "",
  planned_end: "",
  hours: "",
  actual_start: "",
  actual_end: "",
  billable_hours: "",
};

export type ShownChange = SupportChangeRequest;

const LEVELS = new Set(["low", "medium", "high", "critical"]);

export function draftsFor(section: ChangeSection, cr: ShownChange): SectionDrafts {
  const d = { ...EMPTY_DRAFTS };
  if ((TEXT_SECTIONS as readonly string[]).includes(section)) d.text = cr[section as TextSection] ?? "";
  d.category = cr.category;
  // A stored level outside the four is edited as none.
  d.risk_impact = LEVELS.has(cr.risk_impact) ? cr.risk_impact : "";
  d.risk_likelihood = LEVELS.has(cr.risk_likelihood) ? cr.risk_likelihood : "";
  d.services = cr.affected_services.join(", ");
  d.client_id = cr.client_id ?? "";
  d.project_id = cr.project_id ?? "";
  d.planned_start = toDateInputValue(cr.planned_start_date);
  d.planned_end = toDateInputValue(cr.planned_end_date);
  d.hours = cr.estimated_duration_minutes ? String(cr.estimated_duration_minutes / 60) : "";
  d.actual_start = toDateTimeInputValue(cr.actual_start_date);
  d.actual_end = toDateTimeInputValue(cr.actual_end_date);
  d.billable_hours = cr.billable_hours === null ? "" : String(cr.billable_hours);
  return d;
}

export type SectionChoices = { clients: readonly Choice[]; projects: readonly Choice[] };

export type SectionSave =
  | { ok: true; body: Record<string, unknown>; shown: Partial<ShownChange> }
  | { ok: false; errorKey: string; values?: Record<string, unknown> };

const hoursOrNull = (text: string): number | null => {
  if (text.trim() === "") return null;
  const n = Number(text);
  return Number.isFinite(n) && n >= 0 ? n : null;
};

// What a saved null leaves on display: nothing kept, so the record's value
// shows until it is read again; the actual times are the exception.
function keptOf(body: Record<string, unknown>, clearsShow: readonly string[] = []): Partial<ShownChange> {
  return Object.fromEntries(Object.entries(body).filter(([k, v]) => v !== null || clearsShow.includes(k))) as Partial<ShownChange>;
}

export function sectionSave(section: ChangeSection, d: SectionDrafts, choices: SectionChoices): SectionSave {
  if ((TEXT_SECTIONS as readonly string[]).includes(section)) {
    const body = { [section]: d.text };
    return { ok: true, body, shown: keptOf(body) };
  }
  switch (section) {
    case "classification": {
      const body = { category: d.category, risk_impact: d.risk_impact || null, risk_likelihood: d.risk_likelihood || null };
      return { ok: true, body, shown: keptOf(body) };
    }
    case "affected_services": {
      const body = { affected_services: splitList(d.services) };
      return { ok: true, body, shown: body };
    }
    case "client_project": {
      const body = {
        client_id: d.client_id || null,
        client_name: d.client_id ? labelOf(choices.clients, d.client_id) : "",
        project_id: d.project_id || null,
        project_name: d.project_id ? labelOf(choices.projects, d.project_id) : "",
      };
      return { ok: true, body, shown: keptOf(body) };
    }
    case "schedule": {
      const max = maxDurationHoursForDates(d.planned_start, d.planned_end);
      const hours = d.hours.trim() === "" ? null : Number(d.hours);
      if (hours !== null && max !== null && hours > max) return { ok: false, errorKey: "approvals:estDurationExceedsMax", values: { hours: max } };
      const body = {
        planned_start_date: d.planned_start || null,
        planned_end_date: d.planned_end || null,
        estimated_duration_minutes: hours === null || !Number.isFinite(hours) ? null : Math.round(hours * 60),
      };
      return { ok: true, body, shown: keptOf(body) };
    }
    case "actual_execution": {
      const start = fromDateTimeInputValue(d.actual_start);
      const end = fromDateTimeInputValue(d.actual_end);
      if (start && end && Date.parse(end) <= Date.parse(start)) return { ok: false, errorKey: "actualEndBeforeStartError" };
      const body = { actual_start_date: start, actual_end_date: end, billable_hours: hoursOrNull(d.billable_hours) };
      return { ok: true, body, shown: keptOf(body, ["actual_start_date", "actual_end_date"]) };
    }
    default:
      return { ok: false, errorKey: "failedToUpdateChangeRequestToast" };
  }
}
