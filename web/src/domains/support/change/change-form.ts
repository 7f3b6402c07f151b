// The new change request form's rules: its fields and defaults, the
// sections they sit in, the validation schema (the three plans always; the
// business impact and risk mitigation for normal and emergency changes; the
// duration, typed in hours, within what the dates allow) and the create
// body. Pure.
import { z } from "zod";

import { maxDurationHoursForDates } from "./change-format";
import { labelOf, splitList, type Choice } from "./change-options";

export type ChangeFormValues = {
  title: string;
  description: string;
  justification: string;
  business_impact: string;
  client_id: string;
  project_id: string;
  affected_services: string;
  tags: string;
  type: "standard" | "normal" | "emergency";
  category: string;
  risk_level: "low" | "medium" | "high" | "critical";
  risk_mitigation: string;
  planned_start_date: string;
  planned_end_date: string;
  // In hours, despite the name, as typed.
  estimated_duration_minutes: string;
  implementation_plan: string;
  rollback_plan: string;
  test_plan: string;
  implementer_id: string;
  assigned_team_id: string;
};

export const CHANGE_FORM_DEFAULTS: ChangeFormValues = {
  title: "",
  description: "",
  justification: "",
  business_impact: "",
  client_id: "",
  project_id: "",
  affected_services: "",
  tags: "",
  type: "standard",
  category: "software",
  risk_level: "low",
  risk_mitigation: "",
  planned_start_date: "",
  planned_end_date: "",
  estimated_duration_minutes: "",
  implementation_plan: "",
  rollback_plan: "",
  test_plan: "",
  implementer_id: "",
  assigned_team_id: "",
};

export const CHANGE_FORM_SECTIONS = ["basic", "client", "classification", "planning", "assignment"] as const;
export type ChangeFormSection = (typeof CHANGE_FORM_SECTIONS)[number];

export const CHANGE_FIELD_SECTIONS: Readonly<Record<keyof ChangeFormValues, ChangeFormSection>> = {
  title: "basic",
  description: "basic",
  justification: "basic",
  business_impact: "basic",
  client_id: "client",
  project_id: "client",
  affected_services: "client",
  tags: "client",
  type: "classification",
  category: "classification",
  risk_level: "classification",
  risk_mitigation: "classification",
  planned_start_date: "planning",
  planned_end_date: "planning",
  estimated_duration_minutes: "planning",
  implementation_plan: "planning",
  rollback_plan: "planning",
  test_plan: "planning",
  implementer_id: "assignment",
  assigned_team_id: "assignment",
};

const CATEGORIES = ["software", "hardware", "infrastructure", "configuration", "security", "database", "network", "other"] as const;

// Messages are the fixed English texts of the first three rules, else keys
// of the `approvals` namespace (with the maximum where it names one).
export type FormMessage = { text: string } | { key: string; values?: Record<string, unknown> };

const blank = (s: string) => s.trim() === "";

export function needsImpactAndMitigation(type: string): boolean {
  return type === "normal" || type === "emergency";
}

export function changeRequestFormSchema() {
  return z
    .object({
      title: z.string().min(3, "Title must be at least 3 characters"),
      description: z.string().min(10, "Description must be at least 10 characters"),
      justification: z.string().min(5, "Justification is required"),
      type: z.enum(["standard", "normal", "emergency"]),
      category: z.enum(CATEGORIES),
      risk_level: z.enum(["low", "medium", "high", "critical"]),
      estimated_duration_minutes: z.string().refine((s) => s.trim() === "" || (Number.isFinite(Number(s)) && Number(s) >= 0), "Invalid input"),
    })
    .passthrough();
}

export type FormErrors = Partial<Record<keyof ChangeFormValues, FormMessage>>;

