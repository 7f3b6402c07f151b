import { afterEach, describe, expect, it } from "vitest";

import type { Project } from "../../../api/records/work";
import { getDisplayCurrency, setDisplayCurrency } from "../../../lib/money-currency";
import { buildActivityCounts, emptyActivityCounts, monthStartText } from "./activity-counts";
import { buildStatusConfigs, buildTierConfigs, findConfigByKey } from "./client-configs";
import { byIdMap, projectTotalsByClient, toClientSummary, type SummaryContext } from "./client-summary";
import { clientWebsiteUrl, websiteText } from "./client-website";

describe("status and tier configs", () => {
  it("fill defaults and sort by order, keeping the service's order among equals", () => {
    const statuses = buildStatusConfigs([
      { _id: "s-arch", name: "Archived", order: 9, is_system: true, system_type: "archived" },
      { _id: "s-b", name: "Beta" },
      { id: "s-a", name: "Alpha", color: "#111111", order: 0 },
    ]);
    expect(statuses).toEqual([
      { id: "s-b", name: "Beta", color: "#888888", order: 0, is_system: false, system_type: null },
      { id: "s-a", name: "Alpha", color: "#111111", order: 0, is_system: false, system_type: null },
      { id: "s-arch", name: "Archived", color: "#888888", order: 9, is_system: true, system_type: "archived" },
    ]);
  });

  it.each([
    ["nothing stored", {}, { color: "#42A5F5", order: 0, change_lead_time_days: 7, requires_change_approval: false, contract_currency: "EUR", sla_configuration: {}, billing_configuration: {} }],
    ["a stored 0 lead time stays 0", { change_lead_time_days: 0 }, { change_lead_time_days: 0 }],
    ["stored values", { color: "#C9A765", order: 2, contract_currency: "GBP", requires_change_approval: true, sla_configuration: { support_24x7: true } }, { color: "#C9A765", order: 2, contract_currency: "GBP", requires_change_approval: true, sla_configuration: { support_24x7: true } }],
    ["a list where an object belongs", { sla_configuration: [1, 2] }, { sla_configuration: {} }],
  ])("tier: %s", (_name, record, expected) => {
    expect(buildTierConfigs([{ _id: "t", name: "Gold", ...record }])[0]).toMatchObject(expected);
  });

  it("finds a config by its lower-cased name, none for an empty key", () => {
    const tiers = buildTierConfigs([{ _id: "t1", name: "Gold Plus" }]);
    expect(findConfigByKey(tiers, "gold plus")?.id).toBe("t1");
    expect(findConfigByKey(tiers, "Gold Plus")).toBeUndefined();
    expect(findConfigByKey(buildTierConfigs([{ _id: "t0", name: "" }]), "")).toBeUndefined();
  });
});

const project = (fields: Partial<Project> & Record<string, unknown>): Project => fields as Project;
const money = (billing: number, costs: number, currency?: string) => ({ budget: { profit_analysis: { total_revenue: billing, total_cost: costs, ...(currency ? { currency } : {}) } } });

describe("project totals per client", () => {
  const totals = projectTotalsByClient([
    project({ client_id: "c1", status_details: { category: "proposal" }, ...money(999, 1) }),
    project({ client_id: "c1", ...money(100, 40, "GBP") }),
    project({ client_id: "c1", status_details: { category: "completed" }, ...money(50, 10, "EUR") }),
    project({ client_id: "c1", is_archived: true, ...money(5, 0) }),
    project({ client_id: "c2", status_details: { category: "proposal" } }),
    project({ client_id: "c2", status_details: { category: "proposal" } }),
    project({ client_id: "", ...money(1000, 0) }),
    project({ ...money(1000, 0) }),
  ]);

  it.each([
    ["mixed projects: proposals add nothing, ended and archived ones are not active", "c1", { total: 4, proposals: 1, production: 3, active: 1, billing: 155, costs: 50, currency: "GBP" }],
    ["only proposals: no revenue, no active projects", "c2", { total: 2, proposals: 2, production: 0, active: 0, billing: 0, costs: 0, currency: null }],
  ])("%s", (_name, id, expected) => {
    expect(totals.get(id)).toEqual(expected);
  });

  it("skips projects without a client and counts one without a status category as active production", () => {
    expect([...totals.keys()]).toEqual(["c1", "c2"]);
    expect(projectTotalsByClient([project({ client_id: "c3" })]).get("c3")).toMatchObject({ production: 1, active: 1, currency: "EUR" });
  });
});

