import { describe, expect, it } from "vitest";

import { clientChoices, contactOption, contactReporter, projectChoices } from "./client-project-options";
import { assignFields, closeBody, detailFlags, detailIncident, incidentActions, levelBody, splitServices, statusMenuOptions } from "./detail-record";
import { noteBody, noteComposer } from "./note-rules";
import { draftsOf, sectionSave, withReporterSource } from "./section-saves";

describe("the detail modal's actions by status", () => {
  const cases: [string, boolean, boolean, string[]][] = [
    ["new", true, false, ["warRoom", "assign"]],
    ["open", true, false, ["warRoom", "assign", "escalate"]],
    ["escalated", true, false, ["warRoom", "assign", "resolve"]],
    ["reopened", true, false, ["warRoom", "assign", "escalate", "resolve"]],
    ["resolved", true, false, ["warRoom", "assign", "close"]],
    ["closed", true, false, []],
    ["closed", true, true, ["warRoom"]],
    ["in_progress", false, true, []],
  ];
  it.each(cases)("%s (edit right %s, open room %s)", (status, canEdit, room, actions) => {
    expect(incidentActions(status, canEdit, room)).toEqual(actions);
  });

  it("offers the status menu of the transitions, nothing without the edit right", () => {
    expect([statusMenuOptions("new", true), statusMenuOptions("closed", true), statusMenuOptions("cancelled", true), statusMenuOptions("new", false)]).toEqual([
      ["open", "in_progress", "cancelled"],
      ["reopened"],
      [],
      [],
    ]);
  });

  it("locks the sections when finished, or for a user who neither edits nor owns the record", () => {
    const record = (status: string) => detailIncident({ id: "i", status, created_by: "me", assigned_to_id: "other" }, undefined);
    expect([
      detailFlags(record("open"), false, "me").sectionsLocked,
      detailFlags(record("open"), false, "stranger").sectionsLocked,
      detailFlags(record("closed"), true, "me").sectionsLocked,
      detailFlags(record("open"), true, "stranger").sectionsLocked,
    ]).toEqual([false, true, true, false]);
  });
});

describe("the bodies the modal sends", () => {
  const employees = [{ _id: "e1", name: "Ana", team_id: "t1" }, { _id: "e2", name: "Bo", team_id: null }];
  const teams = [{ _id: "t1", name: "Desk" }];

  it.each([
    ["an employee with a team", "e1", { assigned_team_id: "t1", assigned_team_name: "Desk", assigned_to_id: "e1", assigned_to_name: "Ana" }],
    ["an employee without a team", "e2", { assigned_team_id: null, assigned_team_name: "", assigned_to_id: "e2", assigned_to_name: "Bo" }],
    ["nobody, which unassigns", "", { assigned_team_id: null, assigned_team_name: "", assigned_to_id: null, assigned_to_name: "" }],
  ])("assigning %s", (_name, picked, body) => {
    expect(assignFields(picked, employees, teams).body).toEqual(body);
  });

  it("closes with the signed-in employee and the time, and sends both levels from a menu", () => {
    expect(closeBody("emp-1", new Date("2026-03-01T10:00:00Z"))).toEqual({ status: "closed", closed_at: "2026-03-01T10:00:00.000Z", closed_by: "emp-1" });
    expect(levelBody("urgency", "low", { impact: "high", urgency: "medium" })).toEqual({ impact: "high", urgency: "low" });
  });

  it("stores only the trimmed, non-empty service names", () => {
    expect([splitServices(" api , ,web,, db ,"), splitServices("")]).toEqual([["api", "web", "db"], []]);
  });

  it("reads the fresh record over the opener's, field by field", () => {
    const shown = detailIncident({ id: "i", title: "Old", status: "open", comments: [] }, { _id: "i", status: "resolved", title: undefined, comments: [{ body: "a\nb" }] });
    expect([shown.title, shown.status, shown.comments.map((c) => c.body)]).toEqual(["Old", "resolved", ["a\nb"]]);
  });
});

