import { describe, expect, it } from "vitest";

import { billingReadiness } from "../../domains/billing/readiness";
import { badgeCount, blockingIssues, unbilledCount } from "./billing-counts";
import { billingDefaults } from "./use-billing-data";

describe("unbilledCount", () => {
  it("counts the billable records of every list that still wait for an invoice", () => {
    const count = unbilledCount({
      vendorBills: [
        { is_billable_to_client: true, billing_status: "unbilled", client_id: "c1" },
        { is_billable_to_client: true, client_id: "c1" },
        { is_billable_to_client: true, billing_status: "billed", client_id: "c1" },
        { is_billable_to_client: false, client_id: "c1" },
        { is_billable_to_client: true },
      ],
      operatingExpenses: [{ is_billable_to_client: true, billing_status: "written_off", client_id: "c2" }],
      companyAssets: [{ is_billable_to_client: "yes", client_id: "c2" }],
      incidents: [
        { billing_status: "unbilled", status: "resolved", client_id: "c1" },
        { billing_status: "not_billable", status: "resolved", client_id: "c1" },
        { status: "cancelled", client_id: "c1" },
        { billing_status: "written_off", status: "resolved", client_id: "c1" },
        { status: "closed" },
      ],
      changeRequests: [
        { status: "completed", client_id: "c1" },
        { status: "rejected", client_id: "c1" },
        { billing_status: "billed", status: "completed", client_id: "c1" },
      ],
    });
    expect(count).toBe(5);
  });

  it.each<[number, string]>([
    [1, "1"],
    [99, "99"],
    [100, "99+"],
    [150, "99+"],
  ])("a count of %d reads %s", (n, text) => {
    expect(badgeCount(n)).toBe(text);
  });

  it("blocks invoicing only once the settings have loaded incomplete", () => {
    expect(blockingIssues(billingReadiness(null, true))).toBeNull();
    expect(blockingIssues(billingReadiness({ default_currency: "EUR", default_tax_rate: 0 }, false))).toBeNull();
    expect(blockingIssues(billingReadiness({ default_currency: "EUR" }, false))?.map((i) => i.key)).toEqual(["taxRate"]);
  });
});

describe("billingDefaults", () => {
  it.each<[Record<string, unknown> | null, number, string]>([
    [{ default_tax_rate: 0, default_currency: "BGN" }, 0, "BGN"],
    [{ default_tax_rate: 7.5, default_currency: "GBP" }, 7.5, "GBP"],
    [{ default_tax_rate: null, default_currency: "JPY" }, 20, "EUR"],
    [null, 20, "EUR"],
  ])("%j gives %d % in %s", (settings, taxRate, currency) => {
    expect(billingDefaults(settings)).toEqual({ taxRate, currency });
  });
});
