import { describe, expect, it } from "vitest";

import type { Project } from "../../../api/records/work";
import {
  clientView,
  closeFreezeRange,
  contactView,
  hasPortalAccess,
  inAnyWindow,
  marginPct,
  parseTags,
  portalPermissionsOf,
  primaryContact,
  projectMoney,
  websiteLabel,
} from "./client-view";
import { freezePeriodsBody } from "../support/freeze-periods";
import { sundayMonthCells } from "./freeze-periods-dialog";

describe("the client as shown", () => {
  const statuses = [{ _id: "st-active", name: "Active" }];
  const tiers = [{ _id: "tier-gold", name: "Gold" }];

  it("names status and tier from the service's lists and prefers the full record", () => {
    const view = clientView(
      { _id: "c1", name: "Old name", notes: "listed notes", tier: "Listed" },
      { name: "Harbor Foods", status_id: "st-active", tier_id: "tier-gold", description: "", preferred_communication_method: "Slack", billing_address: { city: "Varna" } },
      statuses,
      tiers,
    );
    expect(view).toMatchObject({ id: "c1", name: "Harbor Foods", status: "active", tier: "gold", notes: "listed notes", communication_preference: "slack" });
    expect(view.address).toEqual({ street: "", city: "Varna", state: "", postal_code: "", country: "" });
  });

  it("without a tier id the record's own tier text stands, lower-cased, and e-mail is the default way to talk", () => {
    const view = clientView({ _id: "c1", tier: "Gold" }, undefined, statuses, tiers);
    expect(view.tier).toBe("gold");
    expect(view.communication_preference).toBe("email");
  });

  it("keeps the billing overrides it does not read itself, the tax rate among them", () => {
    const view = clientView({ _id: "c1", billing_overrides: { tax_rate: 9, default_hourly_rate: 85, currency: "BGN" } }, undefined, statuses, tiers);
    expect(view.billing_overrides).toEqual({ tax_rate: 9, default_hourly_rate: 85, currency: "BGN" });
  });

  it("keeps every other field of the record and lists missing lists as empty", () => {
    const view = clientView({ _id: "c1", revenue_currency: "USD", sla_tier: "Gold SLA" }, undefined, statuses, tiers);
    expect(view).toMatchObject({ revenue_currency: "USD", sla_tier: "Gold SLA", contacts: [], tags: [], change_freeze_windows: [] });
  });

  it.each([
    [" a, ,b ,, c ", ["a", "b", "c"]],
    ["", []],
    ["solo", ["solo"]],
  ])("tags %j are saved as %j", (text, tags) => expect(parseTags(text)).toEqual(tags));

  it.each([
    ["https://harbor.example/shop", "harbor.example/shop"],
    ["HTTP://harbor.example", "harbor.example"],
    ["harbor.example", "harbor.example"],
  ])("website %s reads %s", (url, label) => expect(websiteLabel(url)).toBe(label));
});

describe("contacts", () => {
  it("splits a bare name at the first space and takes phone and title from their older fields", () => {
    expect(contactView({ _id: "k1", name: "Maria del Mar", mobile: "+359", position: "Buyer" })).toMatchObject({
      first_name: "Maria",
      last_name: "del Mar",
      phone: "+359",
      job_title: "Buyer",
      is_primary: false,
    });
  });

  it("the primary contact is the first marked one, else the first", () => {
    const a = contactView({ _id: "a", name: "A" });
    const b = contactView({ _id: "b", name: "B", is_primary: true });
    expect(primaryContact([a, b])?.id).toBe("b");
    expect(primaryContact([a])?.id).toBe("a");
    expect(primaryContact([])).toBeUndefined();
  });

  it("portal access matches the e-mail without regard to case", () => {
    const users = [{ email: "Maria@Harbor.example" }];
    expect(hasPortalAccess({ email: "maria@harbor.example" }, users)).toBe(true);
    expect(hasPortalAccess({ email: "" }, [{ email: "" }])).toBe(false);
  });

  it("portal permissions default per resource and keep only known levels", () => {
    expect(portalPermissionsOf({ invoices: "none", projects: "admin", can_approve_changes: true })).toEqual({
      projects: "edit",
      incidents: "edit",
      changes: "edit",
      invoices: "none",
      contacts: "edit",
      service_plan: "view",
      company_profile: "edit",
      can_approve_projects: false,
      can_approve_changes: true,
    });
  });
});

