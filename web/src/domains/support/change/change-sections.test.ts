import { describe, expect, it } from "vitest";

import { changeClientChoices, changeProjectChoices } from "./change-options";
import { normalizeChangeRequest } from "./change-record";
import { draftsFor, EMPTY_DRAFTS, sectionSave, type SectionDrafts } from "./change-sections";

const choices = { clients: [{ value: "c1", label: "Harbor Foods" }], projects: [{ value: "p1", label: "Checkout" }] };
const d = (patch: Partial<SectionDrafts>): SectionDrafts => ({ ...EMPTY_DRAFTS, ...patch });

describe("section saves", () => {
  it.each<[string, Parameters<typeof sectionSave>[0], Partial<SectionDrafts>, unknown]>([
    ["a text as typed, blanks kept", "rollback_plan", { text: "  revert\n" }, { rollback_plan: "  revert\n" }],
    ["an emptied text as empty", "description", { text: "" }, { description: "" }],
    ["classification with none as null", "classification", { category: "network", risk_impact: "high" }, { category: "network", risk_impact: "high", risk_likelihood: null }],
    ["services trimmed, empty parts dropped", "affected_services", { services: " auth , ,api ,, " }, { affected_services: ["auth", "api"] }],
    ["all-blank services as an empty list", "affected_services", { services: "  ,  " }, { affected_services: [] }],
    ["no client as null and empty names", "client_project", { client_id: "", project_id: "" }, { client_id: null, client_name: "", project_id: null, project_name: "" }],
    ["a client and project with their names", "client_project", { client_id: "c1", project_id: "p1" }, { client_id: "c1", client_name: "Harbor Foods", project_id: "p1", project_name: "Checkout" }],
    ["one day with 24 hours as 1440 minutes", "schedule", { planned_start: "2026-05-01", planned_end: "2026-05-01", hours: "24" }, { planned_start_date: "2026-05-01", planned_end_date: "2026-05-01", estimated_duration_minutes: 1440 }],
    ["an emptied schedule as nulls", "schedule", {}, { planned_start_date: null, planned_end_date: null, estimated_duration_minutes: null }],
    ["1.5 hours without dates as 90 minutes", "schedule", { hours: "1.5" }, { planned_start_date: null, planned_end_date: null, estimated_duration_minutes: 90 }],
    ["negative actual hours as none", "actual_execution", { billable_hours: "-2" }, { actual_start_date: null, actual_end_date: null, billable_hours: null }],
    ["blank actual hours as none", "actual_execution", { billable_hours: " " }, { actual_start_date: null, actual_end_date: null, billable_hours: null }],
  ])("%s", (_name, section, drafts, body) => {
    const saved = sectionSave(section, d(drafts), choices);
    expect(saved.ok && saved.body).toEqual(body);
  });

  it("refuses more hours than the dates allow, naming the maximum", () => {
    expect(sectionSave("schedule", d({ planned_start: "2026-05-01", planned_end: "2026-05-01", hours: "30" }), choices)).toEqual({
      ok: false,
      errorKey: "approvals:estDurationExceedsMax",
      values: { hours: 24 },
    });
  });

  it("refuses an actual end that is not after the start, and takes one a minute later", () => {
    expect(sectionSave("actual_execution", d({ actual_start: "2026-05-01T10:00", actual_end: "2026-05-01T10:00" }), choices)).toEqual({ ok: false, errorKey: "actualEndBeforeStartError" });
    const later = sectionSave("actual_execution", d({ actual_start: "2026-05-01T10:00", actual_end: "2026-05-01T10:01", billable_hours: "0.25" }), choices);
    expect(later.ok && later.body.billable_hours).toBe(0.25);
    expect(later.ok && Date.parse(String(later.body.actual_end_date)) - Date.parse(String(later.body.actual_start_date))).toBe(60000);
  });

  it("keeps nulls off the display except the cleared actual times", () => {
    const schedule = sectionSave("schedule", d({}), choices);
    expect(schedule.ok && schedule.shown).toEqual({});
    const actual = sectionSave("actual_execution", d({}), choices);
    expect(actual.ok && actual.shown).toEqual({ actual_start_date: null, actual_end_date: null });
  });

  it("starts the editors from the shown values", () => {
    const cr = normalizeChangeRequest({ id: "x", estimated_duration_minutes: 90, affected_services: ["a", "b"], risk_impact: "severe", planned_start_date: "2026-05-01" });
    const drafts = draftsFor("schedule", cr);
    expect([drafts.hours, drafts.services, drafts.risk_impact, drafts.planned_start, drafts.planned_end]).toEqual(["1.5", "a, b", "", "2026-05-01", ""]);
  });
});

describe("client and project choices", () => {
  const statuses = [{ id: "s-arch", system_type: "archived" }, { id: "s-old", name: "ARCHIVED" }, { id: "s-live", name: "Active" }];
  it("leaves out archived clients and keeps those without a status", () => {
    const clients = [{ id: "a", name: "A", status_id: "s-arch" }, { id: "b", name: "B", status_id: "s-old" }, { id: "c", name: "C", status_id: "s-live" }, { id: "d", name: "D" }];
    expect(changeClientChoices(clients, statuses).map((c) => c.value)).toEqual(["c", "d"]);
  });
  it("narrows projects to the client, or to internal and client-less ones, never proposals", () => {
    const projects = [
      { id: "p1", name: "Shop", client_id: "c1" },
      { id: "p2", name: "Intranet", project_type: "internal", client_id: "c9" },
      { id: "p3", name: "Tools" },
      { id: "p4", name: "Pitch", client_id: "c1", project_type: "proposal" },
      { id: "p5", name: "Bid", status_details: { category: "proposal" } },
    ];
    expect(changeProjectChoices(projects, "c1").map((p) => p.value)).toEqual(["p1"]);
    expect(changeProjectChoices(projects, "").map((p) => p.value)).toEqual(["p2", "p3"]);
  });
});
