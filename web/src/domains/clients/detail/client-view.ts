// The client detail view's reading of the service's records: the client as
// shown (every field of the record, the list record merged with the full
// one, with its status, tier, notes, address and channel read once), its
// contacts, their portal access and permissions, and each project's money.
// Pure.
import { entityId, idText } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";

type Loose = Record<string, unknown>;

// A change of the client: the PATCH of the changed fields with its two toasts.
export type ClientPatch = (fields: Record<string, unknown>, okKey: string, failKey: string) => Promise<boolean>;

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const obj = (value: unknown): Loose => (value && typeof value === "object" && !Array.isArray(value) ? (value as Loose) : {});
const num = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);

export type NamedConfig = { id?: string; _id?: string; name?: string; color?: string };

// `is_recurring` is kept as the service sent it: the list is saved whole, so
// a period read without its flag would come back non-recurring.
export type FreezeWindow = { id?: string; name: string; start_date: string; end_date: string; reason: string; is_recurring?: boolean };

export type ClientAddress = { street: string; city: string; state: string; postal_code: string; country: string };

export type ClientView = {
  // The record's other fields, as the service sent them.
  [field: string]: unknown;
  id: string;
  name: string;
  legal_name: string;
  industry: string;
  website: string;
  created_at: string;
  updated_at: string;
  tax_id: string;
  status: string;
  status_id: string;
  tier: string;
  tier_id: string;
  account_manager_id: string;
  primary_support_contact_id: string;
  change_authority_contact_id: string;
  change_freeze_windows: FreezeWindow[];
  notes: string;
  tags: string[];
  communication_preference: string;
  address: ClientAddress;
  // The other overrides (the tax rate among them) as the service sent them.
  billing_overrides: { [field: string]: unknown; currency: string; default_hourly_rate: number | undefined };
};

const nameById = (list: readonly NamedConfig[], id: string) => list.find((c) => entityId(c) === id && id !== "")?.name ?? "";

export function freezeWindowsOf(value: unknown): FreezeWindow[] {
  if (!Array.isArray(value)) return [];
  return value.map((raw) => {
    const w = obj(raw);
    const id = text(w.id) || text(w._id);
    return {
      ...(id ? { id } : {}),
      name: text(w.name),
      start_date: text(w.start_date).slice(0, 10),
      end_date: text(w.end_date).slice(0, 10),
      reason: text(w.reason),
      ...(typeof w.is_recurring === "boolean" ? { is_recurring: w.is_recurring } : {}),
    };
  });
}

function addressOf(value: unknown): ClientAddress {
  const a = obj(value);
  return { street: text(a.street), city: text(a.city), state: text(a.state), postal_code: text(a.postal_code), country: text(a.country) };
}

// The full record's fields win; the status and tier are named from the
// service's lists by id, lower-cased for the status.
export function clientView(listed: unknown, full: unknown, statuses: readonly NamedConfig[], tiers: readonly NamedConfig[]): ClientView {
  const c: Loose = { ...obj(listed), ...obj(full) };
  const statusId = idText(c.status_id);
  const tierId = idText(c.tier_id);
  const billingAddress = c.billing_address && typeof c.billing_address === "object" ? c.billing_address : c.address;
  const overrides = obj(c.billing_overrides);
  return {
    ...c,
    contacts: Array.isArray(c.contacts) ? c.contacts : [],
    id: entityId(c as { _id?: unknown; id?: unknown }),
    name: text(c.name),
    legal_name: text(c.legal_name),
    industry: text(c.industry),
    website: text(c.website),
    created_at: text(c.created_at),
    updated_at: text(c.updated_at),
    tax_id: text(c.tax_id),
    status: (nameById(statuses, statusId) || text(c.status)).toLowerCase(),
    status_id: statusId,
    tier: (nameById(tiers, tierId) || text(c.tier)).toLowerCase(),
    tier_id: tierId,
    account_manager_id: idText(c.account_manager_id),
    primary_support_contact_id: idText(c.primary_support_contact_id),
    change_authority_contact_id: idText(c.change_authority_contact_id),
    change_freeze_windows: freezeWindowsOf(c.change_freeze_windows),
    notes: text(c.description) || text(c.notes),
    tags: Array.isArray(c.tags) ? c.tags.filter((t): t is string => typeof t === "string") : [],
    communication_preference: (text(c.preferred_communication_method) || text(c.communication_preference) || "email").toLowerCase(),
    address: addressOf(billingAddress),
    billing_overrides: { ...overrides, currency: text(overrides.currency), default_hourly_rate: num(overrides.default_hourly_rate) },
  };
}

// A tags text as saved: split at commas, trimmed, empty items dropped.
export function parseTags(value: string): string[] {
  return value
    .split(",")
    .map((t) => t.trim())
    .filter((t) => t !== "");
}