describe("project money", () => {
  it.each<[string, Partial<Project> & Record<string, unknown>, { billing: number; costs: number; budget: number; currency: string }]>([
    ["profit analysis first", { budget_structure: { profit_analysis: { total_revenue: 900, total_cost: 300, currency: "USD" }, overall: { estimated_cost: 1000 } } }, { billing: 900, costs: 300, budget: 1000, currency: "USD" }],
    ["overall", { budget: { overall: { estimated_cost: 8000, actual_cost: 2500 } }, currency: "BGN" }, { billing: 8000, costs: 2500, budget: 8000, currency: "BGN" }],
    ["contract", { budget: { contract_terms: { contract_value: 5000 } } }, { billing: 5000, costs: 0, budget: 5000, currency: "EUR" }],
    ["fixed rate only", { budget: { billing_configuration: { fixed_project_rate: 700 } } }, { billing: 700, costs: 0, budget: 700, currency: "EUR" }],
    ["a bare number", { budget: 24000, currency: "EUR" }, { billing: 0, costs: 0, budget: 0, currency: "EUR" }],
  ])("%s", (_name, project, money) => expect(projectMoney(project as Project)).toEqual(money));

  it.each([
    [1000, 250, 75],
    [0, 100, 0],
  ])("billing %s and costs %s make a %s%% margin", (billing, costs, pct) => expect(marginPct(billing, costs)).toBe(pct));
});

describe("freeze periods", () => {
  it("a range clicked end first starts at the earlier day", () => {
    expect(closeFreezeRange("2026-12-31", "2026-12-20", "  ", " year end ", "Freeze 2")).toEqual({
      name: "Freeze 2",
      start_date: "2026-12-20",
      end_date: "2026-12-31",
      reason: "year end",
    });
  });

  it("keeps a period's recurring flag, so saving the list again keeps it recurring", () => {
    const view = clientView(
      {
        _id: "c1",
        change_freeze_windows: [
          { _id: "f1", name: "Year end", start_date: "2026-12-20T00:00:00Z", end_date: "2026-12-31", is_recurring: true },
          { id: "f2", name: "Launch", start_date: "2026-06-01", end_date: "2026-06-07", is_recurring: false },
          { name: "Old", start_date: "2026-01-01", end_date: "2026-01-02" },
        ],
      },
      undefined,
      [],
      [],
    );
    expect(view.change_freeze_windows.map((w) => [w.id, w.start_date, w.is_recurring])).toEqual([
      ["f1", "2026-12-20", true],
      ["f2", "2026-06-01", false],
      [undefined, "2026-01-01", undefined],
    ]);
    expect(freezePeriodsBody(view.change_freeze_windows).map((b) => b.is_recurring)).toEqual([true, false, false]);
  });

  it("marks the days inside any period, both ends included", () => {
    const windows = [{ name: "x", start_date: "2026-12-20", end_date: "2026-12-31", reason: "" }];
    expect(["2026-12-19", "2026-12-20", "2026-12-31", "2027-01-01"].map((d) => inAnyWindow(d, windows))).toEqual([false, true, true, false]);
  });

  it.each([
    [2026, 1, 0, 28],
    [2026, 2, 0, 31],
    [2024, 1, 4, 29],
    [2026, 11, 2, 31],
  ])("%s-%s starts after %s blanks and has %s days", (year, month, blanks, days) => {
    const cells = sundayMonthCells(year, month);
    expect(cells.findIndex((c) => c !== null)).toBe(blanks);
    expect(cells.filter(Boolean)).toHaveLength(days);
    expect(cells[blanks]).toBe(`${year}-${String(month + 1).padStart(2, "0")}-01`);
  });
});