describe("the note composer", () => {
  const cases: [string, string, string, "internal" | "client", boolean, object][] = [
    ["a sales lead is always client-visible and e-mailed", "sales_lead", "lead@x.example", "internal", false, { toggleShown: false, emailShown: true, emailLocked: true, visibility: "client", notifyEmail: true }],
    ["a dashboard incident hides the box while internal", "customer_dashboard", "c@x.example", "internal", true, { toggleShown: true, emailShown: false, emailLocked: false, visibility: "internal", notifyEmail: false }],
    ["a dashboard incident e-mails a ticked client note", "customer_dashboard", "c@x.example", "client", true, { toggleShown: true, emailShown: true, emailLocked: false, visibility: "client", notifyEmail: true }],
    ["an unticked box sends no e-mail", "customer_dashboard", "c@x.example", "client", false, { toggleShown: true, emailShown: true, emailLocked: false, visibility: "client", notifyEmail: false }],
    ["no reporter e-mail, no box", "sales_lead", "", "client", true, { toggleShown: false, emailShown: false, emailLocked: true, visibility: "client", notifyEmail: false }],
    ["any other source never e-mails", "", "c@x.example", "client", true, { toggleShown: true, emailShown: false, emailLocked: false, visibility: "client", notifyEmail: false }],
  ];
  it.each(cases)("%s", (_name, source, email, chosen, ticked, expected) => {
    expect(noteComposer({ source, reporter_email: email }, chosen, ticked)).toEqual(expected);
  });

  it("sends the trimmed text and nothing for blank text", () => {
    const composer = noteComposer({ source: "", reporter_email: "" }, "internal", true);
    expect([noteBody("  hi\n ", composer), noteBody("   ", composer)]).toEqual([{ body: "hi", visibility: "internal", notify_email: false }, null]);
  });
});

describe("the client and project choices", () => {
  const statuses = [{ _id: "s-arch", name: "Gone", system_type: "archived" }, { _id: "s-old", name: "ARCHIVED" }, { _id: "s-live", name: "Active" }];
  const projects = [
    { _id: "p-a", client_id: "c1", project_type: "client" },
    { _id: "p-prop", client_id: "c1", project_type: "proposal" },
    { _id: "p-stage", client_id: "c1", status_details: { category: "proposal" } },
    { _id: "p-int", project_type: "internal" },
    { _id: "p-loose", project_type: "client", client_id: null },
    { _id: "p-b", client_id: "c2", project_type: "client" },
  ];

  it("leaves out archived clients by system type or name, keeps clients without a status", () => {
    const clients = [{ _id: "c1", status_id: "s-live" }, { _id: "c2", status_id: "s-arch" }, { _id: "c3", status_id: "s-old" }, { _id: "c4" }];
    expect(clientChoices(clients, statuses).map((c) => c._id)).toEqual(["c1", "c4"]);
  });

  it.each([
    ["c1", ["p-a"]],
    ["", ["p-int", "p-loose"]],
  ])("offers the projects for client %j", (client, ids) => {
    expect(projectChoices(projects, client).map((p) => p._id)).toEqual(ids);
  });

  it("reads a contact with its e-mail and a phone, else the mobile", () => {
    const contact = { _id: "k1", first_name: " Mia", last_name: "", email: "mia@x.example", mobile: "+359 1" };
    expect([contactOption(contact), contactReporter(contact)]).toEqual([{ value: "k1", label: "Mia (mia@x.example)" }, { name: "Mia", email: "mia@x.example", phone: "+359 1" }]);
  });
});

describe("the inline sections' saves", () => {
  const shown = detailIncident({ id: "i", reporter_source: "email", reporter_name: "Mia", reporter_email: "mia@x.example", reporter_phone: "1", client_id: "c1", project_id: "p1" }, undefined);
  const lists = { clients: [{ _id: "c1", name: "Harbor Foods" }], projects: [{ _id: "p1", name: "Menu" }] };

  it("a switch from e-mail to monitoring sends the monitoring name, no e-mail or phone and no reporter id", () => {
    const drafts = withReporterSource(draftsOf(shown), "monitoring", "System (Monitoring)");
    expect(sectionSave("reporter", drafts, lists).body).toEqual({ reporter_source: "monitoring", reporter_name: "System (Monitoring)", reporter_email: "", reporter_phone: "", reporter_id: null });
  });

  it("an internal reporter is saved with the employee picked in this edit only", () => {
    const drafts = { ...withReporterSource(draftsOf(shown), "internal", ""), reporter_employee: "e1", reporter_name: "Ana" };
    expect(sectionSave("reporter", drafts, lists).body.reporter_id).toBe("e1");
    expect(sectionSave("reporter", { ...drafts, reporter_employee: "" }, lists).body.reporter_id).toBeNull();
  });

  it("internal without a client sends null ids and empty names", () => {
    expect(sectionSave("client", { ...draftsOf(shown), client_id: "", project_id: "" }, lists).body).toEqual({ client_id: null, client_name: "", project_id: null, project_name: "" });
    expect(sectionSave("client", draftsOf(shown), lists).body).toEqual({ client_id: "c1", client_name: "Harbor Foods", project_id: "p1", project_name: "Menu" });
  });
});
