// The rows a client's own page shows beyond the plain demo company, added
// only by the checks that open it (see ../demo-variants.mjs), so the other
// pages' checks count the projects and invoices they know. Harbor Foods gets
// a production project billed in dollars and four invoices of its projects:
// one partly paid and one overdue in dollars, one paid in euros whose lines
// bill two projects, and one sent in euros that names two projects and has
// no lines (counted as invoiced, in no project's row).
import { isoDateAfter } from "../records.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const HARBOR = { client_id: "client-harbor", client_name: "Harbor Foods" };
const US_SHOP = "proj-harbor-us";

/** @param {Date} now @param {import("../area.mjs").DemoState["collections"]} collections */
export function clientPageDemo(now, collections) {
  const day = (/** @type {number} */ offset) => isoDateAfter(now, offset);
  const stamp = (/** @type {number} */ offset) => `${day(offset)}T09:30:00.000Z`;
  return {
    projects: [
      ...(collections.projects ?? []),
      {
        _id: US_SHOP,
        name: "US export shop",
        code: "HUS",
        ...HARBOR,
        project_type: "client",
        status_id: "ps-doing",
        priority: "high",
        manager_id: "emp-manager",
        start_date: day(-40),
        end_date: day(80),
        description: "A dollar storefront for the chain's export range.",
        budget_structure: { overall: { estimated_cost: 8000, actual_cost: 2600, currency: "USD" } },
        created_at: stamp(-40),
      },
    ],
    "client-invoices": [
      ...(collections["client-invoices"] ?? []),
      { _id: "inv-cp-2301", invoice_number: "INV-2301", ...HARBOR, status: "partially_paid", currency: "USD", project_ids: [US_SHOP], subtotal: 2000, tax_amount: 400, total_amount: 2400, amount_paid: 1200, amount_due: 1200, issue_date: day(-20), due_date: day(10), created_at: stamp(-20) },
      { _id: "inv-cp-2303", invoice_number: "INV-2303", ...HARBOR, status: "overdue", currency: "USD", project_id: US_SHOP, project_ids: [US_SHOP], subtotal: 1500, tax_amount: 300, total_amount: 1800, amount_paid: 0, amount_due: 1800, issue_date: day(-50), due_date: day(-20), created_at: stamp(-50) },
      {
        _id: "inv-cp-2302",
        invoice_number: "INV-2302",
        ...HARBOR,
        status: "paid",
        currency: "EUR",
        project_ids: [],
        line_items: [
          { description: "Loyalty app support", project_id: "proj-loyalty", amount: 2000, tax_amount: 400, total_amount: 2400 },
          { description: "Menu artwork", project_id: "proj-menu", amount: 1000, tax_amount: 200, total_amount: 1200 },
        ],
        subtotal: 3000,
        tax_amount: 600,
        total_amount: 3600,
        amount_paid: 3600,
        issue_date: day(-14),
        paid_date: stamp(-6),
        created_at: stamp(-14),
      },
      { _id: "inv-cp-2304", invoice_number: "INV-2304", ...HARBOR, status: "sent", currency: "EUR", project_ids: ["proj-loyalty", "proj-menu"], subtotal: 500, tax_amount: 100, total_amount: 600, amount_paid: 0, amount_due: 600, issue_date: day(-3), due_date: day(27), created_at: stamp(-3) },
    ],
  };
}