export const websiteLabel = (url: string) => url.replace(/^https?:\/\//i, "");

export const PORTAL_RESOURCES = ["projects", "incidents", "changes", "invoices", "contacts", "service_plan", "company_profile"] as const;
export type PortalResource = (typeof PORTAL_RESOURCES)[number];
export type PortalLevel = "none" | "view" | "edit";
export type PortalPermissions = Record<PortalResource, PortalLevel> & { can_approve_projects: boolean; can_approve_changes: boolean };

export const DEFAULT_PORTAL_PERMISSIONS: PortalPermissions = {
  projects: "edit",
  incidents: "edit",
  changes: "edit",
  invoices: "edit",
  contacts: "edit",
  service_plan: "view",
  company_profile: "edit",
  can_approve_projects: false,
  can_approve_changes: false,
};

const isLevel = (value: unknown): value is PortalLevel => value === "none" || value === "view" || value === "edit";

export function portalPermissionsOf(value: unknown): PortalPermissions {
  const p = obj(value);
  const out: PortalPermissions = { ...DEFAULT_PORTAL_PERMISSIONS };
  for (const r of PORTAL_RESOURCES) if (isLevel(p[r])) out[r] = p[r];
  out.can_approve_projects = p.can_approve_projects === true;
  out.can_approve_changes = p.can_approve_changes === true;
  return out;
}

export type ContactView = {
  id: string;
  client_id: string;
  notes: string;
  created_at: string;
  updated_at: string;
  first_name: string;
  last_name: string;
  name: string;
  email: string;
  phone: string;
  job_title: string;
  is_primary: boolean;
  permissions: PortalPermissions;
};

export function contactView(raw: unknown, clientId = ""): ContactView {
  const c = obj(raw);
  const name = text(c.name).trim();
  const space = name.indexOf(" ");
  const first = text(c.first_name) || (space < 0 ? name : name.slice(0, space));
  const last = text(c.last_name) || (space < 0 ? "" : name.slice(space + 1));
  return {
    id: entityId(c as { _id?: unknown; id?: unknown }),
    client_id: idText(c.client_id) || clientId,
    notes: text(c.notes),
    created_at: text(c.created_at),
    updated_at: text(c.updated_at),
    first_name: first,
    last_name: last,
    name: name || [first, last].filter(Boolean).join(" "),
    email: text(c.email),
    phone: text(c.phone) || text(c.mobile),
    job_title: text(c.title) || text(c.position) || text(c.job_title),
    is_primary: c.is_primary === true,
    permissions: portalPermissionsOf(c.permissions ?? c.portal_permissions),
  };
}

export function primaryContact(contacts: readonly ContactView[]): ContactView | undefined {
  return contacts.find((c) => c.is_primary) ?? contacts[0];
}

export function hasPortalAccess(contact: Pick<ContactView, "email">, portalUsers: readonly unknown[]): boolean {
  const email = contact.email.trim().toLowerCase();
  if (email === "") return false;
  return portalUsers.some((u) => text(obj(u).email).trim().toLowerCase() === email);
}

export type ProjectMoney = { billing: number; costs: number; budget: number; currency: string };

// A project's money, read from the first of its budget parts that holds
// each figure.
export function projectMoney(project: Project): ProjectMoney {
  const raw = project as unknown as Loose;
  const budget = obj(raw.budget_structure && typeof raw.budget_structure === "object" ? raw.budget_structure : raw.budget);
  const profit = obj(budget.profit_analysis);
  const overall = obj(budget.overall);
  const contract = obj(budget.contract_terms);
  const billingConfig = obj(budget.billing_configuration);
  const basic = obj(budget.basic);
  const billing =
    num(profit.total_revenue) ??
    num(overall.estimated_cost) ??
    num(contract.contract_value) ??
    num(billingConfig.fixed_project_rate) ??
    num(basic.amount) ??
    0;
  const costs = num(profit.total_cost) ?? num(overall.actual_cost) ?? 0;
  const planned = num(overall.estimated_cost) ?? num(contract.contract_value) ?? num(basic.amount) ?? billing;
  const currency = text(profit.currency) || text(overall.currency) || text(raw.currency) || "EUR";
  return { billing, costs, budget: planned, currency };
}

// Profit over billing in per cent; nothing billed is no margin.
export const marginPct = (billing: number, costs: number) => (billing === 0 ? 0 : ((billing - costs) / billing) * 100);

// A "yyyy-MM-dd" text of a calendar day.
export function dayText(year: number, monthIndex: number, day: number): string {
  return `${String(year).padStart(4, "0")}-${String(monthIndex + 1).padStart(2, "0")}-${String(day).padStart(2, "0")}`;
}

// The range between two clicked days, in date order whichever came first.
// An unnamed range takes the name given for its position in the list.
export function closeFreezeRange(first: string, second: string, name: string, reason: string, fallbackName: string): FreezeWindow {
  const [start_date, end_date] = first <= second ? [first, second] : [second, first];
  return { name: name.trim() || fallbackName, start_date, end_date, reason: reason.trim() };
}

export const inAnyWindow = (day: string, windows: readonly FreezeWindow[]) =>
  windows.some((w) => w.start_date !== "" && day >= w.start_date && day <= (w.end_date || w.start_date));
