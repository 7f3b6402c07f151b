// The inline sections of an incident's detail: the drafts an edit starts
// from, and what Save sends and shows for each section. Pure.
import { nameOf } from "./client-project-options";
import { splitServices, type DetailIncident } from "./detail-record";

export type IncidentSection = "description" | "classification" | "services" | "reporter" | "client" | "resolution_notes" | "root_cause";

export type SectionDrafts = {
  description: string;
  category: string;
  subcategory: string;
  services: string;
  reporter_source: string;
  reporter_name: string;
  reporter_email: string;
  reporter_phone: string;
  reporter_employee: string;
  reporter_contact: string;
  client_id: string;
  project_id: string;
  resolution_notes: string;
  root_cause: string;
};

export function draftsOf(shown: DetailIncident): SectionDrafts {
  return {
    description: shown.description,
    category: shown.category,
    subcategory: shown.subcategory,
    services: shown.affected_services.join(", "),
    reporter_source: shown.reporter_source,
    reporter_name: shown.reporter_name,
    reporter_email: shown.reporter_email,
    reporter_phone: shown.reporter_phone,
    reporter_employee: "",
    reporter_contact: "",
    client_id: shown.client_id ?? "",
    project_id: shown.project_id ?? "",
    resolution_notes: shown.resolution_notes,
    root_cause: shown.root_cause,
  };
}

// Another source starts the reporter afresh: both picks, e-mail and phone
// cleared, the monitoring name for monitoring.
export function withReporterSource(drafts: SectionDrafts, source: string, monitoringName: string): SectionDrafts {
  return {
    ...drafts,
    reporter_source: source,
    reporter_employee: "",
    reporter_contact: "",
    reporter_email: "",
    reporter_phone: "",
    reporter_name: source === "monitoring" ? monitoringName : "",
  };
}

type Named = { id?: string; _id?: string; name?: string };
export type SectionLists = { clients: readonly Named[]; projects: readonly Named[] };

export function sectionSave(section: IncidentSection, d: SectionDrafts, lists: SectionLists): { body: Record<string, unknown>; shown: Partial<DetailIncident> } {
  switch (section) {
    case "description":
      return { body: { description: d.description }, shown: { description: d.description } };
    case "classification":
      return { body: { category: d.category, subcategory: d.subcategory }, shown: { category: d.category, subcategory: d.subcategory } };
    case "services": {
      const services = splitServices(d.services);
      return { body: { affected_services: services }, shown: { affected_services: services } };
    }
    case "reporter": {
      const shown = { reporter_source: d.reporter_source, reporter_name: d.reporter_name, reporter_email: d.reporter_email, reporter_phone: d.reporter_phone };
      const reporterId = d.reporter_source === "internal" && d.reporter_employee ? d.reporter_employee : null;
      return { body: { ...shown, reporter_id: reporterId }, shown };
    }
    case "client": {
      const clientName = nameOf(lists.clients, d.client_id);
      const projectName = nameOf(lists.projects, d.project_id);
      const body = { client_id: d.client_id || null, client_name: clientName, project_id: d.project_id || null, project_name: projectName };
      return { body, shown: body };
    }
    case "resolution_notes":
      return { body: { resolution_notes: d.resolution_notes }, shown: { resolution_notes: d.resolution_notes } };
    case "root_cause":
      return { body: { root_cause: d.root_cause }, shown: { root_cause: d.root_cause } };
  }
}
