import { describe, expect, it } from "vitest";

import { computeServiceBilling, inProgressCount, isBeforeMonth, serviceBillingRates, serviceTaxRate, type ServiceBillingRates } from "./service-billing";

const MARCH = new Date(2026, 2, 1);
const TIERED: ServiceBillingRates = { incidentsIncluded: 3, overageRate: 120, changeRate: 80, emergencyMultiplier: 1.5, changePricingMode: "per_hour" };
const FLAT: ServiceBillingRates = { incidentsIncluded: 0, overageRate: 50, changeRate: 300, emergencyMultiplier: 1, changePricingMode: "flat" };

const incident = (n: number, day: string, extra: Record<string, unknown> = {}) => ({
  _id: `inc-${n}`, incident_number: `INC-${n}`, title: `Incident ${n}`, status: "resolved", priority: "p3", created_at: `2026-03-${day}T10:00:00`, ...extra,
});
const change = (n: number, extra: Record<string, unknown> = {}) => ({
  _id: `chg-${n}`, change_number: `CHG-${n}`, title: `Change ${n}`, status: "completed", type: "normal", created_at: "2026-03-05T10:00:00", ...extra,
});

describe("serviceBillingRates", () => {
  const company = { support_pricing_incident_price: 80, support_pricing_change_price: 300, support_pricing_change_mode: "flat" };
  it.each([
    [
      "a tier saved by the tier editor",
      {},
      { billing_configuration: { incidents_included_monthly: 4, incident_overage_rate: 90, change_rate_per_hour: 110, emergency_premium_multiplier: 2 } },
      { incidentsIncluded: 4, overageRate: 90, changeRate: 110, emergencyMultiplier: 2, changePricingMode: "per_hour" },
    ],
    [
      "a tier under the support pages' names",
      {},
      { sla_configuration: { incidents_per_month: 2 }, billing_configuration: { incident_overage_rate: 70, change_request_rate: 95, emergency_multiplier: 1.75 } },
      { incidentsIncluded: 2, overageRate: 70, changeRate: 95, emergencyMultiplier: 1.75, changePricingMode: "per_hour" },
    ],
    [
      "a tier without billing: no quota, the client's hourly rate as overage, 1.5 for emergencies",
      { billing_overrides: { default_hourly_rate: 85 } },
      {},
      { incidentsIncluded: 0, overageRate: 85, changeRate: 0, emergencyMultiplier: 1.5, changePricingMode: "per_hour" },
    ],
    [
      "a tier's overage of 0 wins over the hourly rate",
      { billing_overrides: { default_hourly_rate: 85 } },
      { billing_configuration: { incident_overage_rate: 0 } },
      { incidentsIncluded: 0, overageRate: 0, changeRate: 0, emergencyMultiplier: 1.5, changePricingMode: "per_hour" },
    ],
    ["no tier: the company's prices", {}, null, { incidentsIncluded: 0, overageRate: 80, changeRate: 300, emergencyMultiplier: 1, changePricingMode: "flat" }],
    [
      "no tier: the client's own price and mode",
      { support_pricing_incident_price: 0, support_pricing_change_mode: "per_hour", support_pricing_change_price: 60 },
      null,
      { incidentsIncluded: 0, overageRate: 0, changeRate: 60, emergencyMultiplier: 1, changePricingMode: "per_hour" },
    ],
  ])("%s", (_name, client, tier, expected) => {
    expect(serviceBillingRates(client, tier, company)).toEqual(expected);
  });

  it("prices a client without a tier before the company settings arrive by its own values", () => {
    expect(serviceBillingRates({ support_pricing_change_price: 40 }, null, null)).toEqual({
      incidentsIncluded: 0, overageRate: 0, changeRate: 40, emergencyMultiplier: 1, changePricingMode: "flat",
    });
  });
});

describe("serviceTaxRate", () => {
  it.each([
    ["the client's rate", { billing_overrides: { tax_rate: 9 } }, { default_tax_rate: 20 }, 9],
    ["the client's 0", { billing_overrides: { tax_rate: 0 } }, { default_tax_rate: 20 }, 0],
    ["the company's default", {}, { default_tax_rate: 18 }, 18],
    ["20 without either", {}, null, 20],
  ])("%s", (_name, client, company, rate) => {
    expect(serviceTaxRate(client, company)).toBe(rate);
  });
});

