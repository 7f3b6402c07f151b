import { describe, expect, it } from "vitest";

import { fakePlanClient } from "../../../lib/request-plan-fake";
import { NO_PROGRESS, runPlan } from "../../../lib/request-plan";
import { CLIENT_COUNTRIES, CLIENT_INDUSTRIES, defaultStatusId, statusOptions, tierOptions } from "./client-form-options";
import { clientBody, clientCreatePlan, clientFormSchema, emptyClientForm, INVALID_EMAIL_KEY, type ClientFormValues } from "./client-form-rules";

const filled = (over: Partial<ClientFormValues> = {}): ClientFormValues => ({
  ...emptyClientForm(),
  name: "Harbor Foods",
  contact_first_name: "Maria",
  contact_last_name: "Ivanova",
  contact_email: "maria@harbor.example",
  contact_phone: "+359 2 000",
  ...over,
});

const messagesOf = (values: ClientFormValues) => {
  const result = clientFormSchema.safeParse(values);
  // The first message of a field is the one the form shows.
  const first: Record<string, string> = {};
  for (const issue of result.success ? [] : result.error.issues) first[String(issue.path[0])] ??= issue.message;
  return first;
};

describe("the form's rules", () => {
  it.each<[what: string, over: Partial<ClientFormValues>, field: string, message: string | undefined]>([
    ["a one-character name", { name: "A" }, "name", "Name must be at least 2 characters"],
    ["a name of two blanks", { name: "  " }, "name", undefined],
    ["no first name", { contact_first_name: "" }, "contact_first_name", "First name is required"],
    ["no last name", { contact_last_name: "" }, "contact_last_name", "Last name is required"],
    ["no phone", { contact_phone: "" }, "contact_phone", "Phone is required"],
    ["no e-mail", { contact_email: "" }, "contact_email", "Email is required for portal access"],
    ["an e-mail without a dot after the @", { contact_email: "maria@harbor" }, "contact_email", INVALID_EMAIL_KEY],
    ["an e-mail with two @", { contact_email: "maria@@harbor.example" }, "contact_email", INVALID_EMAIL_KEY],
    ["an e-mail with a blank inside", { contact_email: "ma ria@harbor.example" }, "contact_email", INVALID_EMAIL_KEY],
    ["an e-mail with a blank around it", { contact_email: " maria@harbor.example" }, "contact_email", INVALID_EMAIL_KEY],
    ["an e-mail with nothing before the @", { contact_email: "@harbor.example" }, "contact_email", INVALID_EMAIL_KEY],
    ["an e-mail ending in a dot", { contact_email: "maria@harbor." }, "contact_email", INVALID_EMAIL_KEY],
    ["a plain e-mail", { contact_email: "m@h.eu" }, "contact_email", undefined],
    ["an e-mail with dots in the name and domain", { contact_email: "m.i@mail.harbor.example" }, "contact_email", undefined],
  ])("%s", (_what, over, field, message) => {
    expect(messagesOf(filled(over))[field]).toBe(message);
  });
});

describe("the client body", () => {
  it.each<[what: string, over: Partial<ClientFormValues>, expected: Record<string, unknown>]>([
    ["a website without a scheme gets https", { website: " harbor.example " }, { website: "https://harbor.example" }],
    ["a website in capital HTTP stays", { website: "HTTP://harbor.example" }, { website: "HTTP://harbor.example" }],
    ["a website of blanks is left out", { website: "   " }, { website: undefined }],
    ["tags are trimmed and empty parts dropped", { tags: " vip ,, tech , " }, { tags: ["vip", "tech"] }],
    ["tags of commas and blanks are left out", { tags: " , ,," }, { tags: undefined }],
    ["a postal code alone sends no address", { address_postal_code: "10001", address_state: "NY" }, { billing_address: undefined }],
    [
      "a country alone sends every address field",
      { address_country: "Bulgaria" },
      { billing_address: { street: "", city: "", state: "", postal_code: "", country: "Bulgaria" } },
    ],
    ["no tier sends no tier", { tier_id: "" }, { tier_id: undefined }],
    ["a chosen tier and status are sent", { tier_id: "tier-gold", status_id: "st-lead" }, { tier_id: "tier-gold", status_id: "st-lead" }],
    ["empty texts are left out", {}, { legal_name: undefined, industry: undefined, description: undefined, status_id: undefined }],
    ["the notes go as the description", { notes: "Met at the fair" }, { description: "Met at the fair" }],
    ["the name goes as typed", { name: " Harbor " }, { name: " Harbor " }],
    ["the channel goes along", { communication_preference: "phone" }, { preferred_communication_method: "phone" }],
  ])("%s", (_what, over, expected) => {
    const body = clientBody(filled(over));
    for (const [key, value] of Object.entries(expected)) expect(body[key]).toEqual(value);
  });
});

