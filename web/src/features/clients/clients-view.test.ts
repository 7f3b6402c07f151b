import { afterEach, describe, expect, it } from "vitest";

import { buildStatusConfigs } from "../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../domains/clients/summary/client-summary";
import { getDisplayCurrency, setDisplayCurrency } from "../../lib/money-currency";
import { cellText } from "../../ui/export/export-columns";
import { planClientMove } from "./client-move";
import { clientExportSections, exportDescription } from "./clients-export";
import { boardClients, filterClients, groupByStatus, NO_FILTERS } from "./clients-view";
import { clientStats } from "./list/client-stats-header";

const client = (id: string, fields: Partial<ClientSummary> = {}): ClientSummary => ({
  id, name: id, legal_name: id, industry: "", website: "", status: "active", tier: "none", status_id: "", tier_id: "",
  account_manager_id: null, account_manager_name: "", total_revenue: 0, lifetime_value: 0, internal_costs: 0, gross_profit: 0,
  revenue_currency: "EUR", active_project_count: 0, total_project_count: 0, production_count: 0, proposal_count: 0,
  communication_preference: "email", tags: [], updated_at: "", ...fields,
});

const clients = [
  client("harbor", { name: "Harbor Foods", legal_name: "Harbor Foods Ltd", industry: "Retail", total_revenue: 100, tier: "gold", tags: ["e-commerce"] }),
  client("mill", { name: "Old Mill", status: "archived", website: "https://oldmill.example", total_revenue: 300, account_manager_name: "Georgi Ivanov" }),
  client("lumen", { name: "Lumen Dental", status: "none", industry: "Healthcare", total_revenue: 50, tier: "gold" }),
  client("quill", { name: "Quill & Co", status: "onboarding", total_revenue: 200, tier: "silver" }),
];
const ids = (list: readonly ClientSummary[]) => list.map((c) => c.id);

describe("filtering the clients", () => {
  it.each([
    ["no search orders by revenue, highest first", {}, ["mill", "quill", "harbor", "lumen"]],
    ["blanks only are no search", { search: "   " }, ["mill", "quill", "harbor", "lumen"]],
    ["search ignores case in the name", { search: "HARBOR" }, ["harbor"]],
    ["search looks in the legal name", { search: "ltd" }, ["harbor"]],
    ["search looks in the industry", { search: "health" }, ["lumen"]],
    ["search looks in the website", { search: "oldmill.ex" }, ["mill"]],
    ["search looks in the manager's name", { search: "georgi" }, ["mill"]],
    ["search looks in the tags", { search: "commerce" }, ["harbor"]],
    ["a trailing blank is searched for", { search: "mill " }, []],
    ["a leading blank too", { search: " mill" }, ["mill"]],
    ["a search never runs from one field into the next", { search: "foods\nharbor" }, []],
    ["status filter", { status: "archived" }, ["mill"]],
    ["tier filter", { tier: "gold" }, ["harbor", "lumen"]],
    ["both filters with a search", { tier: "gold", status: "active", search: "a" }, ["harbor"]],
  ])("%s", (_name, filters, expected) => {
    expect(ids(filterClients(clients, { ...NO_FILTERS, ...filters }))).toEqual(expected);
  });
});

describe("groups by status", () => {
  const statuses = buildStatusConfigs([
    { _id: "s-onb", name: "Onboarding", order: 1 },
    { _id: "s-act", name: "Active", order: 0 },
    { _id: "s-arc", name: "Archived", order: 2 },
    { _id: "s-empty", name: "Paused", order: 3 },
  ]);

  it("follows status order, skips statuses without clients and clients without a status", () => {
    const groups = groupByStatus(filterClients(clients, NO_FILTERS), statuses);
    expect(groups.map((g) => [g.status.id, ids(g.clients)])).toEqual([
      ["s-act", ["harbor"]],
      ["s-onb", ["quill"]],
      ["s-arc", ["mill"]],
    ]);
  });

  it("with no statuses there is no group", () => {
    expect(groupByStatus(clients, [])).toEqual([]);
  });

  it("the board gets every client in the service's order until a search is typed", () => {
    const filters = { ...NO_FILTERS, status: "archived" };
    expect(ids(boardClients(clients, filterClients(clients, filters), filters.search))).toEqual(["harbor", "mill", "lumen", "quill"]);
    const searching = { ...filters, search: "o" };
    expect(ids(boardClients(clients, filterClients(clients, searching), searching.search))).toEqual(["mill"]);
  });
});

