// Clients and their support: six clients (one on the Gold tier with its
// contacts, one of them on the client portal, and a freeze period over the
// holidays; one onboarding without a tier or contacts; one archived; one
// whose status is gone; one with a website typed without its scheme and one
// whose website is a `javascript:` address no page may open), their statuses and
// tiers, and no incidents yet. Creating, changing and deleting a client
// needs the edit right on managing clients (owners and executives always
// have it); a client is deleted only once archived. Inviting a contact to the portal
// creates its portal sign-in, or updates the permissions of the one with the
// same e-mail. The client portal answers at the company's sub-domain and has
// three custom domains: one waiting for its DNS records, one active and one
// whose certificate failed; a domain added here is pending until it is
// checked once, then active.
import { idText, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** Owners and executives, or edit on managing clients in some scope. @param {Row | undefined} who */
export function mayEditClients(who) {
  if (!who) return false;
  if (Number(who.access_level ?? 5) <= 2) return true;
  const granted = who.effective_permissions ?? who.custom_permissions ?? {};
  return ["own_team", "other_team", "own_dept", "other_dept"].some((scope) => granted[`clients.manage.${scope}`] === "edit");
}

const CNAME_TARGET = "edge.portal.corvane.example";

/** @param {string} domain */
const recordsOf = (domain) => [
  { type: "CNAME", purpose: "cname", name: domain, value: CNAME_TARGET },
  { type: "TXT", purpose: "ownership", name: `_corvane-verify.${domain}`, value: `corvane-verify=${domain.length}a7f3` },
];

/** @type {import("../area.mjs").Area} */
export const clientsArea = {
  demo(now) {
    const year = now.getUTCFullYear();
    const month = `${year}-${String(now.getUTCMonth() + 1).padStart(2, "0")}`;
    const portalPermissions = { projects: "edit", incidents: "edit", changes: "view", invoices: "view", contacts: "none", service_plan: "view", company_profile: "edit", can_approve_projects: true, can_approve_changes: false };
    return {
      clients: [
        {
          _id: "client-harbor", name: "Harbor Foods", legal_name: "Harbor Foods Ltd", industry: "Retail", tier: "Gold",
          website: "https://harborfoods.example", contract_currency: "EUR", status_id: "cs-active", tier_id: "tier-gold",
          account_manager_id: "emp-manager", primary_support_contact_id: "contact-maria", change_authority_contact_id: null,
          description: "Grocery chain with twelve shops along the coast.", tags: ["retail", "e-commerce"],
          preferred_communication_method: "email", tax_id: "BG204567891",
          billing_address: { street: "12 Primorski Blvd", city: "Varna", state: "", postal_code: "9000", country: "Bulgaria" },
          billing_overrides: { currency: "EUR", default_hourly_rate: 85 },
          change_freeze_windows: [{ name: "Holiday season", start_date: `${year}-12-20`, end_date: `${year}-12-31`, reason: "Peak sales" }],
          created_at: "2025-03-04T09:00:00.000Z", updated_at: "2026-02-10T15:30:00.000Z",
        },
        { _id: "client-northwind", name: "Northwind Bakery", industry: "Food production", status_id: "cs-onboarding", tier_id: null, contract_currency: "EUR", created_at: "2026-01-12T10:00:00.000Z", updated_at: "2026-01-12T10:00:00.000Z" },
        { _id: "client-oldmill", name: "Old Mill Crafts", industry: "Crafts", status_id: "cs-archived", tier_id: "tier-silver", is_archived: true, contract_currency: "EUR", created_at: "2024-05-02T10:00:00.000Z", updated_at: "2025-11-30T10:00:00.000Z" },
        { _id: "client-lumen", name: "Lumen Dental", industry: "Healthcare", website: "https://lumendental.example", status_id: "cs-retired", tier_id: "tier-platinum", account_manager_id: "emp-owner", tags: ["clinic"], created_at: "2025-09-01T10:00:00.000Z", updated_at: "2026-01-20T10:00:00.000Z" },
        { _id: "client-quill", name: "Quill & Co", industry: "Publishing", website: "quill.example", status_id: "cs-onboarding", tier_id: "tier-silver", account_manager_id: "emp-manager", billing_overrides: { currency: "USD" }, created_at: "2026-01-05T10:00:00.000Z", updated_at: "2026-02-01T10:00:00.000Z" },
        { _id: "client-pine", name: "Pine Street Legal", industry: "Legal services", website: "javascript:alert(document.domain)", status_id: "cs-prospect", tier_id: null, created_at: "2026-02-03T10:00:00.000Z", updated_at: "2026-02-03T10:00:00.000Z" },
      ],
      "client-statuses": [
        { _id: "cs-active", name: "Active", color: "#6B9A6E", order: 0, is_system: true, system_type: "active" },
        { _id: "cs-onboarding", name: "Onboarding", color: "#6F8FB0", order: 1 },
        { _id: "cs-archived", name: "Archived", color: "#8A8A82", order: 2, is_system: true, system_type: "archived" },
      ],
      "client-tiers": [
        {
          _id: "tier-gold", name: "Gold", color: "#C9A765", order: 1, contract_currency: "EUR", change_lead_time_days: 5, requires_change_approval: true,
          billing_configuration: { incidents_included_monthly: 3 },
          sla_configuration: { support_start: "08:00", support_end: "18:00", priorities: { p1: { response_minutes: 30, resolution_hours: 4 }, p2: { response_minutes: 120, resolution_hours: 24 } } },
        },
        { _id: "tier-silver", name: "Silver", order: 2 },
        {
          _id: "tier-platinum", name: "Platinum", color: "#8B6FAE", order: 0, contract_currency: "GBP",
          billing_configuration: { incidents_included_monthly: 1 },
          sla_configuration: { support_24x7: true, priorities: { p1: { response_minutes: 15, resolution_hours: 2 } } },
        },
      ],
      "client-contacts": [
        { _id: "contact-maria", client_id: "client-harbor", first_name: "Maria", last_name: "Georgieva", email: "maria@harborfoods.example", phone: "+359 52 600 100", title: "Head of E-commerce", is_primary: true, permissions: portalPermissions },
        { _id: "contact-dimo", client_id: "client-harbor", name: "Dimo Kostov", email: "dimo@harborfoods.example", position: "Store operations", is_primary: false },
      ],
      "portal-access": [
        { _id: "portal-maria", client_id: "client-harbor", email: "maria@harborfoods.example", name: "Maria Georgieva", permissions: portalPermissions },
      ],
      // Only the two newest clients have support records: one over its
      // monthly allowance this month, one with open changes.
      incidents: [
        { _id: "inc-lumen-1", incident_number: "INC-901", title: "Booking page down", client_id: "client-lumen", status: "open", priority: "p1", created_at: `${month}-01T08:00:00.000Z` },
        { _id: "inc-lumen-2", incident_number: "INC-902", title: "Slow reports", client_id: "client-lumen", status: "resolved", priority: "p3", created_at: `${month}-02T08:00:00.000Z` },
        { _id: "inc-lumen-3", incident_number: "INC-903", title: "Old invoice print", client_id: "client-lumen", status: "closed", priority: "p4", created_at: "2025-10-15T08:00:00.000Z" },
      ],
      "change-requests": [
        { _id: "cr-quill-1", change_number: "CR-901", title: "New imprint page", client_id: "client-quill", status: "submitted", created_at: `${month}-01T09:00:00.000Z` },
        { _id: "cr-quill-2", change_number: "CR-902", title: "Catalogue export", client_id: "client-quill", status: "implemented", created_at: "2025-12-01T09:00:00.000Z" },
      ],
      portalDomains: [
        { _id: "clients.larkspur.example", domain: "clients.larkspur.example", status: "pending" },
        { _id: "portal.larkspur.example", domain: "portal.larkspur.example", status: "active" },
        { _id: "help.larkspur.example", domain: "help.larkspur.example", status: "error", error: "The certificate could not be issued: the CNAME points elsewhere" },
      ],
    };
  },

  routes(router, ctx) {
    const clients = () => ctx.rows("clients");
    const stamp = () => new Date(ctx.clock.now()).toISOString();
    /** @param {import("express").Request} req */
    const mayManage = (req) => mayEditClients(ctx.me(req));
    /** @param {Row} client */
    const archived = (client) => {
      if (client.is_archived === true) return true;
      const status = ctx.rows("client-statuses").find((s) => rowId(s) === idText(client.status_id));
      return status?.system_type === "archived" || String(status?.name ?? "").toLowerCase() === "archived";
    };

    router.post("/clients", (req, res) => {
      if (!mayManage(req)) return refuse(res, 403, "You may not create clients", "FORBIDDEN");
      const body = req.body ?? {};
      if (!(typeof body.name === "string" && body.name.trim() !== "")) return refuse(res, 400, "name is required");
      const row = { ...body, name: body.name.trim(), _id: newId("client"), created_at: stamp(), updated_at: stamp() };
      clients().push(row);
      ctx.toCompany("invalidate", { domain: "clients" });
      return ok(res, row, 201);
    });
    router.patch("/clients/:id", (req, res) => {
      if (!mayManage(req)) return refuse(res, 403, "You may not change clients", "FORBIDDEN");
      const client = clients().find((c) => rowId(c) === req.params.id);
      if (!client) return refuse(res, 404, "Not found");
      const body = req.body ?? {};
      if ("status_id" in body && !ctx.rows("client-statuses").some((s) => rowId(s) === idText(body.status_id))) {
        return refuse(res, 400, "Unknown client status");
      }
      Object.assign(client, body, { updated_at: stamp() });
      if ("status_id" in body) client.is_archived = archived({ status_id: body.status_id });
      ctx.toCompany("invalidate", { domain: "clients" });
      return ok(res, client);
    });
    router.delete("/clients/:id", (req, res) => {
      if (!mayManage(req)) return refuse(res, 403, "You may not delete clients", "FORBIDDEN");
      const list = clients();
      const at = list.findIndex((c) => rowId(c) === req.params.id);
      if (at < 0) return refuse(res, 404, "Not found");
      if (!archived(/** @type {Row} */ (list[at]))) return refuse(res, 409, "Archive the client before deleting it", "CLIENT_NOT_ARCHIVED");
      list.splice(at, 1);
      ctx.toCompany("invalidate", { domain: "clients" });
      return res.status(204).end();
    });
    router.post("/client-contacts", (req, res) => {
      if (!mayManage(req)) return refuse(res, 403, "You may not add client contacts", "FORBIDDEN");
      const body = req.body ?? {};
      if (!clients().some((c) => rowId(c) === idText(body.client_id))) return refuse(res, 400, "Unknown client");
      const row = { ...body, _id: newId("contact"), created_at: stamp(), updated_at: stamp() };
      ctx.rows("client-contacts").push(row);
      return ok(res, row, 201);
    });

    router.post("/portal-access/invite", (req, res) => {
      if (!mayManage(req)) return refuse(res, 403, "You may not invite portal users", "FORBIDDEN");
      const { email, name, client_id, phone, title, permissions } = req.body ?? {};
      const address = typeof email === "string" ? email.trim().toLowerCase() : "";
      if (!/^[^@\s]+@[^@\s]+$/.test(address)) return refuse(res, 400, "A valid email is required");
      if (!ctx.rows("clients").some((c) => c._id === client_id)) return refuse(res, 400, "Unknown client");
      const users = ctx.rows("portal-access");
      const found = users.find((u) => String(u.email).toLowerCase() === address);
      if (found) {
        Object.assign(found, { permissions: permissions ?? found.permissions });
        return ok(res, found);
      }
      const user = { _id: newId("portal"), client_id, email: address, name, phone, title, permissions };
      users.push(user);
      return ok(res, user, 201);
    });

    const domains = () => ctx.rows("portalDomains");
    /** @param {import("express").Request} req */
    const mayChange = (req) => Number(ctx.me(req)?.access_level ?? 5) <= 2;
    /** @param {unknown} value */
    const domainText = (value) => (typeof value === "string" ? value.trim().toLowerCase() : "");

    router.get("/portal-domains", (_req, res) =>
      ok(res, {
        portal_host: "larkspur.portal.corvane.example",
        subdomain_host: "larkspur.portal.corvane.example",
        provisioning_configured: true,
        cname_target: CNAME_TARGET,
        domains: domains().map(({ domain, status, error }) => ({ domain, status, ...(error ? { error } : {}) })),
      }),
    );
    router.post("/portal-domains", (req, res) => {
      if (!mayChange(req)) return refuse(res, 403, "Only workspace owners and admins can manage custom domains");
      const domain = domainText(req.body?.domain);
      if (!/^[a-z0-9-]+(\.[a-z0-9-]+)+$/.test(domain)) return refuse(res, 400, "Enter a domain such as portal.example.com");
      if (domains().some((d) => d.domain === domain)) return refuse(res, 409, "This domain is already attached");
      domains().push({ _id: domain, domain, status: "pending" });
      return ok(res, { domain, status: "pending", verification_records: recordsOf(domain) });
    });
    router.post("/portal-domains/verify", (req, res) => {
      if (!mayChange(req)) return refuse(res, 403, "Only workspace owners and admins can manage custom domains");
      const found = domains().find((d) => d.domain === domainText(req.body?.domain));
      if (!found) return refuse(res, 404, "No such domain");
      const status = found.status;
      found.status = "active";
      delete found.error;
      return ok(res, { domain: found.domain, status, verification_records: recordsOf(found.domain) });
    });
    router.delete("/portal-domains", (req, res) => {
      if (!mayChange(req)) return refuse(res, 403, "Only workspace owners and admins can manage custom domains");
      const list = domains();
      const at = list.findIndex((d) => d.domain === domainText(req.query.domain));
      if (at < 0) return refuse(res, 404, "No such domain");
      list.splice(at, 1);
      return ok(res, {});
    });
  },
};
