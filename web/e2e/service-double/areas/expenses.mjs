// Expenses: vendor bills, operating expenses (the employees' reimbursement
// claims) and company assets. The plain company holds the few rows billing
// bills; `expensesDemo` (the `withExpenses` variant) adds rows of every
// status in euros and dollars, spread over the year's quarters: a bill
// part-paid and recurring, an overdue one, an expense written by an AI
// employee's subscription, an asset bought for 1,000.00 and now worth
// 600.00, one retired and one without a purchase date.
//
// Creating and deleting needs an edit right on the kind's item
// (`expenses.vendor_bills`, `expenses.operating`, `expenses.assets`; the
// owner holds every right), else 403 `{ message }`; a bill or expense of
// no positive amount is refused (400). Changes are pushed as `invalidate
// {domain: "expenses"}`; reading, filters and paging are the plain
// collection routes'.
import { isoDateAfter, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { mayEdit } from "./billing.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const KINDS = [
  { collection: "vendor-bills", right: "expenses.vendor_bills", prefix: "vb", amount: "amount" },
  { collection: "operating-expenses", right: "expenses.operating", prefix: "oe", amount: "amount" },
  { collection: "company-assets", right: "expenses.assets", prefix: "as", amount: null },
];

/**
 * A day of this year in the given quarter (1-4), on the 10th of its middle month.
 * @param {Date} now @param {number} quarter
 */
function inQuarter(now, quarter) {
  return `${now.getUTCFullYear()}-${String(quarter * 3 - 1).padStart(2, "0")}-10`;
}

/** @param {Date} now @param {Record<string, Row[]>} collections */
export function expensesDemo(now, collections) {
  const q = (/** @type {number} */ n) => inQuarter(now, n);
  const stamp = `${isoDateAfter(now, -20)}T09:00:00.000Z`;
  return {
    "vendor-bills": [
      ...(collections["vendor-bills"] ?? []),
      { _id: "vb-exp-cloud", bill_number: "CN-1001", vendor_name: "Cloudnest", category: "Infrastructure", due_date: q(1), amount: 500, vat_rate: 20, vat_amount: 100, paid_amount: 300, currency: "EUR", status: "approved", is_recurring: true, recurring_frequency: "monthly", recurring_status: "active", is_billable_to_client: false, created_at: stamp },
      { _id: "vb-exp-legal", bill_number: "LX-77", vendor_name: "Lexington Counsel", category: "Professional Services", due_date: q(2), amount: 1200, vat_rate: 0, vat_amount: 0, currency: "USD", status: "overdue", is_billable_to_client: false, created_at: stamp },
      { _id: "vb-exp-desk", bill_number: "OF-310", vendor_name: "Officeworks", category: "Office Supplies", due_date: q(3), amount: 80, vat_rate: 20, vat_amount: 16, currency: "EUR", status: "paid", paid_amount: 96, is_billable_to_client: false, created_at: stamp },
    ],
    "operating-expenses": [
      ...(collections["operating-expenses"] ?? []),
      { _id: "oe-exp-flight", description: "Flight to the Lisbon workshop", category: "Travel", amount: 240, currency: "EUR", expense_date: q(1), reimbursement_status: "reimbursed", employee_id: "emp-manager", is_billable_to_client: false, created_at: stamp, updated_at: stamp },
      { _id: "oe-exp-course", description: "Accessibility course", category: "HR", amount: 90, currency: "USD", expense_date: q(2), reimbursement_status: "rejected", employee_id: "emp-member", is_billable_to_client: false, created_at: stamp, updated_at: stamp },
      { _id: "oe-exp-ai", description: "Assistant seat, monthly", category: "AI employees (software)", amount: 30, currency: "USD", expense_date: q(3), reimbursement_status: "approved", employee_id: "emp-manager", is_system_generated: true, metadata: { source: "ai_employee" }, is_billable_to_client: false, created_at: stamp, updated_at: stamp },
    ],
    "company-assets": [
      ...(collections["company-assets"] ?? []),
      { _id: "as-exp-laptop", description: "Design laptop", asset_type: "Hardware", status: "active", serial_number: "SN-4471", manufacturer: "Apple", model: "M3 Max", purchase_date: q(1), purchase_price: 1000, current_value: 600, depreciation_rate: 20, currency: "EUR", assigned_to_employee: "emp-member", is_billable_to_client: false, created_at: stamp },
      { _id: "as-exp-van", description: "Delivery van", asset_type: "Vehicle", status: "maintenance", purchase_date: q(2), purchase_price: 18000, current_value: 15000, depreciation_rate: 15, currency: "USD", is_billable_to_client: false, created_at: stamp },
      { _id: "as-exp-chair", description: "Old studio chairs", asset_type: "Furniture", status: "retired", purchase_price: 400, current_value: 100, currency: "EUR", is_billable_to_client: false, created_at: stamp },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const expensesArea = {
  routes(router, ctx) {
    const stamp = () => new Date(ctx.clock.now()).toISOString();
    for (const kind of KINDS) {
      router.post(`/${kind.collection}`, (req, res) => {
        if (!mayEdit(ctx.me(req), kind.right)) return refuse(res, 403, "You may not add these records");
        const body = /** @type {Row} */ (req.body ?? {});
        if (kind.amount && !(Number(body[kind.amount]) > 0)) return refuse(res, 400, "amount must be above 0");
        /** @type {Row} */
        const row = { billing_status: "unbilled", ...body, _id: newId(kind.prefix), created_at: stamp(), updated_at: stamp() };
        if (kind.collection === "vendor-bills" && !row.bill_number) row.bill_number = `VB-${String(ctx.rows(kind.collection).length + 1001)}`;
        if (kind.collection === "company-assets" && row.current_value === undefined) row.current_value = row.purchase_price;
        ctx.rows(kind.collection).push(row);
        ctx.toCompany("invalidate", { domain: "expenses" });
        return ok(res, row, 201);
      });
      router.delete(`/${kind.collection}/:id`, (req, res) => {
        if (!mayEdit(ctx.me(req), kind.right)) return refuse(res, 403, "You may not delete these records");
        const list = ctx.rows(kind.collection);
        const at = list.findIndex((r) => rowId(r) === req.params.id);
        if (at < 0) return refuse(res, 404, "Not found");
        list.splice(at, 1);
        ctx.toCompany("invalidate", { domain: "expenses" });
        return res.status(204).end();
      });
    }
  },
};