describe("computeServiceBilling: incidents", () => {
  const five = [incident(5, "20"), incident(1, "02"), incident(3, "10"), incident(2, "05"), incident(4, "15")];

  it("includes the oldest incidents up to the quota and bills the rest at the overage rate", () => {
    const bill = computeServiceBilling(MARCH, five, [], TIERED, 20, true);
    expect([bill.incidentCount, bill.includedCount, bill.overCount, bill.overageTotal]).toEqual([5, 3, 2, 240]);
    expect(bill.rows.map((r) => [r.number, r.isIncluded, r.billableAmount, r.breakdown.kind])).toEqual([
      ["INC-5", false, 120, "incidentOverage"],
      ["INC-4", false, 120, "incidentOverage"],
      ["INC-3", true, 0, "incidentIncluded"],
      ["INC-2", true, 0, "incidentIncluded"],
      ["INC-1", true, 0, "incidentIncluded"],
    ]);
  });

  it("counts neither cancelled nor not-billable incidents, nor those outside the month or undated", () => {
    const others = [
      incident(6, "03", { status: "cancelled" }),
      incident(7, "04", { billing_status: "not_billable" }),
      { ...incident(8, "01"), created_at: "2026-04-01T00:00:00" },
      { ...incident(9, "01"), created_at: "2026-02-28T23:59:00" },
      { ...incident(10, "01"), created_at: "" },
      { ...incident(11, "01"), created_at: "soon" },
    ];
    const bill = computeServiceBilling(MARCH, [incident(1, "02"), ...others], [], TIERED, 20, true);
    expect(bill.rows.map((r) => r.number)).toEqual(["INC-1"]);
  });

  it("names a flat incident price for a client without a tier", () => {
    const bill = computeServiceBilling(MARCH, [incident(1, "02", { priority: "p1" })], [], FLAT, 20, false);
    expect(bill.rows[0]).toMatchObject({ mix: "P1", mixTone: "terracotta", billableAmount: 50, breakdown: { kind: "incidentFlat", rate: 50, total: 50 } });
  });
});

describe("computeServiceBilling: changes", () => {
  it("prices per hour, emergencies at the multiplier", () => {
    const bill = computeServiceBilling(MARCH, [], [change(1, { billable_hours: 2.5 }), change(2, { billable_hours: 2, type: "emergency" }), change(3)], TIERED, 20, true);
    expect(bill.rows.map((r) => [r.number, r.hours, r.billableAmount, r.breakdown.kind])).toEqual([
      ["CHG-1", 2.5, 200, "changeNormal"],
      ["CHG-2", 2, 240, "changeEmergency"],
      ["CHG-3", 0, 0, "changeNormal"],
    ]);
    expect([bill.standardCount, bill.emergencyCount, bill.standardTotal, bill.emergencyTotal, bill.changeTotal]).toEqual([2, 1, 200, 240, 440]);
  });

  it("prices flat changes whatever their hours", () => {
    const bill = computeServiceBilling(MARCH, [], [change(1, { billable_hours: 7 }), change(2, { type: "emergency" })], FLAT, 20, false);
    expect(bill.rows.map((r) => [r.billableAmount, r.breakdown.kind])).toEqual([[300, "changeFlat"], [300, "changeFlat"]]);
    expect(bill.changeTotal).toBe(600);
  });

  it("dates a change by its end, leaves rejected ones out", () => {
    const changes = [
      change(1, { actual_end_date: "2026-04-02T10:00:00" }),
      change(2, { status: "rejected", billable_hours: 1 }),
      change(3, { created_at: "2026-02-20T10:00:00", actual_end_date: "2026-03-03T10:00:00", billable_hours: 1 }),
    ];
    expect(computeServiceBilling(MARCH, [], changes, TIERED, 20, true).rows.map((r) => r.number)).toEqual(["CHG-3"]);
    expect(computeServiceBilling(new Date(2026, 3, 1), [], changes, TIERED, 20, true).rows.map((r) => r.number)).toEqual(["CHG-1"]);
  });
});

describe("computeServiceBilling: totals", () => {
  it("takes written-off items out of the subtotal and adds VAT in cents", () => {
    const bill = computeServiceBilling(MARCH, [], [change(1, { billable_hours: 3 }), change(2, { billable_hours: 1, billing_status: "written_off" })], TIERED, 20, true);
    expect([bill.grossBillable, bill.writtenOff, bill.subtotal, bill.vat, bill.totalInclTax]).toEqual([320, 80, 240, 48, 288]);
  });

  it.each([
    [333.33, 20, 66.67, 400],
    [0.1, 25, 0.03, 0.13],
    [100, 0, 0, 100],
  ])("a subtotal of %s at %s %% gives VAT %s", (amount, rate, vat, total) => {
    const rates = { ...FLAT, changeRate: amount };
    const bill = computeServiceBilling(MARCH, [], [change(1)], rates, rate, false);
    expect([bill.subtotal, bill.vat, bill.totalInclTax]).toEqual([amount, vat, total]);
  });

  it("adds amounts in cents", () => {
    const rates = { ...TIERED, incidentsIncluded: 0, overageRate: 0.1 };
    const bill = computeServiceBilling(MARCH, [incident(1, "02"), incident(2, "03"), incident(3, "04")], [], rates, 0, true);
    expect(bill.subtotal).toBe(0.3);
  });
});

describe("inProgressCount", () => {
  it("counts billable work not yet finished in any month", () => {
    const incidents = [incident(1, "02", { status: "open" }), incident(2, "02", { status: "in_progress", created_at: "2025-01-01" }), incident(3, "02"), incident(4, "02", { status: "open", billing_status: "billed" })];
    const changes = [change(1, { status: "scheduled" }), change(2, { status: "failed" }), change(3, { status: "draft", billing_status: "not_billable" })];
    expect(inProgressCount(incidents, changes)).toBe(3);
  });
});

describe("isBeforeMonth", () => {
  it.each([
    [new Date(2026, 1, 1), true],
    [new Date(2026, 2, 1), false],
    [new Date(2026, 3, 1), false],
  ])("%s", (period, before) => {
    expect(isBeforeMonth(period, new Date(2026, 2, 18))).toBe(before);
  });
});
