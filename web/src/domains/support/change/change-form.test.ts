import { describe, expect, it } from "vitest";

import { CHANGE_FORM_DEFAULTS, changeCreateBody, failingSections, validateChangeForm, withDates, type ChangeFormValues } from "./change-form";

const filled: ChangeFormValues = {
  ...CHANGE_FORM_DEFAULTS,
  title: "Rotate keys",
  description: "Rotate the signing keys of the API",
  justification: "Yearly rule",
  planned_start_date: "2026-05-01",
  planned_end_date: "2026-05-01",
  estimated_duration_minutes: "1.5",
  implementation_plan: "steps",
  rollback_plan: "undo",
  test_plan: "check",
};
const messages = (v: ChangeFormValues) => Object.fromEntries(Object.entries(validateChangeForm(v)).map(([k, m]) => [k, "text" in m ? m.text : m.key]));

describe("the change form's checks", () => {
  it("fails the untouched form on the fields every change needs, opening Basic Information and Planning", () => {
    const errors = validateChangeForm(CHANGE_FORM_DEFAULTS);
    expect(messages(CHANGE_FORM_DEFAULTS)).toEqual({
      title: "Title must be at least 3 characters",
      description: "Description must be at least 10 characters",
      justification: "Justification is required",
      planned_start_date: "approvals:plannedStartDateRequired",
      planned_end_date: "approvals:plannedEndDateRequired",
      estimated_duration_minutes: "approvals:estDurationRequired",
      implementation_plan: "approvals:implementationPlanRequired",
      rollback_plan: "approvals:rollbackPlanRequired",
      test_plan: "approvals:testPlanRequired",
    });
    expect(failingSections(errors)).toEqual(["basic", "planning"]);
  });

  it.each<[string, Partial<ChangeFormValues>, Record<string, string>]>([
    ["a filled standard change", {}, {}],
    ["an emergency change without impact and mitigation", { type: "emergency" }, { business_impact: "approvals:businessImpactRequired", risk_mitigation: "approvals:riskMitigationRequired" }],
    ["a normal change with blank impact", { type: "normal", business_impact: "  ", risk_mitigation: "watch" }, { business_impact: "approvals:businessImpactRequired" }],
    ["25 hours on one day", { estimated_duration_minutes: "25" }, { estimated_duration_minutes: "approvals:estDurationExceedsMax" }],
    ["24 hours on one day", { estimated_duration_minutes: "24" }, {}],
    ["a negative duration", { estimated_duration_minutes: "-1" }, { estimated_duration_minutes: "Invalid input" }],
    ["a zero duration", { estimated_duration_minutes: "0" }, {}],
    ["blank plans", { test_plan: " \n" }, { test_plan: "approvals:testPlanRequired" }],
  ])("%s", (_name, patch, expected) => {
    expect(messages({ ...filled, ...patch })).toEqual(expected);
  });

  it("names the maximum the dates allow", () => {
    expect(validateChangeForm({ ...filled, estimated_duration_minutes: "25" }).estimated_duration_minutes).toEqual({ key: "approvals:estDurationExceedsMax", values: { hours: 24 } });
  });

  it("moves an end before the start to the start", () => {
    expect(withDates(filled, { planned_end_date: "2026-04-20" }).planned_end_date).toBe("2026-05-01");
    expect(withDates(filled, { planned_start_date: "2026-05-03" }).planned_end_date).toBe("2026-05-03");
  });
});

describe("the create body", () => {
  const lookups = {
    clients: [{ value: "c1", label: "Harbor Foods" }],
    projects: [{ value: "p1", label: "Checkout" }],
    teams: [{ value: "t1", label: "Product" }],
    employees: [{ value: "e1", label: "Georgi" }],
    me: { id: "e9", name: "Elena" },
  };
  it("sends hours as minutes, lists trimmed, names found in their lookups and no status", () => {
    const body = changeCreateBody({ ...filled, affected_services: " auth, ,api ", client_id: "c1", project_id: "gone", implementer_id: "e1", assigned_team_id: "t1" }, lookups);
    expect(body).toEqual({
      title: "Rotate keys",
      description: "Rotate the signing keys of the API",
      justification: "Yearly rule",
      type: "standard",
      category: "software",
      risk_level: "low",
      implementation_plan: "steps",
      rollback_plan: "undo",
      test_plan: "check",
      planned_start_date: "2026-05-01",
      planned_end_date: "2026-05-01",
      estimated_duration_minutes: 90,
      affected_services: ["auth", "api"],
      tags: [],
      client_id: "c1",
      client_name: "Harbor Foods",
      project_id: "gone",
      assigned_team_id: "t1",
      assigned_team_name: "Product",
      implementer_id: "e1",
      implementer_name: "Georgi",
      requested_by_id: "e9",
      requested_by_name: "Elena",
    });
  });
  it("leaves out a duration of 0 hours and a missing client", () => {
    const body = changeCreateBody({ ...filled, estimated_duration_minutes: "0" }, { ...lookups, me: null });
    expect(["estimated_duration_minutes", "client_id", "requested_by_id"].filter((k) => k in body)).toEqual([]);
  });
});
