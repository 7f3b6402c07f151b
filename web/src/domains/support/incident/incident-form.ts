// The new incident form's rules: its fields and defaults, the validation
// schema, the priority that impact and urgency give, what a change of
// client or reporter source does to the other fields, and the create body.
// Pure.
import { z } from "zod";

import { priorityFor } from "../incident-vocabulary";
import { nameOf } from "./client-project-options";
import { splitServices } from "./detail-record";

export const FORM_LEVELS = ["critical", "high", "medium", "low"] as const;
export const FORM_SOURCES = ["portal", "email", "phone", "internal", "monitoring"] as const;
export const FORM_CATEGORIES = ["software", "hardware", "network", "security", "access", "performance", "data", "integration", "other"] as const;
export type FormSource = (typeof FORM_SOURCES)[number];

export type IncidentFormValues = {
  title: string;
  description: string;
  priority: "p1" | "p2" | "p3" | "p4";
  impact: (typeof FORM_LEVELS)[number];
  urgency: (typeof FORM_LEVELS)[number];
  category: (typeof FORM_CATEGORIES)[number];
  subcategory: string;
  affected_services: string;
  reporter_name: string;
  reporter_email: string;
  reporter_phone: string;
  reporter_source: FormSource;
  client_id: string;
  project_id: string;
  assigned_team_id: string;
  assigned_to_id: string;
};

export const INCIDENT_FORM_DEFAULTS: IncidentFormValues = {
  title: "",
  description: "",
  priority: "p3",
  impact: "medium",
  urgency: "medium",
  category: "software",
  subcategory: "",
  affected_services: "",
  reporter_name: "",
  reporter_email: "",
  reporter_phone: "",
  reporter_source: "internal",
  client_id: "",
  project_id: "",
  assigned_team_id: "",
  assigned_to_id: "",
};

export type FormTexts = { title: string; description: string; reporterName: string; email: string };

export function incidentFormSchema(texts: FormTexts) {
  return z.object({
    title: z.string().min(3, texts.title),
    description: z.string().min(10, texts.description),
    priority: z.enum(["p1", "p2", "p3", "p4"]),
    impact: z.enum(FORM_LEVELS),
    urgency: z.enum(FORM_LEVELS),
    category: z.enum(FORM_CATEGORIES),
    subcategory: z.string(),
    affected_services: z.string(),
    reporter_name: z.string().min(1, texts.reporterName),
    reporter_email: z.union([z.literal(""), z.email(texts.email)]),
    reporter_phone: z.string(),
    reporter_source: z.enum(FORM_SOURCES),
    client_id: z.string(),
    project_id: z.string(),
    assigned_team_id: z.string(),
    assigned_to_id: z.string(),
  });
}

export type Reporter = { name?: string; email?: string; phone?: string } | null;

// The sources a reporter may come from; the portal only with a client.
export function formSources(clientId: string): readonly FormSource[] {
  return clientId ? FORM_SOURCES : FORM_SOURCES.filter((s) => s !== "portal");
}

export function withLevels(values: IncidentFormValues, levels: Partial<Pick<IncidentFormValues, "impact" | "urgency">>): IncidentFormValues {
  const next = { ...values, ...levels };
  return { ...next, priority: priorityFor(next.impact, next.urgency) ?? next.priority };
}

export function withSource(values: IncidentFormValues, source: FormSource, me: Reporter, monitoringName: string): IncidentFormValues {
  const reporter =
    source === "internal"
      ? { reporter_name: me?.name ?? "", reporter_email: me?.email ?? "", reporter_phone: "" }
      : source === "monitoring"
        ? { reporter_name: monitoringName, reporter_email: "", reporter_phone: "" }
        : { reporter_name: "", reporter_email: "", reporter_phone: "" };
  return { ...values, reporter_source: source, ...reporter };
}

// A new client empties the project; losing the client leaves no portal reporter.
export function withClient(values: IncidentFormValues, clientId: string, me: Reporter, monitoringName: string): IncidentFormValues {
  const next = { ...values, client_id: clientId, project_id: "" };
  return !clientId && next.reporter_source === "portal" ? withSource(next, "internal", me, monitoringName) : next;
}

export function withReporter(values: IncidentFormValues, reporter: Reporter): IncidentFormValues {
  return { ...values, reporter_name: reporter?.name ?? "", reporter_email: reporter?.email ?? "", reporter_phone: reporter?.phone ?? "" };
}

type Named = { id?: string; _id?: string; name?: string };
export type FormLists = { clients: readonly Named[]; teams: readonly Named[]; employees: readonly Named[]; projects: readonly Named[] };

const OPTIONAL = ["subcategory", "reporter_email", "reporter_phone", "client_id", "project_id", "assigned_team_id", "assigned_to_id"] as const;

export function incidentCreateBody(values: IncidentFormValues, lists: FormLists): Record<string, unknown> {
  const body: Record<string, unknown> = {
    title: values.title,
    description: values.description,
    priority: values.priority,
    impact: values.impact,
    urgency: values.urgency,
    category: values.category,
    reporter_name: values.reporter_name,
    reporter_source: values.reporter_source,
    affected_services: splitServices(values.affected_services),
  };
  for (const key of OPTIONAL) if (values[key] !== "") body[key] = values[key];
  const names: [string, string, readonly Named[]][] = [
    ["client_name", values.client_id, lists.clients],
    ["assigned_team_name", values.assigned_team_id, lists.teams],
    ["assigned_to_name", values.assigned_to_id, lists.employees],
    ["project_name", values.project_id, lists.projects],
  ];
  for (const [key, id, records] of names) {
    const name = nameOf(records, id);
    if (name) body[key] = name;
  }
  return body;
}
