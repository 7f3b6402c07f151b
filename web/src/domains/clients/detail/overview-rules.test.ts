import { describe, expect, it } from "vitest";

import { clientView, contactView } from "./client-view";
import { bodyOf, clientTimeZone, initialsOf, recentActivity, timeZoneOptions } from "./overview-rules";

describe("what each card editor sends", () => {
  it.each<[editor: Parameters<typeof bodyOf>[0], draft: unknown, body: Record<string, unknown>]>([
    ["tags", " retail , ,b2b,, wholesale ,", { tags: ["retail", "b2b", "wholesale"] }],
    ["glance", { industry: "", website: "  " }, { industry: null, website: null }],
    ["glance", { industry: "Retail", website: "harbor.example" }, { industry: "Retail", website: "harbor.example" }],
    ["communication", { pref: "slack", timeZone: "" }, { preferred_communication_method: "slack", timezone: null }],
    ["manager", "", { account_manager_id: null }],
    ["manager", "emp-1", { account_manager_id: "emp-1" }],
    ["notes", "Line one\nLine two", { description: "Line one\nLine two" }],
    ["about", "About text", { description: "About text" }],
    ["address", { street: "1 Main", city: "Varna", state: "", postal_code: "9000", country: "Bulgaria" }, { billing_address: { street: "1 Main", city: "Varna", state: "", postal_code: "9000", country: "Bulgaria" } }],
  ])("%s", (editor, draft, body) => {
    expect(bodyOf(editor, draft as never)).toEqual(body);
  });

  it("a stored time zone outside the common ones is offered first", () => {
    expect(timeZoneOptions("Pacific/Chatham")[0]).toBe("Pacific/Chatham");
    expect(timeZoneOptions("Europe/Sofia").filter((z) => z === "Europe/Sofia")).toHaveLength(1);
  });

  it.each([
    [{ timezone: "Europe/Sofia", time_zone: "UTC" }, "Europe/Sofia"],
    [{ time_zone: "UTC" }, "UTC"],
    [{ custom_fields: { time_zone: "Asia/Tokyo" } }, "Asia/Tokyo"],
    [{}, ""],
  ])("time zone of %j is %j", (client, zone) => expect(clientTimeZone(client)).toBe(zone));

  it.each([
    ["Maria del Mar", "MD"],
    ["  elena  ", "E"],
    ["", "?"],
  ])("initials of %j are %s", (name, initials) => expect(initialsOf(name)).toBe(initials));
});

describe("recent activity", () => {
  const client = clientView({ _id: "c1", name: "Harbor Foods", created_at: "2025-01-01T09:00:00Z" }, undefined, [], []);

  it("lists the five newest, a paid invoice only as paid, undated records not at all", () => {
    const events = recentActivity({
      client,
      accountManagerName: "Georgi",
      invoices: [
        { invoice_number: "INV-1", created_at: "2025-02-01T09:00:00Z", paid_date: "2025-03-01T09:00:00Z" },
        { invoice_number: "INV-2", created_at: "2025-04-01T09:00:00Z", client_name: "Harbor Foods Ltd" },
        { invoice_number: "INV-3" },
      ],
      projects: [{ name: "Web shop", created_at: "2025-05-01T09:00:00Z" }, { name: "Old", created_at: "2024-12-01T09:00:00Z" }, { name: "Undated" }],
      contacts: [contactView({ _id: "k1", name: "Maria", created_at: "2025-06-01T09:00:00Z" })],
    });
    expect(events.map((e) => [e.kind, e.actor, e.subject])).toEqual([
      ["contactAdded", "Georgi", "Maria"],
      ["projectCreated", "Georgi", "Web shop"],
      ["invoiceIssued", "Harbor Foods Ltd", "INV-2"],
      ["invoicePaid", "Harbor Foods", "INV-1"],
      ["clientCreated", "Georgi", "Harbor Foods"],
    ]);
  });
});