export function validateChangeForm(v: ChangeFormValues): FormErrors {
  const errors: FormErrors = {};
  const parsed = changeRequestFormSchema().safeParse(v);
  if (!parsed.success) {
    for (const issue of parsed.error.issues) {
      const field = issue.path[0] as keyof ChangeFormValues;
      if (!errors[field]) errors[field] = { text: issue.message };
    }
  }
  const need = (field: keyof ChangeFormValues, ok: boolean, key: string) => {
    if (!ok && !errors[field]) errors[field] = { key: `approvals:${key}` };
  };
  if (needsImpactAndMitigation(v.type)) {
    need("business_impact", !blank(v.business_impact), "businessImpactRequired");
    need("risk_mitigation", !blank(v.risk_mitigation), "riskMitigationRequired");
  }
  need("planned_start_date", v.planned_start_date !== "", "plannedStartDateRequired");
  need("planned_end_date", v.planned_end_date !== "", "plannedEndDateRequired");
  need("estimated_duration_minutes", v.estimated_duration_minutes.trim() !== "", "estDurationRequired");
  need("implementation_plan", !blank(v.implementation_plan), "implementationPlanRequired");
  need("rollback_plan", !blank(v.rollback_plan), "rollbackPlanRequired");
  need("test_plan", !blank(v.test_plan), "testPlanRequired");
  const max = maxDurationHoursForDates(v.planned_start_date, v.planned_end_date);
  const hours = Number(v.estimated_duration_minutes);
  if (max !== null && !errors.estimated_duration_minutes && v.estimated_duration_minutes.trim() !== "" && hours > max) {
    errors.estimated_duration_minutes = { key: "approvals:estDurationExceedsMax", values: { hours: max } };
  }
  return errors;
}

// The sections holding a failing field, in section order.
export function failingSections(errors: FormErrors): ChangeFormSection[] {
  const hit = new Set(Object.keys(errors).map((f) => CHANGE_FIELD_SECTIONS[f as keyof ChangeFormValues]));
  return CHANGE_FORM_SECTIONS.filter((s) => hit.has(s));
}

// The end never stands before the start.
export function withDates(v: ChangeFormValues, patch: Partial<Pick<ChangeFormValues, "planned_start_date" | "planned_end_date">>): ChangeFormValues {
  const next = { ...v, ...patch };
  if (next.planned_start_date && next.planned_end_date && next.planned_end_date < next.planned_start_date) next.planned_end_date = next.planned_start_date;
  return next;
}

export type FormLookups = {
  clients: readonly Choice[];
  projects: readonly Choice[];
  teams: readonly Choice[];
  employees: readonly Choice[];
  me: { id: string; name: string } | null;
};

export function changeCreateBody(v: ChangeFormValues, l: FormLookups): Record<string, unknown> {
  const body: Record<string, unknown> = {
    title: v.title,
    description: v.description,
    justification: v.justification,
    type: v.type,
    category: v.category,
    risk_level: v.risk_level,
  };
  for (const field of ["business_impact", "risk_mitigation", "implementation_plan", "rollback_plan", "test_plan", "planned_start_date", "planned_end_date"] as const) {
    if (v[field] !== "") body[field] = v[field];
  }
  const hours = Number(v.estimated_duration_minutes);
  if (v.estimated_duration_minutes.trim() !== "" && Number.isFinite(hours) && hours !== 0) body.estimated_duration_minutes = Math.round(hours * 60);
  body.affected_services = splitList(v.affected_services);
  body.tags = splitList(v.tags);
  const named = (id: string, idKey: string, nameKey: string, from: readonly Choice[]) => {
    if (!id) return;
    body[idKey] = id;
    const name = labelOf(from, id);
    if (from.some((c) => c.value === id)) body[nameKey] = name;
  };
  named(v.client_id, "client_id", "client_name", l.clients);
  named(v.project_id, "project_id", "project_name", l.projects);
  named(v.assigned_team_id, "assigned_team_id", "assigned_team_name", l.teams);
  named(v.implementer_id, "implementer_id", "implementer_name", l.employees);
  if (l.me) {
    body.requested_by_id = l.me.id;
    body.requested_by_name = l.me.name;
  }
  return body;
}
