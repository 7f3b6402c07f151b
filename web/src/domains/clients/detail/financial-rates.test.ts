import { describe, expect, it } from "vitest";

import type { TierOption } from "./client-options";
import { serviceBillingRates } from "../support/service-billing";
import { companySettingsRecordOf } from "../support/support-pricing-override";
import { emergencyRate, recentInvoices } from "./financial-rates";

const tier = (billing: Record<string, unknown>, sla: Record<string, unknown> = {}): TierOption => ({
  id: "t1",
  name: "Gold",
  color: "#C9A765",
  billing_configuration: billing,
  sla_configuration: sla,
  change_lead_time_days: 0,
  requires_change_approval: false,
});

describe("the support rates a client is billed at", () => {
  it.each<[what: string, client: Record<string, unknown>, t: TierOption | null, settings: Record<string, unknown> | null, expected: Record<string, unknown>]>([
    [
      "a tier in the editor's names",
      {},
      tier({ incidents_included_monthly: 3, incident_overage_rate: 90, change_rate_per_hour: 120, emergency_premium_multiplier: 2 }),
      null,
      { incidentsIncluded: 3, overageRate: 90, changeRate: 120, emergencyMultiplier: 2, changePricingMode: "per_hour" },
    ],
    [
      "a tier in the support pages' names",
      {},
      tier({ incident_overage_rate: 50, change_request_rate: 80, emergency_multiplier: 3 }, { incidents_per_month: 4 }),
      null,
      { incidentsIncluded: 4, overageRate: 50, changeRate: 80, emergencyMultiplier: 3 },
    ],
    [
      "a tier without overage or multiplier",
      { billing_overrides: { default_hourly_rate: 85 } },
      tier({ change_rate_per_hour: 100 }),
      null,
      { incidentsIncluded: 0, overageRate: 85, changeRate: 100, emergencyMultiplier: 1.5 },
    ],
    [
      "no tier: the company's prices, the client's own where set",
      { support_pricing_change_price: 0 },
      null,
      { support_pricing_incident_price: 60, support_pricing_change_price: 150, support_pricing_change_mode: "per_hour" },
      { incidentsIncluded: 0, overageRate: 60, changeRate: 0, emergencyMultiplier: 1, changePricingMode: "per_hour" },
    ],
    ["no tier and no settings yet", {}, null, null, { overageRate: 0, changeRate: 0, emergencyMultiplier: 1, changePricingMode: "flat" }],
  ])("%s", (_what, client, t, settings, expected) => {
    expect(serviceBillingRates(client, t, settings)).toMatchObject(expected);
  });

  it("the emergency rate is the change rate times the multiplier", () => {
    expect(emergencyRate({ incidentsIncluded: 0, overageRate: 0, changeRate: 120, emergencyMultiplier: 1.5, changePricingMode: "per_hour" })).toBe(180);
  });

  it.each([
    [[{ _id: "s1" }], "s1"],
    [{ data: [{ _id: "s2" }] }, "s2"],
    [{ _id: "s3" }, "s3"],
    [[], undefined],
  ])("the settings record of %j", (reply, id) => expect(companySettingsRecordOf(reply)?._id).toBe(id));
});

describe("recent invoices", () => {
  it("are the five newest by issue date, else by creation", () => {
    const invoices = [
      { invoice_number: "A", issue_date: "2026-01-01" },
      { invoice_number: "B", issue_date: "2026-03-01" },
      { invoice_number: "C", created_at: "2026-05-01T10:00:00Z" },
      { invoice_number: "D", issue_date: "2026-02-01" },
      { invoice_number: "E", issue_date: "2025-12-01" },
      { invoice_number: "F", issue_date: "2026-04-01" },
      { invoice_number: "G" },
    ];
    expect(recentInvoices(invoices).map((i) => i.invoice_number)).toEqual(["C", "F", "B", "D", "A"]);
  });
});
