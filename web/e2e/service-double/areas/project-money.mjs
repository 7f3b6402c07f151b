// The money side of two client projects, as their budget tabs show it:
// "Riverside bakery site" (simple) has only the client's proposed budget,
// so its tab offers to adopt it; "Lakeside hotel rebrand" (phased) has a
// phase stored without an id (as the work view's new-phase dialog leaves
// it), a fixed phase invoiced at 1,000 whose price was raised to 1,200
// since, and a resource phase half billed at today's rate.
//
// `PATCH /projects/:id` with `budget_structure` needs an object (else 400)
// and an access level above team member (else 403), stores it whole and
// reads it back under both keys. `POST /projects/:id/phases/:phaseId/top-up`
// with a positive `amount` adds a draft top-up invoice for the phase and
// answers `{ count: 1 }`; an unknown phase gives 404, no positive amount 400.
import { idText, isoDateAfter, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const TEAM_MEMBER_LEVEL = 5;

/** @param {unknown} value */
const isObject = (value) => value !== null && typeof value === "object" && !Array.isArray(value);

/**
 * The demo rows of these projects, added only by the checks that open them
 * (see ../demo-variants.mjs), so the demo company's project counts stay as
 * the other pages' checks know them.
 * @param {Date} now @param {import("../area.mjs").DemoState["collections"]} collections
 */
export function projectMoneyDemo(now, collections) {
  const day = (/** @type {number} */ offset) => isoDateAfter(now, offset);
  const hotel = {
    overall: { estimated_cost: 4200, estimated_hours: 20, actual_hours: 0, actual_cost: 0, currency: "EUR" },
    billing: { billing_type: "time_and_materials", hourly_rate: 0, currency: "EUR", tax_rate: 20, discount_percentage: 0, payment_terms_days: 30, auto_invoice: false, invoice_frequency: "per_phase" },
    contract_terms: { contract_value: 4200, currency: "EUR", payment_terms: "Net 30 days", billing_frequency: "per_phase", retainer_amount: 0, penalty_clause: "" },
    expense_categories: [],
    profit_analysis: null,
    by_phase: [
      { id: "ph-lake-brand", phase_name: "Brand book", start_date: day(-30), end_date: day(-10), budget_type: "fixed", estimated_cost: 1200, actual_cost: 900, currency: "EUR" },
      {
        id: "ph-lake-signs",
        phase_name: "Signage",
        start_date: day(-9),
        end_date: day(5),
        budget_type: "resource",
        estimated_cost: 2000,
        actual_cost: 400,
        currency: "EUR",
        resources: [{ role: "Designer", rate: 50, hours: 20, quantity: 2, currency: "EUR" }],
      },
      { phase_name: "Launch party", start_date: day(6), end_date: day(8), budget_type: "fixed", estimated_cost: 1000, actual_cost: 0, currency: "EUR" },
    ],
  };
  return {
    projects: [
      ...(collections.projects ?? []),
      {
        _id: "proj-bakery",
        name: "Riverside bakery site",
        code: "RBS",
        client_id: "client-harbor",
        client_name: "Harbor Foods",
        project_type: "client",
        status_id: "ps-open",
        priority: "medium",
        manager_id: "emp-owner",
        start_date: day(-4),
        end_date: day(24),
        description: "A small site for the bakery with opening hours and the daily bread list.",
        budget_structure_type: "simple",
        budget_structure: {
          overall: { estimated_cost: 0, estimated_hours: 0, actual_hours: 0, actual_cost: 0, currency: "EUR" },
          billing: { billing_type: "fixed_price", hourly_rate: 0, currency: "EUR", payment_terms_days: 30, auto_invoice: false, invoice_frequency: "on_completion" },
          basic: { amount: 5000, currency: "EUR" },
        },
      },
      {
        _id: "proj-lakeside",
        name: "Lakeside hotel rebrand",
        code: "LHR",
        client_id: "client-birchwood",
        client_name: "Birchwood Hotels",
        project_type: "client",
        status_id: "ps-doing",
        priority: "high",
        manager_id: "emp-owner",
        start_date: day(-30),
        end_date: day(8),
        description: "New brand book, signage and a launch for the lakeside hotel.",
        budget_structure_type: "phased",
        budget_structure: hotel,
      },
    ],
    "client-invoices": [
      ...(collections["client-invoices"] ?? []),
      { _id: "inv-lake-brand", invoice_number: "INV-2041", client_id: "client-birchwood", client_name: "Birchwood Hotels", project_ids: ["proj-lakeside"], phase_id: "ph-lake-brand", status: "sent", issue_date: day(-9), due_date: day(21), subtotal: 1000, total_amount: 1200, tax_rate: 20, currency: "EUR", line_items: [{ description: "Brand book", project_id: "proj-lakeside", quantity: 1, unit_price: 1000, total_price: 1000 }] },
      { _id: "inv-lake-signs", invoice_number: "INV-2042", client_id: "client-birchwood", client_name: "Birchwood Hotels", project_ids: [], phase_id: "ph-lake-signs", status: "draft", issue_date: day(-2), due_date: day(28), subtotal: 1000, total_amount: 1200, tax_rate: 20, currency: "EUR", line_items: [{ description: "Designer", project_id: "proj-lakeside", role: "Designer", quantity: 20, unit_price: 50, total_price: 1000 }] },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const projectMoneyArea = {

  routes(router, ctx) {
    router.patch("/projects/:id", (req, res, next) => {
      const body = req.body ?? {};
      if (!("budget_structure" in body)) return next();
      const project = ctx.rows("projects").find((p) => rowId(p) === req.params.id);
      if (!project) return refuse(res, 404, "Not found");
      if (Number(ctx.me(req)?.access_level ?? TEAM_MEMBER_LEVEL) >= TEAM_MEMBER_LEVEL) return refuse(res, 403, "You may not change the budget of projects");
      if (!isObject(body.budget_structure)) return refuse(res, 400, "The budget must be an object");
      const { budget_structure: budget, ...rest } = body;
      Object.assign(project, rest, { budget_structure: budget, budget, updated_at: new Date(ctx.clock.now()).toISOString() });
      return ok(res, project);
    });

    router.post("/projects/:id/phases/:phaseId/top-up", (req, res) => {
      const project = ctx.rows("projects").find((p) => rowId(p) === req.params.id);
      const budget = project?.budget_structure ?? project?.budget;
      const phase = (isObject(budget) && Array.isArray(budget.by_phase) ? budget.by_phase : []).find((/** @type {Row} */ p) => idText(p.id) === req.params.phaseId);
      if (!project || !phase) return refuse(res, 404, "Not found");
      const amount = Number(req.body?.amount);
      if (!(Number.isFinite(amount) && amount > 0)) return refuse(res, 400, "The top-up needs a positive amount");
      const today = new Date(ctx.clock.now()).toISOString().slice(0, 10);
      ctx.rows("client-invoices").push({
        _id: newId("inv"),
        invoice_number: `INV-${3000 + ctx.rows("client-invoices").length}`,
        client_id: project.client_id,
        client_name: project.client_name,
        project_ids: [rowId(project)],
        phase_id: req.params.phaseId,
        status: "draft",
        issue_date: today,
        subtotal: amount,
        total_amount: amount,
        currency: phase.currency ?? "EUR",
        tags: ["price adjustment"],
        line_items: [{ description: `${phase.phase_name} — price adjustment`, project_id: rowId(project), quantity: 1, unit_price: amount, total_price: amount }],
      });
      return ok(res, { count: 1 });
    });
  },
};
