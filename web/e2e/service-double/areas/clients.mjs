// Clients and their support: one client, and no incidents yet. The client
// portal answers at the company's sub-domain and has one custom domain
// waiting for its DNS records; a domain added here is pending until it is
// checked once, then active.
import { ok, refuse } from "../replies.mjs";

const CNAME_TARGET = "edge.portal.corvane.example";

/** @param {string} domain */
const recordsOf = (domain) => [
  { type: "CNAME", purpose: "cname", name: domain, value: CNAME_TARGET },
  { type: "TXT", purpose: "ownership", name: `_corvane-verify.${domain}`, value: `corvane-verify=${domain.length}a7f3` },
];

/** @type {import("../area.mjs").Area} */
export const clientsArea = {
  demo() {
    return {
      clients: [{ _id: "client-harbor", name: "Harbor Foods", industry: "Retail", contract_currency: "EUR" }],
      incidents: [],
      portalDomains: [{ _id: "clients.larkspur.example", domain: "clients.larkspur.example", status: "pending" }],
    };
  },

  routes(router, ctx) {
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
        domains: domains().map(({ domain, status }) => ({ domain, status })),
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
