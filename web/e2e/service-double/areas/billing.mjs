// Billing: client invoices of every status, the ledger's transactions, and
// the vendor bills, operating expenses and company assets an invoice bills.
// Harbor Foods (EUR) has a draft that bills a printing bill, an overdue
// invoice, a paid one and a cancelled one; Northwind Logistics (GBP) a sent
// invoice that bills a travel expense, stored with the other screens' field
// set (`total_amount`, `amount_paid`); Birchwood Hotels (BGN) a part-paid
// one ("partially_paid"). Two billable bills, an expense and an asset still
// wait for an invoice. None names a project, so the projects' own figures
// stay as their checks know them.
//
// Invoices are written by holders of an edit right on `billing.invoices`
// (the owner holds every right): a change to a paid or cancelled invoice is
// refused (409), so is a payment above the total (400) and deleting one
// that is no longer a draft (409). An edit that leaves records out of
// `source_items` returns them to `billing_status` "unbilled"; one that adds
// records marks them "billed". Both field sets are kept in step, so every
// screen reads the same figures. Each change is pushed as `invalidate
// {domain: "invoices"}`, a change of a bill, expense or asset as `invalidate
// {domain: "expenses"}`.
import { idText, isoDateAfter, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

// Where the records an invoice bills are kept, by their item type.
/** @type {Record<string, string>} */
export const SOURCE_COLLECTIONS = {
  incident: "incidents",
  change_request: "change-requests",
  vendor_bill: "vendor-bills",
  operating_expense: "operating-expenses",
  asset: "company-assets",
};

/** Whether an employee holds edit on one right in any scope. @param {Row | undefined} employee @param {string} right */
export function mayEdit(employee, right) {
  if (!employee) return false;
  if (Number(employee.access_level) === 1) return true;
  const map = employee.effective_permissions ?? employee.custom_permissions ?? {};
  return Object.entries(map).some(([key, value]) => key.startsWith(`${right}.`) && value === "edit");
}

/** The settings invoicing needs, or why they fall short. @param {Row | undefined} settings */
export function billingNotReady(settings) {
  const currency = settings?.default_currency;
  if (typeof currency !== "string" || currency.trim() === "") return true;
  return settings?.default_tax_rate === undefined || settings?.default_tax_rate === null;
}

const cents = (/** @type {number} */ n) => Math.round(n * 100) / 100;

/**
 * A day of this year `offset` days from today, kept inside the year so the
 * billing page's default period (this year) shows every demo invoice.
 * @param {Date} now @param {number} offset
 */
function thisYear(now, offset) {
  const day = isoDateAfter(now, offset);
  const year = String(now.getUTCFullYear());
  if (day.startsWith(year)) return day;
  return offset < 0 ? `${year}-01-${String(Math.min(28, 1 + Math.abs(offset) % 28)).padStart(2, "0")}` : `${year}-12-31`;
}

/**
 * @param {Row} fields
 * @returns {Row}
 */
function invoice(fields) {
  const lines = /** @type {Row[]} */ (fields.line_items ?? []);
  const subtotal = cents(lines.reduce((sum, l) => sum + (Number(l.total_price) || 0), 0));
  const tax = cents((subtotal * (Number(fields.tax_rate) || 0)) / 100);
  return { tax_label: "VAT", project_ids: [], source_items: [], ...fields, subtotal, tax_amount: tax };
}

/** @param {Date} now */
function billingDemo(now) {
  const day = (/** @type {number} */ offset) => thisYear(now, offset);
  const harbor = { client_id: "client-harbor", client_name: "Harbor Foods" };
  const line = (/** @type {string} */ description, /** @type {number} */ quantity, /** @type {number} */ price, unit = "hours", source = {}) => ({
    description,
    quantity,
    unit,
    unit_price: price,
    total_price: cents(quantity * price),
    project_id: null,
    ...source,
  });
  const withTotal = (/** @type {Row} */ row, /** @type {number} */ paid) => {
    const amount = cents(row.subtotal + row.tax_amount);
    return { ...row, amount, total_amount: amount, paid_amount: paid, amount_paid: paid };
  };
  const printing = line("Shelf label printing", 1, 640, "fixed", { source_item_id: "vb-bill-print", source_item_type: "vendor_bill" });
  const travel = line("Site visit travel", 1, 310, "fixed", { source_item_id: "oe-bill-travel", source_item_type: "operating_expense" });
  const sentGbp = invoice({
    _id: "inv-bill-sent", invoice_number: "INV-5102", client_id: "client-nwlogistics", client_name: "Northwind Logistics",
    status: "sent", currency: "GBP", tax_rate: 20, issue_date: day(-12), due_date: day(18),
    line_items: [line("Data mapping workshop", 6, 90), travel],
    source_items: [{ item_type: "operating_expense", item_id: "oe-bill-travel", amount: 310 }],
  });
  const sentAmount = cents(sentGbp.subtotal + sentGbp.tax_amount);
  const partial = invoice({
    _id: "inv-bill-partial", invoice_number: "INV-5103", client_id: "client-birchwood", client_name: "Birchwood Hotels",
    status: "partially_paid", currency: "BGN", tax_rate: 20, issue_date: day(-25), due_date: day(5), payment_method: "bank_transfer",
    line_items: [line("Booking page redesign", 1, 2000, "fixed")],
  });
  return {
    "client-invoices": [
      withTotal(invoice({
        _id: "inv-bill-draft", invoice_number: "INV-5101", ...harbor, status: "draft", currency: "EUR", tax_rate: 20,
        issue_date: day(-2), due_date: day(28),
        line_items: [line("Spring campaign artwork", 12, 85), printing],
        source_items: [{ item_type: "vendor_bill", item_id: "vb-bill-print", amount: 640 }],
      }), 0),
      // The other screens' field set only.
      { ...sentGbp, total_amount: sentAmount, amount_paid: 0 },
      { ...partial, total_amount: cents(partial.subtotal + partial.tax_amount), amount_paid: 1000 },
      withTotal(invoice({
        _id: "inv-bill-overdue", invoice_number: "INV-5098", ...harbor, status: "overdue", currency: "EUR", tax_rate: 20,
        issue_date: day(-45), due_date: day(-15), line_items: [line("Menu photography", 1, 900, "fixed")],
      }), 0),
      withTotal(invoice({
        _id: "inv-bill-paid", invoice_number: "INV-5095", ...harbor, status: "paid", currency: "EUR", tax_rate: 20,
        issue_date: day(-60), due_date: day(-30), paid_date: `${day(-35)}T10:00:00.000Z`, payment_method: "bank_transfer",
        line_items: [line("Shop window design", 10, 95), line("Print files", 1, 150, "fixed")],
      }), 1320),
      withTotal(invoice({
        _id: "inv-bill-cancelled", invoice_number: "INV-5096", ...harbor, status: "cancelled", currency: "EUR", tax_rate: 20,
        issue_date: day(-50), due_date: day(-20), line_items: [line("Loyalty flyer", 1, 200, "fixed")],
      }), 0),
    ],
    transactions: [
      { _id: "txn-bill-paid", invoice_id: "inv-bill-paid", client_id: "client-harbor", type: "income", amount: 1320, currency: "EUR", description: "Payment for invoice INV-5095", transaction_date: `${day(-35)}T10:00:00.000Z`, reference: "BT-20417", payment_method: "bank_transfer", status: "completed" },
      { _id: "txn-bill-partial", invoice_id: "inv-bill-partial", client_id: "client-birchwood", type: "payment", amount: 1000, currency: "BGN", description: "Payment for invoice INV-5103", transaction_date: `${day(-10)}T09:00:00.000Z`, payment_method: "bank_transfer", status: "completed" },
      { _id: "txn-bill-fee", type: "expense", amount: 12.5, currency: "EUR", description: "Bank charges", transaction_date: `${day(-9)}T08:00:00.000Z`, reference: "FEE-0424", payment_method: "bank_transfer", status: "pending" },
    ],
    "vendor-bills": [
      { _id: "vb-bill-print", bill_number: "PR-2231", vendor_name: "Varna Print House", category: "Printing", description: "Shelf labels for the spring campaign", due_date: day(14), amount: 640, vat_rate: 20, vat_amount: 128, currency: "EUR", status: "received", is_billable_to_client: true, billing_status: "billed", client_id: "client-harbor" },
      { _id: "vb-bill-hosting", bill_number: "HS-884", vendor_name: "Cloudnest", category: "Software", description: "Booking app hosting", due_date: day(10), amount: 180, vat_rate: 20, vat_amount: 36, currency: "BGN", status: "approved", is_billable_to_client: true, billing_status: "unbilled", client_id: "client-birchwood" },
      { _id: "vb-bill-fonts", vendor_name: "Typefoundry", category: "Software", description: "Font licences", due_date: day(20), amount: 95, vat_rate: 20, vat_amount: 19, currency: "EUR", status: "draft", is_billable_to_client: true, client_id: "client-harbor" },
      { _id: "vb-bill-rent", vendor_name: "Sea Garden Offices", category: "Rent", description: "Studio rent", due_date: day(3), amount: 1800, vat_rate: 20, vat_amount: 360, currency: "EUR", status: "paid", is_billable_to_client: false },
    ],
    "operating-expenses": [
      { _id: "oe-bill-travel", description: "Site visit travel to Plovdiv", category: "Travel", amount: 310, currency: "GBP", expense_date: day(-14), reimbursement_status: "pending", employee_id: "emp-manager", is_billable_to_client: true, billing_status: "billed", client_id: "client-nwlogistics" },
      { _id: "oe-bill-courier", description: "Courier for print proofs", category: "Office", amount: 24, currency: "EUR", expense_date: day(-4), reimbursement_status: "approved", employee_id: "emp-member", is_billable_to_client: true, billing_status: "unbilled", client_id: "client-harbor" },
    ],
    "company-assets": [
      { _id: "as-bill-tablet", description: "Kiosk demo tablet", asset_type: "hardware", status: "assigned", purchase_date: day(-30), purchase_price: 420, current_value: 380, currency: "EUR", is_billable_to_client: true, billing_status: "unbilled", client_id: "client-harbor" },
    ],
  };
}

// Fields the two field sets hold in step: billing's name → the other name.
const TWIN_FIELDS = [["amount", "total_amount"], ["paid_amount", "amount_paid"]];

/** @param {Row} change @returns {Row} */
function bothFieldSets(change) {
  const out = { ...change };
  for (const [own, other] of TWIN_FIELDS) {
    if (own in change) out[other] = change[own];
    else if (other in change) out[own] = change[other];
  }
  if (out.status === "partially_paid") out.status = "partial";
  return out;
}

const total = (/** @type {Row} */ inv) => Number(inv.amount ?? inv.total_amount) || 0;

/** @type {import("../area.mjs").Area} */
export const billingArea = {
  demo(now) {
    return billingDemo(now);
  },

  routes(router, ctx) {
    const invoices = () => ctx.rows("client-invoices");
    const stamp = () => new Date(ctx.clock.now()).toISOString();
    const find = (/** @type {string} */ id) => invoices().find((i) => rowId(i) === id);
    /** @param {Row[]} sources @param {string} billingStatus */
    const markSources = (sources, billingStatus) => {
      for (const source of sources) {
        const collection = SOURCE_COLLECTIONS[String(source?.item_type)];
        const record = collection ? ctx.rows(collection).find((r) => rowId(r) === idText(source.item_id)) : undefined;
        if (record) Object.assign(record, { billing_status: billingStatus, updated_at: stamp() });
      }
    };
    const pairOf = (/** @type {Row} */ s) => `${s?.item_type}:${idText(s?.item_id)}`;

    router.patch("/client-invoices/:id", (req, res) => {
      if (!mayEdit(ctx.me(req), "billing.invoices")) return refuse(res, 403, "You may not change invoices");
      const found = find(req.params.id);
      if (!found) return refuse(res, 404, "Invoice not found");
      const status = found.status === "partially_paid" ? "partial" : found.status;
      if (status === "paid" || status === "cancelled") return refuse(res, 409, `A ${status} invoice cannot be changed`, "INVOICE_CLOSED");
      const change = bothFieldSets(/** @type {Row} */ (req.body ?? {}));
      const editing = "line_items" in change || "source_items" in change;
      if (editing && status !== "draft") return refuse(res, 409, "Only a draft invoice can be edited", "INVOICE_NOT_DRAFT");
      if ("paid_amount" in change) {
        const paid = Number(change.paid_amount);
        const amount = "amount" in change ? Number(change.amount) : total(found);
        if (!(Number.isFinite(paid) && paid >= 0)) return refuse(res, 400, "paid_amount must be a number of 0 or more");
        if (Math.round(paid * 100) > Math.round(amount * 100)) return refuse(res, 400, "The payments exceed the invoice total");
      }
      if (Array.isArray(change.source_items)) {
        const before = Array.isArray(found.source_items) ? found.source_items : [];
        const after = new Set(change.source_items.map(pairOf));
        const had = new Set(before.map(pairOf));
        markSources(before.filter((s) => !after.has(pairOf(s))), "unbilled");
        markSources(change.source_items.filter((/** @type {Row} */ s) => !had.has(pairOf(s))), "billed");
      }
      Object.assign(found, change, { updated_at: stamp() });
      ctx.toCompany("invalidate", { domain: "invoices" });
      return ok(res, found);
    });

    router.delete("/client-invoices/:id", (req, res) => {
      if (!mayEdit(ctx.me(req), "billing.invoices")) return refuse(res, 403, "You may not delete invoices");
      const at = invoices().findIndex((i) => rowId(i) === req.params.id);
      if (at < 0) return refuse(res, 404, "Invoice not found");
      if ((invoices()[at]?.status ?? "draft") !== "draft") return refuse(res, 409, "Only a draft invoice can be deleted", "INVOICE_NOT_DRAFT");
      invoices().splice(at, 1);
      ctx.toCompany("invalidate", { domain: "invoices" });
      return res.status(204).end();
    });

    // A payment's ledger entry is written by whoever records the payment.
    router.post("/transactions", (req, res) => {
      const me = ctx.me(req);
      if (!mayEdit(me, "billing.transactions") && !mayEdit(me, "billing.invoices")) return refuse(res, 403, "You may not record transactions");
      const body = /** @type {Row} */ (req.body ?? {});
      if (!(Number.isFinite(Number(body.amount)) && Number(body.amount) > 0)) return refuse(res, 400, "amount must be above 0");
      const row = { status: "completed", ...body, _id: newId("txn"), created_at: stamp(), updated_at: stamp() };
      ctx.rows("transactions").push(row);
      ctx.toCompany("invalidate", { domain: "transactions" });
      return ok(res, row, 201);
    });

    for (const collection of ["vendor-bills", "operating-expenses", "company-assets"]) {
      router.patch(`/${collection}/:id`, (req, res) => {
        const found = ctx.rows(collection).find((r) => rowId(r) === req.params.id);
        if (!found) return refuse(res, 404, "Not found");
        Object.assign(found, req.body ?? {}, { updated_at: stamp() });
        ctx.toCompany("invalidate", { domain: "expenses" });
        return ok(res, found);
      });
    }
  },
};
