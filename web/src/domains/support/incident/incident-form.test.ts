import { describe, expect, it } from "vitest";

import { INCIDENT_FORM_DEFAULTS, incidentCreateBody, incidentFormSchema, withClient, withLevels, withSource, type IncidentFormValues } from "./incident-form";

const me = { name: "Elena Marinova", email: "elena@larkspur.example" };
const MONITORING = "System (Monitoring)";
const texts = { title: "short title", description: "short description", reporterName: "no name", email: "bad email" };
const valid: IncidentFormValues = { ...INCIDENT_FORM_DEFAULTS, title: "Printer", description: "It prints nothing", reporter_name: "Ana" };

describe("the new incident form", () => {
  it.each([
    ["critical", "high", "p1"],
    ["low", "low", "p4"],
    ["medium", "medium", "p3"],
  ] as const)("impact %s with urgency %s gives %s", (impact, urgency, priority) => {
    expect(withLevels(INCIDENT_FORM_DEFAULTS, { impact, urgency }).priority).toBe(priority);
  });

  const errorsOf = (values: Partial<IncidentFormValues>) => {
    const parsed = incidentFormSchema(texts).safeParse({ ...valid, ...values });
    return parsed.success ? [] : parsed.error.issues.map((i) => i.message);
  };
  it.each([
    ["a title of three spaces passes", { title: "   " }, []],
    ["a description of nine characters fails", { description: "123456789" }, ["short description"]],
    ["an empty e-mail passes", { reporter_email: "" }, []],
    ["an address without a dotted domain fails", { reporter_email: "ana@localhost" }, ["bad email"]],
    ["a missing reporter name fails", { reporter_name: "" }, ["no name"]],
  ] as const)("%s", (_name, values, messages) => {
    expect(errorsOf(values)).toEqual(messages);
  });

  it("keeps an e-mail source when the client is cleared, and turns a portal one internal with the signed-in reporter", () => {
    const email = withClient(withSource({ ...INCIDENT_FORM_DEFAULTS, client_id: "c1" }, "email", me, MONITORING), "", me, MONITORING);
    expect(email.reporter_source).toBe("email");
    const portal = withClient({ ...INCIDENT_FORM_DEFAULTS, client_id: "c1", project_id: "p1", reporter_source: "portal", reporter_name: "Mia", reporter_phone: "1" }, "", me, MONITORING);
    expect([portal.reporter_source, portal.reporter_name, portal.reporter_email, portal.reporter_phone, portal.project_id]).toEqual(["internal", me.name, me.email, "", ""]);
  });

  it("empties the reporter on a new source, then fills the monitoring name", () => {
    const next = withSource({ ...valid, reporter_email: "a@b.example", reporter_phone: "1" }, "monitoring", me, MONITORING);
    expect([next.reporter_name, next.reporter_email, next.reporter_phone]).toEqual([MONITORING, "", ""]);
  });

  it("sends the list of services, leaves empty optional fields out and names the ids it finds", () => {
    const lists = { clients: [{ _id: "c1", name: "Harbor Foods" }], teams: [], employees: [{ _id: "e1", name: "Ana" }], projects: [] };
    expect(incidentCreateBody({ ...valid, client_id: "c1", assigned_to_id: "e1", project_id: "gone" }, lists)).toEqual({
      title: "Printer",
      description: "It prints nothing",
      priority: "p3",
      impact: "medium",
      urgency: "medium",
      category: "software",
      reporter_name: "Ana",
      reporter_source: "internal",
      affected_services: [],
      client_id: "c1",
      project_id: "gone",
      assigned_to_id: "e1",
      client_name: "Harbor Foods",
      assigned_to_name: "Ana",
    });
  });
});
