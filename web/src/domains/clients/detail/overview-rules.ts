// The client overview's rules: each card editor's draft as it opens and the
// partial update it sends, the client's time zone, the account manager's
// details, initials, and the recent activity over the client's records. Pure.
import { entityId, idText } from "../../../api/records/identity";
import { COMMON_TIMEZONES } from "../../company/settings/company-settings-fields";
import { leadingInitials } from "../../../ui/selects/initials";
import { parseTags, type ClientAddress, type ClientView, type ContactView } from "./client-view";

type Loose = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const obj = (value: unknown): Loose => (value && typeof value === "object" && !Array.isArray(value) ? (value as Loose) : {});

export const OVERVIEW_EDITORS = ["manager", "communication", "address", "notes", "tags", "glance", "about"] as const;
export type OverviewEditor = (typeof OVERVIEW_EDITORS)[number];

export type OverviewDrafts = {
  manager: string;
  communication: { pref: string; timeZone: string };
  address: ClientAddress;
  notes: string;
  tags: string;
  glance: { industry: string; website: string };
  about: string;
};

export const COMMUNICATION_CHANNELS = ["email", "phone", "slack", "portal"] as const;

// The client's time zone wherever the record keeps it.
export function clientTimeZone(client: Loose): string {
  return text(client.timezone) || text(client.time_zone) || text(obj(client.custom_fields).time_zone);
}

export function draftOf<E extends OverviewEditor>(editor: E, client: ClientView): OverviewDrafts[E] {
  const drafts: OverviewDrafts = {
    manager: client.account_manager_id,
    communication: { pref: client.communication_preference, timeZone: clientTimeZone(client) },
    address: { ...client.address },
    notes: client.notes,
    tags: client.tags.join(", "),
    glance: { industry: client.industry, website: client.website },
    about: client.notes,
  };
  return drafts[editor];
}

const orNull = (value: string) => (value.trim() === "" ? null : value.trim());

// Only the card's own fields: several editors may be open at once.
export function bodyOf<E extends OverviewEditor>(editor: E, draft: OverviewDrafts[E]): Record<string, unknown> {
  const d = draft as OverviewDrafts[OverviewEditor];
  switch (editor) {
    case "manager":
      return { account_manager_id: orNull(d as string) };
    case "communication": {
      const { pref, timeZone } = d as OverviewDrafts["communication"];
      return { preferred_communication_method: pref, timezone: orNull(timeZone) };
    }
    case "address": {
      const a = d as ClientAddress;
      return { billing_address: { street: a.street, city: a.city, state: a.state, postal_code: a.postal_code, country: a.country } };
    }
    case "tags":
      return { tags: parseTags(d as string) };
    case "glance": {
      const { industry, website } = d as OverviewDrafts["glance"];
      return { industry: orNull(industry), website: orNull(website) };
    }
    default:
      return { description: d as string };
  }
}

// A stored value the fixed list lacks comes first, so it stays selectable.
export function withStored(options: readonly string[], stored: string): string[] {
  return stored !== "" && !options.includes(stored) ? [stored, ...options] : [...options];
}

export const timeZoneOptions = (stored: string) => withStored(COMMON_TIMEZONES, stored);

export function initialsOf(name: string): string {
  return leadingInitials(name) || "?";
}

type Named = { id?: unknown; _id?: unknown; name?: unknown };

export type ManagerDetails = { email: string; jobTitle: string; department: string; team: string; role: string };

const nameIn = (list: readonly Named[], id: unknown) => {
  const wanted = idText(id);
  return wanted === "" ? "" : text(list.find((item) => entityId(item) === wanted)?.name);
};

export function managerDetailsOf(
  managerId: string,
  employees: readonly Loose[],
  lists: { departments: readonly Named[]; teams: readonly Named[]; roles: readonly Named[] },
): ManagerDetails | null {
  if (managerId === "") return null;
  const person = employees.find((e) => idText(e.id ?? e._id) === managerId);
  if (!person) return null;
  return {
    email: text(person.email),
    jobTitle: text(person.job_title) || text(person.position),
    department: nameIn(lists.departments, person.department_id),
    team: nameIn(lists.teams, person.team_id),
    role: nameIn(lists.roles, person.role_id),
  };
}

export type ActivityKind = "invoicePaid" | "invoiceIssued" | "projectCreated" | "contactAdded" | "clientCreated";
export type ActivityEvent = { kind: ActivityKind; at: Date; actor: string; subject: string };

const dateOf = (value: unknown): Date | null => {
  const raw = text(value);
  if (raw === "") return null;
  const at = new Date(raw);
  return Number.isNaN(at.getTime()) ? null : at;
};

export const RECENT_ACTIVITY_LIMIT = 5;

// The newest five things that happened to the client; a record without the
// date an event needs gives none.
export function recentActivity(input: {
  client: ClientView;
  invoices: readonly Loose[];
  projects: readonly Loose[];
  contacts: readonly ContactView[];
  accountManagerName: string;
}): ActivityEvent[] {
  const { client } = input;
  const staff = input.accountManagerName || client.name;
  const events: ActivityEvent[] = [];
  const push = (kind: ActivityKind, at: Date | null, actor: string, subject: string) => {
    if (at) events.push({ kind, at, actor, subject });
  };
  for (const invoice of input.invoices) {
    const actor = text(invoice.client_name) || client.name;
    const paid = dateOf(invoice.paid_date);
    if (paid) push("invoicePaid", paid, actor, text(invoice.invoice_number));
    else push("invoiceIssued", dateOf(invoice.created_at), actor, text(invoice.invoice_number));
  }
  for (const project of input.projects) push("projectCreated", dateOf(project.created_at), staff, text(project.name));
  for (const contact of input.contacts) push("contactAdded", dateOf(contact.created_at), staff, contact.name);
  push("clientCreated", dateOf(client.created_at), staff, client.name);
  return events.sort((a, b) => b.at.getTime() - a.at.getTime()).slice(0, RECENT_ACTIVITY_LIMIT);
}