describe("the create plan", () => {
  const answer = (key: string) => (key === "POST /clients" ? { _id: "c9" } : {});
  const keys = (sent: readonly { method: string; path: string }[]) => sent.map((r) => `${r.method} ${r.path}`);

  it("sends the client, the contact for it and the invitation, in that order", async () => {
    const { client, sent } = fakePlanClient([], answer);
    const outcome = await runPlan(clientCreatePlan(filled({ contact_job_title: "CTO" })), client);
    expect(outcome.ok).toBe(true);
    expect(keys(sent)).toEqual(["POST /clients", "POST /client-contacts", "POST /portal-access/invite"]);
    expect(sent[1]?.body).toEqual({
      client_id: "c9",
      first_name: "Maria",
      last_name: "Ivanova",
      email: "maria@harbor.example",
      phone: "+359 2 000",
      title: "CTO",
      contact_type: "primary",
      is_primary: true,
    });
    expect(sent[2]?.body).toEqual({ email: "maria@harbor.example", name: "Maria Ivanova", client_id: "c9", phone: "+359 2 000", title: "CTO" });
  });

  it("reads the new client's id from `id` before `_id`", async () => {
    const { client, sent } = fakePlanClient([], (key) => (key === "POST /clients" ? { id: "from-id", _id: "from-underscore" } : {}));
    await runPlan(clientCreatePlan(filled()), client);
    expect((sent[1]?.body as { client_id: string }).client_id).toBe("from-id");
  });

  it("stops when the client's reply names no id, sending no contact for nobody", async () => {
    const { client, sent } = fakePlanClient([], () => ({}));
    const outcome = await runPlan(clientCreatePlan(filled()), client);
    expect(outcome.ok).toBe(false);
    expect(keys(sent)).toEqual(["POST /clients"]);
  });

  // What the retry after a failure sends, by the step that failed.
  it.each<[failing: string, failedStep: string, retry: string[]]>([
    ["POST /clients", "client", ["POST /clients", "POST /client-contacts", "POST /portal-access/invite"]],
    ["POST /client-contacts", "contact", ["POST /client-contacts", "POST /portal-access/invite"]],
    ["POST /portal-access/invite", "invite", ["POST /portal-access/invite"]],
  ])("a refused %s is retried without a second client", async (failing, failedStep, retry) => {
    const { client, sent } = fakePlanClient([failing], answer);
    const first = await runPlan(clientCreatePlan(filled()), client, NO_PROGRESS);
    expect(first.ok).toBe(false);
    if (first.ok) return;
    expect(first.failedStep).toBe(failedStep);
    const before = sent.length;
    const second = await runPlan(clientCreatePlan(filled()), client, first.progress);
    expect(second.ok).toBe(true);
    expect(keys(sent.slice(before))).toEqual(retry);
    expect(keys(sent).filter((k) => k === "POST /clients")).toHaveLength(failedStep === "client" ? 2 : 1);
    const contact = sent.slice(before).find((r) => r.path === "/client-contacts");
    if (contact) expect((contact.body as { client_id: string }).client_id).toBe("c9");
  });
});

describe("the choices", () => {
  const statuses = [
    { _id: "st-archived", name: "Archived", order: 9, is_system: true, system_type: "archived" },
    { _id: "st-lost", name: "Lost", order: 10 },
    { _id: "st-active", name: "Active", order: 2, is_system: true, system_type: "active", color: "#0A0" },
    { _id: "st-lead", name: "Lead", order: 0 },
    { _id: "st-prospect", name: "Hot Prospect", order: 1 },
  ];

  it("offers the statuses before the archived phase, in order, with the fallback colour", () => {
    expect(statusOptions(statuses, (n) => n)).toEqual([
      { value: "st-lead", label: "Lead", color: "#888" },
      { value: "st-prospect", label: "Hot Prospect", color: "#888" },
      { value: "st-active", label: "Active", color: "#0A0" },
    ]);
  });

  it.each<[what: string, labels: string[], expected: string]>([
    ["the first naming a prospect, in any case", ["Lead", "PROSPECTIVE", "Active"], "1"],
    ["the first in order when none names a prospect", ["Lead", "Active"], "0"],
    ["nothing without statuses", [], ""],
  ])("starts in %s", (_what, labels, expected) => {
    expect(defaultStatusId(labels.map((label, i) => ({ value: String(i), label, color: "#888" })))).toBe(expected);
  });

  it("offers no tier first, then the tiers in order", () => {
    const tiers = [
      { _id: "t2", name: "Gold", order: 2, color: "#C9A765" },
      { _id: "t1", name: "Silver", order: 1 },
    ];
    expect(tierOptions(tiers, "None").map((o) => [o.value, o.label, o.color])).toEqual([
      ["", "None", "#6B7280"],
      ["t1", "Silver", "#888"],
      ["t2", "Gold", "#C9A765"],
    ]);
  });

  it("lists twenty industries and eighty countries, each once", () => {
    expect(new Set(CLIENT_INDUSTRIES).size).toBe(20);
    expect(new Set(CLIENT_COUNTRIES).size).toBe(80);
    expect([...CLIENT_COUNTRIES].sort((a, b) => a.localeCompare(b))).toEqual(CLIENT_COUNTRIES);
  });
});