describe("client summary", () => {
  const displayed = getDisplayCurrency();
  afterEach(() => setDisplayCurrency(displayed));
  const statuses = buildStatusConfigs([{ _id: "s1", name: "Active" }]);
  const tiers = buildTierConfigs([
    { _id: "t-gbp", name: "Gold", contract_currency: "GBP" },
    { _id: "t-empty", name: "Silver", contract_currency: "", billing_configuration: { currency: "USD" } },
  ]);
  const ctx = (over: Partial<SummaryContext> = {}): SummaryContext => ({
    statusesById: byIdMap(statuses),
    tiersById: byIdMap(tiers),
    employeesById: new Map([
      ["e1", { name: "Elena Marinova" }],
      ["e2", { first_name: "Ana", last_name: "Petrova" }],
    ]),
    projectTotals: projectTotalsByClient([project({ client_id: "c1", ...money(300, 120, "BGN") })]),
    defaultCurrency: "USD",
    now: () => "2026-03-01T00:00:00.000Z",
    ...over,
  });

  it("derives every field of a full record", () => {
    const summary = toClientSummary(
      { _id: "c1", name: "Harbor", status_id: "s1", tier_id: "t-gbp", account_manager_id: "e2", preferred_communication_method: "Slack", communication_preference: "phone", tags: ["retail", 3], updated_at: "2026-02-10" },
      ctx(),
    );
    expect(summary).toEqual({
      id: "c1", name: "Harbor", legal_name: "Harbor", industry: "", website: "", status: "active", tier: "gold", status_id: "s1", tier_id: "t-gbp",
      account_manager_id: "e2", account_manager_name: "Ana Petrova", total_revenue: 300, lifetime_value: 300, internal_costs: 120, gross_profit: 180,
      revenue_currency: "GBP", active_project_count: 1, total_project_count: 1, production_count: 1, proposal_count: 0,
      communication_preference: "slack", tags: ["retail"], updated_at: "2026-02-10",
    });
  });

  it("an unknown or empty status and tier read as none; an empty record gets the defaults", () => {
    expect(toClientSummary({ _id: "c9", status_id: "gone", tier_id: "" }, ctx())).toMatchObject({
      name: "", status: "none", tier: "none", account_manager_id: null, account_manager_name: "", total_revenue: 0, gross_profit: 0,
      communication_preference: "email", tags: [], updated_at: "2026-03-01T00:00:00.000Z",
    });
  });

  it.each([
    ["the override wins", { billing_overrides: { currency: "EUR" }, tier_id: "t-gbp" }, "EUR"],
    ["then the tier's contract currency", { tier_id: "t-gbp" }, "GBP"],
    ["then the tier's billing currency", { tier_id: "t-empty" }, "USD"],
    ["then the first production project", { _id: "c1" }, "BGN"],
    ["then the company's currency", { _id: "c5" }, "USD"],
    ["an unknown code becomes the display currency", { billing_overrides: { currency: "CHF" } }, "BGN"],
  ])("revenue currency: %s", (_name, record, expected) => {
    setDisplayCurrency("BGN");
    expect(toClientSummary({ _id: "c5", ...record }, ctx()).revenue_currency).toBe(expected);
  });
});

describe("activity counts", () => {
  it("counts open and closed work overall and since the month's first day, compared as text", () => {
    const month = "2026-03-01";
    const counts = buildActivityCounts(
      [
        { client_id: "c1", status: "Open", created_at: "2026-03-01T00:00:00Z" },
        { client_id: "c1", status: "RESOLVED", created_at: "2026-03-15" },
        { client_id: "c1", status: "closed", createdAt: "2026-02-28T23:59:59Z" },
        { client_id: "c1", status: "in_progress" },
        { status: "open", created_at: "2026-03-02" },
      ],
      [
        { client_id: "c1", status: "implemented", created_at: "2026-03-03" },
        { client_id: "c2", status: "submitted", created_at: "2026-03-03" },
        { client_id: "c2", status: "completed", created_at: "2026-01-03" },
      ],
      month,
    );
    expect(counts.get("c1")).toEqual({
      ...emptyActivityCounts(),
      incidents: 4, incOpen: 2, incResolved: 2, incMonthTotal: 2, incMonthOpen: 1, incMonthResolved: 1,
      changes: 1, chCompleted: 1, chMonthTotal: 1, chMonthCompleted: 1,
    });
    expect(counts.get("c2")).toEqual({ ...emptyActivityCounts(), changes: 2, chOpen: 1, chCompleted: 1, chMonthTotal: 1, chMonthOpen: 1 });
    expect([...counts.keys()]).toEqual(["c1", "c2"]);
  });

  it.each([
    [new Date(2026, 0, 31, 23, 30), "2026-01-01"],
    [new Date(2026, 11, 1, 0, 0), "2026-12-01"],
  ])("month start of %s is %s in local time", (now, expected) => {
    expect(monthStartText(now)).toBe(expected);
  });
});

describe("client website", () => {
  it.each([
    ["https://harbor.example/shop", "https://harbor.example/shop"],
    ["  http://harbor.example  ", "http://harbor.example/"],
    ["lumendental.example", "https://lumendental.example/"],
    ["www.example.com/path?q=1", "https://www.example.com/path?q=1"],
    ["example.com:8080/app", "https://example.com:8080/app"],
    ["javascript:alert(document.domain)", null],
    ["JavaScript:alert(1)", null],
    ["data:text/html,<b>x</b>", null],
    ["file:///etc/passwd", null],
    ["mailto:a@b.example", null],
    ["", null],
    ["   ", null],
  ])("%j opens as %j", (typed, expected) => {
    expect(clientWebsiteUrl(typed)).toBe(expected);
  });

  it("is shown without its web scheme", () => {
    expect(websiteText("https://harbor.example")).toBe("harbor.example");
    expect(websiteText("HTTP://a.example/x")).toBe("a.example/x");
    expect(websiteText("lumen.example")).toBe("lumen.example");
  });
});
