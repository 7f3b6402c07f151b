// The statuses and tiers clients are kept in, read in their `order` (a
// missing order counts as 0; equal orders keep the order they were made in),
// a page at a time as every list is.
import { filtered, ok, page } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Row[]} rows */
const inOrder = (rows) => [...rows].sort((a, b) => (Number(a.order) || 0) - (Number(b.order) || 0));

/** @type {import("../area.mjs").Area} */
export const clientSettingsArea = {
  routes(router, ctx) {
    for (const name of ["client-statuses", "client-tiers"]) {
      router.get(`/${name}`, (req, res) => {
        const query = /** @type {Record<string, unknown>} */ (req.query);
        return ok(res, page(inOrder(filtered(ctx.rows(name), query)), query));
      });
    }
  },
};
