// The statuses and tiers clients are kept in, read in their `order` (a
// missing order counts as 0; equal orders keep the order they were made in),
// a page at a time as every list is. Adding, changing and deleting them
// needs the edit right on managing clients (owners and executives always
// have it); a system status can be neither
// changed nor deleted. Deleting a status or tier leaves its clients
// pointing at it, as the service does. A failed PATCH (to show a reorder
// that lands only in part) is put in with the `request-faults` rows.
import { newId, rowId } from "../records.mjs";
import { filtered, ok, page, refuse } from "../replies.mjs";
import { mayEditClients } from "./clients.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Row[]} rows */
const inOrder = (rows) => [...rows].sort((a, b) => (Number(a.order) || 0) - (Number(b.order) || 0));

const FIELDS = {
  "client-statuses": ["name", "color", "order", "description"],
  "client-tiers": ["name", "color", "order", "description", "sla_configuration", "billing_configuration", "change_lead_time_days", "requires_change_approval", "contract_currency"],
};

/** @param {Record<string, unknown>} body @param {string[]} fields */
const picked = (body, fields) => Object.fromEntries(Object.entries(body).filter(([key]) => fields.includes(key)));

/** @param {Record<string, unknown>} body @param {boolean} creating */
function refusal(body, creating) {
  if ((creating || "name" in body) && !(typeof body.name === "string" && body.name.trim() !== "")) return "name is required";
  if ("order" in body && !Number.isFinite(Number(body.order))) return "order must be a number";
  return "";
}

/** Edit on `key` in some scope. @param {Row | undefined} who @param {string} key */
function mayEditOwn(who, key) {
  const granted = who?.effective_permissions ?? who?.custom_permissions ?? {};
  return ["own_team", "other_team", "own_dept", "other_dept"].some((scope) => granted[`${key}.${scope}`] === "edit");
}

/** @type {import("../area.mjs").Area} */
export const clientSettingsArea = {
  routes(router, ctx) {
    for (const name of /** @type {const} */ (["client-statuses", "client-tiers"])) {
      const what = name === "client-statuses" ? "status" : "tier";
      const whats = name === "client-statuses" ? "statuses" : "tiers";
      /** @param {import("express").Request} req */
      const mayManage = (req) => mayEditClients(ctx.me(req)) || mayEditOwn(ctx.me(req), `clients.${whats}`);
      router.get(`/${name}`, (req, res) => {
        const query = /** @type {Record<string, unknown>} */ (req.query);
        return ok(res, page(inOrder(filtered(ctx.rows(name), query)), query));
      });
      router.post(`/${name}`, (req, res) => {
        if (!mayManage(req)) return refuse(res, 403, `You may not create client ${whats}`, "FORBIDDEN");
        const body = picked(req.body ?? {}, FIELDS[name]);
        const wrong = refusal(body, true);
        if (wrong) return refuse(res, 400, wrong);
        const row = { ...body, name: String(body.name).trim(), _id: newId(what), is_system: false };
        ctx.rows(name).push(row);
        ctx.toCompany("invalidate", { domain: "clients" });
        return ok(res, row, 201);
      });
      router.patch(`/${name}/:id`, (req, res) => {
        if (!mayManage(req)) return refuse(res, 403, `You may not change client ${whats}`, "FORBIDDEN");
        const row = ctx.rows(name).find((r) => rowId(r) === req.params.id);
        if (!row) return refuse(res, 404, "Not found");
        if (row.is_system === true) return refuse(res, 400, `A system ${what} cannot be changed`, "SYSTEM_STATUS");
        const body = picked(req.body ?? {}, FIELDS[name]);
        const wrong = refusal(body, false);
        if (wrong) return refuse(res, 400, wrong);
        Object.assign(row, body, typeof body.name === "string" ? { name: body.name.trim() } : {});
        ctx.toCompany("invalidate", { domain: "clients" });
        return ok(res, row);
      });
      router.delete(`/${name}/:id`, (req, res) => {
        if (!mayManage(req)) return refuse(res, 403, `You may not delete client ${whats}`, "FORBIDDEN");
        const list = ctx.rows(name);
        const at = list.findIndex((r) => rowId(r) === req.params.id);
        if (at < 0) return refuse(res, 404, "Not found");
        if (list[at]?.is_system === true) return refuse(res, 400, `A system ${what} cannot be deleted`, "SYSTEM_STATUS");
        list.splice(at, 1);
        ctx.toCompany("invalidate", { domain: "clients" });
        return ok(res, { deleted: true });
      });
    }
  },
};
