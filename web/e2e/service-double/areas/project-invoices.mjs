// Client invoices of projects and their generation. Three client projects
// show the billing states: "Harbor loyalty app" (simple budget, four
// milestones, nothing billed, a stored frequency of "monthly" with
// automatic invoicing on that the budget tab corrects), "Fernhill rebrand"
// (phased: one phase billed and since repriced upwards, one billed in full,
// one not billed) and "Northwind data audit" (resource roles, one
// time-and-materials invoice for part of the logged hours). The team member
// is on the loyalty app.
//
// `GET /client-invoices` with `project_id` answers the invoices that name the
// project in `project_ids` or in a line item. `POST
// /projects/:id/generate-invoices` {mode whole|milestones|tm_actuals|phases,
// milestone_ids?, phase_ids?} makes draft invoices at 20 % VAT and answers
// {count}: whole only while the project has no invoice; each milestone at an
// even share of the budget left; time and materials for each role's logged
// hours not billed yet; each phase at what it has left to bill. `POST
// /client-invoices` stores a draft put together by hand, with the id and
// number the service assigns and its projects named from its lines, and is
// refused with the code BILLING_NOT_READY (409) while the company has no
// default currency or tax rate. Team members may neither generate nor
// create invoices (403), unless they hold an edit right on billing.
import { idText, isoDateAfter, rowId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";
import { billingNotReady, mayEdit, SOURCE_COLLECTIONS } from "./billing.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const SIMPLE = "proj-inv-simple";
const PHASED = "proj-inv-phased";
const RESOURCE = "proj-inv-tm";
const VAT = 0.2;
const LIST_CONTROLS = new Set(["page", "limit", "search"]);

const cents = (/** @type {number} */ n) => Math.round(n * 100) / 100;

/** @param {Row} invoice @param {string} projectId */
const namesProject = (invoice, projectId) =>
  (Array.isArray(invoice.project_ids) && invoice.project_ids.map(idText).includes(projectId)) ||
  (Array.isArray(invoice.line_items) && invoice.line_items.some((/** @type {Row} */ l) => idText(l?.project_id) === projectId));

/** @param {Record<string, unknown>} fields */
function draft(fields) {
  const subtotal = Number(fields.subtotal) || 0;
  const tax = cents(subtotal * VAT);
  return { status: "draft", tax_rate: 20, ...fields, subtotal, tax_amount: tax, total_amount: cents(subtotal + tax) };
}

/**
 * The demo rows of these projects, added only by the checks that open them
 * (see ../demo-variants.mjs), so the demo company's project counts stay as
 * the other pages' checks know them.
 * @param {Date} now @param {import("../area.mjs").DemoState["collections"]} collections
 */
export function projectInvoicesDemo(now, collections) {
  const day = (/** @type {number} */ offset) => isoDateAfter(now, offset);
  const client = { client_id: "client-harbor", client_name: "Harbor Foods" };
  return {
    projects: [
      ...(collections.projects ?? []),
      {
        _id: SIMPLE,
        name: "Harbor loyalty app",
        code: "HLA",
        ...client,
        project_type: "client",
        status_id: "ps-doing",
        priority: "medium",
        manager_id: "emp-owner",
        start_date: day(-10),
        end_date: day(60),
        description: "Points, coupons and a member card for Harbor Foods' shoppers.",
        budget_structure_type: "simple",
        budget_structure: {
          overall: { estimated_cost: 10000, estimated_hours: 125, currency: "EUR" },
          billing: { billing_type: "fixed_price", payment_terms_days: 14, auto_invoice: true, invoice_frequency: "monthly", hourly_rate: 0, tax_rate: 20, currency: "EUR" },
        },
      },
      {
        _id: PHASED,
        name: "Fernhill rebrand",
        code: "FRB",
        ...client,
        project_type: "client",
        status_id: "ps-doing",
        priority: "high",
        manager_id: "emp-owner",
        start_date: day(-40),
        end_date: day(40),
        description: "Logo, packaging and shop signs in three phases.",
        budget_structure_type: "phased",
        budget_structure: {
          overall: { estimated_cost: 11000, currency: "EUR" },
          by_phase: [
            { id: "phase-discovery", phase_name: "Discovery", budget_type: "fixed", estimated_cost: 2000, actual_cost: 0, currency: "EUR", start_date: day(-40), end_date: day(-25) },
            { id: "phase-design", phase_name: "Design", budget_type: "fixed", estimated_cost: 3500, actual_cost: 0, currency: "EUR", start_date: day(-24), end_date: day(5) },
            {
              id: "phase-rollout",
              phase_name: "Roll-out",
              budget_type: "resource",
              estimated_cost: 5500,
              actual_cost: 0,
              currency: "EUR",
              start_date: day(6),
              end_date: day(40),
              resources: [{ role: "Designer", rate: 55, hours: 50, quantity: 2, currency: "EUR" }],
            },
          ],
          billing: { billing_type: "time_and_materials", payment_terms_days: 30, auto_invoice: false, invoice_frequency: "per_phase", hourly_rate: 0, currency: "EUR" },
        },
      },
      {
        _id: RESOURCE,
        name: "Northwind data audit",
        code: "NDA",
        client_id: "client-nwlogistics",
        client_name: "Northwind Logistics",
        project_type: "client",
        status_id: "ps-doing",
        priority: "medium",
        manager_id: "emp-owner",
        start_date: day(-30),
        end_date: day(30),
        description: "Where Northwind's shipment data lives and who may read it.",
        budget_structure_type: "resource",
        budget_structure: {
          overall: { estimated_cost: 14000, estimated_hours: 160, currency: "GBP" },
          by_resource: [
            { role: "Analyst", quantity: 1, rate: 90, currency: "GBP", estimated_hours: 100, estimated_cost: 9000, actual_hours: 0, actual_cost: 0 },
            { role: "Engineer", quantity: 1, rate: 80, currency: "GBP", estimated_hours: 60, estimated_cost: 4800, actual_hours: 0, actual_cost: 0 },
          ],
          billing: { billing_type: "time_and_materials", payment_terms_days: 30, auto_invoice: false, invoice_frequency: "tm_actuals", hourly_rate: 0, currency: "GBP" },
        },
      },
    ],
    milestones: [
      ...(collections.milestones ?? []),
      ...["Member card", "Points engine", "Coupons", "Launch"].map((title, order) => ({
        _id: `ms-hla-${order + 1}`,
        title,
        project_id: SIMPLE,
        order,
        status_id: "mst-open",
        status_name: "Not Started",
        due_date: day(10 + order * 12),
      })),
    ],
    tasks: [
      ...(collections.tasks ?? []),
      { _id: "task-nda-map", title: "Map the data stores", project_id: RESOURCE, project_name: "Northwind data audit", status_id: "ts-done", status_name: "Completed", priority: "high", resource_role: "Analyst", actual_hours: 30 },
      { _id: "task-nda-access", title: "Review access rights", project_id: RESOURCE, project_name: "Northwind data audit", status_id: "ts-doing", status_name: "In Progress", priority: "medium", resource_role: "Engineer", actual_hours: 12 },
    ],
    "project-assignments": [
      ...(collections["project-assignments"] ?? []),
      { _id: "pa-inv-1", project_id: SIMPLE, employee_id: "emp-member", employee_name: "Ana Petrova" },
    ],
    "client-invoices": [
      ...(collections["client-invoices"] ?? []),
      draft({ _id: "inv-frb-0001", invoice_number: "INV-1041", ...client, project_ids: [PHASED], phase_id: "phase-discovery", subtotal: 2000, currency: "EUR", issue_date: day(-24), status: "paid" }),
      draft({ _id: "inv-frb-0002", invoice_number: "INV-1042", ...client, project_ids: [PHASED], phase_id: "phase-design", subtotal: 3000, currency: "EUR", issue_date: day(-3), status: "sent" }),
      draft({
        _id: "inv-nda-00a1",
        client_id: "client-nwlogistics",
        client_name: "Northwind Logistics",
        line_items: [{ project_id: RESOURCE, role: "Analyst", quantity: 20, unit_price: 90, total_price: 1800 }],
        subtotal: 1800,
        currency: "GBP",
        issue_date: day(-8),
        status: "overdue",
      }),
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const projectInvoicesArea = {

  routes(router, ctx) {
    const invoices = () => ctx.rows("client-invoices");

    router.get("/client-invoices", (req, res) => {
      const query = /** @type {Record<string, unknown>} */ (req.query);
      const projectId = idText(query.project_id);
      const rows = invoices().filter(
        (invoice) =>
          (!projectId || namesProject(invoice, projectId)) &&
          Object.entries(query).every(([key, value]) => key === "project_id" || LIST_CONTROLS.has(key) || !(key in invoice) || idText(invoice[key]) === String(value)),
      );
      return ok(res, page(rows, query));
    });

    // A draft the billing screens put together: the service gives it its id
    // and number, names the client and the projects its lines bill, and
    // marks the records it bills as billed.
    router.post("/client-invoices", (req, res) => {
      const me = ctx.me(req);
      if (Number(me?.access_level) >= 5 && !mayEdit(me, "billing.invoices")) return refuse(res, 403, "You may not create invoices");
      const settings = ctx.rows("company-settings")[0];
      if (billingNotReady(settings)) return refuse(res, 409, "Set the company's default currency and tax rate before creating invoices", "BILLING_NOT_READY");
      const body = /** @type {Row} */ (req.body ?? {});
      const clientId = idText(body.client_id);
      const client = ctx.rows("clients").find((c) => rowId(c) === clientId);
      if (!client) return refuse(res, 400, "client_id must name a client");
      if (!Array.isArray(body.line_items) || body.line_items.length === 0) return refuse(res, 400, "An invoice needs at least one line");
      const lines = /** @type {Row[]} */ (body.line_items);
      const subtotal = cents(Number(body.subtotal) || lines.reduce((sum, l) => sum + (Number(l?.total_price) || 0), 0));
      const taxRate = Number(body.tax_rate) || 0;
      const tax = cents(Number(body.tax_amount) || (subtotal * taxRate) / 100);
      const serial = invoices().length + 4000;
      const now = new Date(ctx.clock.now()).toISOString();
      const projectIds = [...new Set([...(Array.isArray(body.project_ids) ? body.project_ids.map(idText) : []), ...lines.map((l) => idText(l?.project_id)).filter(Boolean)])];
      const invoice = {
        status: "draft",
        ...body,
        _id: `inv-${serial}`,
        invoice_number: `INV-${serial}`,
        client_id: clientId,
        client_name: client.name,
        project_ids: projectIds,
        subtotal,
        tax_rate: taxRate,
        tax_amount: tax,
        amount: cents(subtotal + tax),
        total_amount: cents(subtotal + tax),
        paid_amount: 0,
        amount_paid: 0,
        created_at: now,
        updated_at: now,
      };
      invoices().push(invoice);
      for (const source of Array.isArray(body.source_items) ? body.source_items : []) {
        const collection = SOURCE_COLLECTIONS[String(source?.item_type)];
        const record = collection ? ctx.rows(collection).find((r) => rowId(r) === idText(source.item_id)) : undefined;
        if (record) record.billing_status = "billed";
      }
      ctx.toCompany("invalidate", { domain: "invoices" });
      return ok(res, invoice, 201);
    });

    router.post("/projects/:id/generate-invoices", (req, res) => {
      const project = ctx.rows("projects").find((p) => rowId(p) === req.params.id);
      if (!project) return refuse(res, 404, "Not found");
      if (Number(ctx.me(req)?.access_level) >= 5) return refuse(res, 403, "You may not invoice this project");
      const projectId = rowId(project);
      const body = req.body ?? {};
      const budget = project.budget_structure ?? project.budget ?? {};
      const own = invoices().filter((invoice) => namesProject(invoice, projectId));
      const estimated = Number(budget.overall?.estimated_cost) || 0;
      const issueDate = new Date(ctx.clock.now()).toISOString().slice(0, 10);
      let serial = invoices().length + 3000;
      /** @param {Record<string, unknown>} fields */
      const make = (fields) => {
        serial += 1;
        const invoice = draft({
          _id: `inv-gen-${serial}`,
          invoice_number: `INV-${serial}`,
          client_id: project.client_id,
          client_name: project.client_name,
          project_ids: [projectId],
          currency: budget.overall?.currency ?? "EUR",
          issue_date: issueDate,
          ...fields,
        });
        invoices().push(invoice);
        return invoice;
      };
      /** @type {Row[]} */
      const made = [];

      if (body.mode === "whole") {
        if (own.length === 0 && estimated > 0) made.push(make({ subtotal: estimated }));
      } else if (body.mode === "milestones") {
        const billed = new Set(own.map((i) => idText(i.milestone_id)).filter(Boolean));
        const unbilled = ctx.rows("milestones").filter((m) => idText(m.project_id) === projectId && !billed.has(rowId(m)));
        const billedSubtotal = own.filter((i) => idText(i.milestone_id)).reduce((sum, i) => sum + (Number(i.subtotal) || 0), 0);
        const share = unbilled.length > 0 ? cents(Math.max(0, estimated - billedSubtotal) / unbilled.length) : 0;
        const wanted = new Set((Array.isArray(body.milestone_ids) ? body.milestone_ids : []).map(idText));
        if (share > 0) for (const m of unbilled) if (wanted.has(rowId(m))) made.push(make({ milestone_id: rowId(m), subtotal: share }));
      } else if (body.mode === "tm_actuals") {
        const billedByRole = new Map();
        for (const i of own) {
          if (idText(i.milestone_id) || idText(i.phase_id)) continue;
          for (const l of i.line_items ?? []) if (l?.role) billedByRole.set(l.role, (billedByRole.get(l.role) ?? 0) + (Number(l.quantity) || 0));
        }
        const lines = (budget.by_resource ?? []).flatMap((/** @type {Row} */ line) => {
          const role = String(line.role ?? line.role_name ?? "").trim();
          const logged = ctx.rows("tasks").filter((t) => idText(t.project_id) === projectId && t.resource_role === role).reduce((sum, t) => sum + (Number(t.actual_hours) || 0), 0);
          const hours = Math.max(0, logged - (billedByRole.get(role) ?? 0));
          const rate = Number(line.rate) || 0;
          return hours > 0 && rate > 0 ? [{ project_id: projectId, role, quantity: hours, unit_price: rate, total_price: cents(hours * rate) }] : [];
        });
        if (lines.length > 0) made.push(make({ line_items: lines, subtotal: cents(lines.reduce((/** @type {number} */ sum, /** @type {Row} */ l) => sum + l.total_price, 0)) }));
      } else if (body.mode === "phases") {
        const wanted = new Set((Array.isArray(body.phase_ids) ? body.phase_ids : []).map(idText));
        for (const phase of budget.by_phase ?? []) {
          if (!wanted.has(idText(phase.id))) continue;
          const phaseInvoices = own.filter((i) => idText(i.phase_id) === idText(phase.id));
          const billed = phaseInvoices.reduce((sum, i) => sum + (Number(i.subtotal) || 0), 0);
          if (phase.budget_type === "resource" && Array.isArray(phase.resources) && phase.resources.length > 0) {
            const lines = phase.resources.flatMap((/** @type {Row} */ r) => {
              const billedQty = phaseInvoices.flatMap((i) => i.line_items ?? []).filter((l) => l?.role === r.role).reduce((sum, l) => sum + (Number(l.quantity) || 0), 0);
              const qty = Math.max(0, (Number(r.hours) || 0) * (Number(r.quantity) || 1) - billedQty);
              return qty > 0 ? [{ project_id: projectId, role: r.role, quantity: qty, unit_price: Number(r.rate) || 0, total_price: cents(qty * (Number(r.rate) || 0)) }] : [];
            });
            if (lines.length > 0) made.push(make({ phase_id: idText(phase.id), line_items: lines, subtotal: cents(lines.reduce((/** @type {number} */ sum, /** @type {Row} */ l) => sum + l.total_price, 0)) }));
          } else {
            const left = cents((Number(phase.estimated_cost) || 0) - billed);
            if (left > 0) made.push(make({ phase_id: idText(phase.id), subtotal: left }));
          }
        }
      } else {
        return refuse(res, 400, "Unknown invoicing mode");
      }
      return ok(res, { count: made.length });
    });
  },
};
