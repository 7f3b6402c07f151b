// The new-client form: its values, the rules they must meet, and the requests
// one submission sends: the client, its primary contact, and the contact's
// portal invitation, each waiting for the one before. Written as a plan so a
// run that fails after the client exists can be retried with only the steps
// still missing, into the client already made. Rule messages are the form's
// own English texts, except the e-mail format, which is a translation key.
import { z } from "zod";

import { idText } from "../../../api/records/identity";
import type { PlanIds, RequestPlan } from "../../../lib/request-plan";

export const INVALID_EMAIL_KEY = "clientForm.invalidEmailFormat";

// One or more characters that are neither blank nor "@", an "@", more such
// characters, a ".", and more such characters: the whole text.
const EMAIL_SHAPE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export const clientFormSchema = z.object({
  name: z.string().min(2, "Name must be at least 2 characters"),
  legal_name: z.string(),
  industry: z.string(),
  website: z.string(),
  status_id: z.string(),
  tier_id: z.string(),
  communication_preference: z.enum(["email", "phone"]),
  contact_first_name: z.string().min(1, "First name is required"),
  contact_last_name: z.string().min(1, "Last name is required"),
  contact_email: z.string().min(1, "Email is required for portal access").regex(EMAIL_SHAPE, INVALID_EMAIL_KEY),
  contact_phone: z.string().min(1, "Phone is required"),
  contact_job_title: z.string(),
  address_street: z.string(),
  address_city: z.string(),
  address_state: z.string(),
  address_postal_code: z.string(),
  address_country: z.string(),
  tags: z.string(),
  notes: z.string(),
});

export type ClientFormValues = z.infer<typeof clientFormSchema>;

export const emptyClientForm = (): ClientFormValues => ({
  name: "",
  legal_name: "",
  industry: "",
  website: "",
  status_id: "",
  tier_id: "",
  communication_preference: "email",
  contact_first_name: "",
  contact_last_name: "",
  contact_email: "",
  contact_phone: "",
  contact_job_title: "",
  address_street: "",
  address_city: "",
  address_state: "",
  address_postal_code: "",
  address_country: "",
  tags: "",
  notes: "",
});

const given = (text: string) => text.trim() !== "";

// A field sent only when it holds something.
function optional<K extends string>(key: K, text: string): Partial<Record<K, string>> {
  return given(text) ? ({ [key]: text.trim() } as Record<K, string>) : {};
}

/** The website as sent: trimmed, with "https://" before an address that names no web scheme. */
export function websiteToSend(text: string): string | undefined {
  const site = text.trim();
  if (site === "") return undefined;
  return /^https?:\/\//i.test(site) ? site : `https://${site}`;
}

/** The tags as sent: the comma-separated names, trimmed, empty ones dropped. */
export function tagsToSend(text: string): string[] {
  return text
    .split(",")
    .map((tag) => tag.trim())
    .filter((tag) => tag !== "");
}

export function clientBody(values: ClientFormValues): Record<string, unknown> {
  const website = websiteToSend(values.website);
  const tags = tagsToSend(values.tags);
  const hasAddress = given(values.address_street) || given(values.address_city) || given(values.address_country);
  return {
    name: values.name,
    ...optional("legal_name", values.legal_name),
    ...optional("industry", values.industry),
    ...optional("description", values.notes),
    ...(website ? { website } : {}),
    ...(tags.length > 0 ? { tags } : {}),
    preferred_communication_method: values.communication_preference,
    ...optional("status_id", values.status_id),
    ...optional("tier_id", values.tier_id),
    ...(hasAddress
      ? {
          billing_address: {
            street: values.address_street.trim(),
            city: values.address_city.trim(),
            state: values.address_state.trim(),
            postal_code: values.address_postal_code.trim(),
            country: values.address_country.trim(),
          },
        }
      : {}),
  };
}

export function contactBody(values: ClientFormValues, clientId: string): Record<string, unknown> {
  return {
    client_id: clientId,
    first_name: values.contact_first_name.trim(),
    last_name: values.contact_last_name.trim(),
    ...optional("email", values.contact_email),
    ...optional("phone", values.contact_phone),
    ...optional("title", values.contact_job_title),
    contact_type: "primary",
    is_primary: true,
  };
}

export function inviteBody(values: ClientFormValues, clientId: string): Record<string, unknown> {
  const email = values.contact_email.trim();
  const name = [values.contact_first_name.trim(), values.contact_last_name.trim()].filter(given).join(" ");
  return {
    email,
    name: name || email,
    client_id: clientId,
    ...optional("phone", values.contact_phone),
    ...optional("title", values.contact_job_title),
  };
}

// The new client's id: the reply's `id`, else its `_id`.
function createdId(reply: unknown): string {
  if (!reply || typeof reply !== "object") return "";
  const record = reply as { id?: unknown; _id?: unknown };
  return idText(record.id) || idText(record._id);
}

export type ClientCreateStep = "client" | "contact" | "invite";

const hasContact = (values: ClientFormValues) => given(values.contact_first_name) && given(values.contact_last_name);

/** Whether a submission of these values invites the contact to the portal. */
export const invitesPortal = (values: ClientFormValues) => hasContact(values) && given(values.contact_email);

/** The requests of one submission; a step whose condition fails is passed over. */
export function clientCreatePlan(values: ClientFormValues): RequestPlan {
  const clientId = (ids: PlanIds) => ids.client ?? "";
  return [
    { name: "client", request: () => ({ method: "POST", path: "/clients", body: clientBody(values) }), produces: { id: "client", from: createdId } },
    { name: "contact", when: () => hasContact(values), request: (ids) => ({ method: "POST", path: "/client-contacts", body: contactBody(values, clientId(ids)) }) },
    { name: "invite", when: () => invitesPortal(values), request: (ids) => ({ method: "POST", path: "/portal-access/invite", body: inviteBody(values, clientId(ids)) }) },
  ];
}