describe("moving a client between statuses", () => {
  const statuses = buildStatusConfigs([
    { _id: "s-lead", name: "Lead", order: 0 },
    { _id: "s-act", name: "Active", order: 1, is_system: true, system_type: "active" },
    { _id: "s-hold", name: "On hold", order: 2 },
    { _id: "s-arc", name: "Archived", order: 3, is_system: true, system_type: "archived" },
    { _id: "s-gone", name: "Gone", order: 4 },
  ]);

  it.each([
    ["active to archived asks first", "active", "archived", true, "confirmArchive", "s-arc"],
    ["prospective to a later archived-phase status asks first", "lead", "gone", true, "confirmArchive", "s-gone"],
    ["from an unknown status into the archived phase asks first", "none", "archived", true, "confirmArchive", "s-arc"],
    ["within the archived phase sends at once", "archived", "gone", true, "send", "s-gone"],
    ["out of the archived phase sends at once", "gone", "active", true, "send", "s-act"],
    ["between two active statuses sends at once", "active", "on hold", true, "send", "s-hold"],
    ["an unknown target is reported", "active", "missing", true, "unknownStatus", undefined],
    ["without the right nothing happens", "active", "archived", false, "ignored", undefined],
  ])("%s", (_name, from, to, mayManage, kind, target) => {
    const plan = planClientMove(statuses, from, to, mayManage);
    expect(plan.kind).toBe(kind);
    expect("target" in plan ? plan.target.id : undefined).toBe(target);
  });
});

describe("the stats over all clients", () => {
  const displayed = getDisplayCurrency();
  afterEach(() => setDisplayCurrency(displayed));

  it("sums revenue and lifetime value per currency, never as one total, leaving out currencies with nothing billed", () => {
    setDisplayCurrency("EUR");
    const stats = clientStats([
      client("a", { total_revenue: 1000, lifetime_value: 1000, revenue_currency: "EUR", status: "active", active_project_count: 2, total_project_count: 3 }),
      client("b", { total_revenue: 250.5, lifetime_value: 250.5, revenue_currency: "GBP", status: "Active" }),
      client("c", { total_revenue: 500, lifetime_value: 500, revenue_currency: "EUR", status: "none", total_project_count: 1 }),
      client("d", { total_revenue: 0, lifetime_value: 0, revenue_currency: "USD", status: "onboarding" }),
    ]);
    expect(stats).toEqual({ count: 4, active: 1, activeProjects: 2, totalProjects: 4, revenue: "€1,500.00 + £250.50", lifetime: "€1,500.00 + £250.50" });
  });

  it("with nothing billed shows zero in the display currency", () => {
    setDisplayCurrency("BGN");
    expect(clientStats([])).toMatchObject({ count: 0, revenue: "lv0.00", lifetime: "lv0.00" });
    expect(clientStats([client("a", { revenue_currency: "GBP" })])).toMatchObject({ revenue: "lv0.00" });
  });
});

describe("the export", () => {
  const t = ((key: string) => key) as unknown as Parameters<typeof clientExportSections>[0];
  const columns = clientExportSections(t).flatMap((s) => s.columns);
  const cell = (row: ClientSummary, key: string) => cellText(row, columns.find((c) => c.key === key)!);

  it("writes each client's revenue in its own currency and names a missing status or tier none", () => {
    const rows = [client("a", { total_revenue: 1234.5, revenue_currency: "GBP", status: "none", tier: "none" }), client("b", { total_revenue: 10, revenue_currency: "BGN" })];
    expect(rows.map((r) => [cell(r, "total_revenue"), cell(r, "status"), cell(r, "tier")])).toEqual([
      ["£1,234.50", "none", "none"],
      ["lv10.00", "active", "none"],
    ]);
  });

  it.each([
    [0, "Export 0 clients."],
    [1, "Export 1 client."],
    [2, "Export 2 clients."],
  ])("describes %d clients as %j", (count, text) => {
    expect(exportDescription(count)).toBe(text);
  });
});
