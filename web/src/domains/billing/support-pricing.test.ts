import { describe, expect, it } from "vitest";

import {
  clientSupportRates,
  priceChange,
  priceIncident,
  supportRatesByClient,
  type FallbackSupportPricing,
} from "./support-pricing";

const NONE: FallbackSupportPricing = { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" };
const tier = (billing: Record<string, unknown>, extra: Record<string, unknown> = {}) => ({ _id: "t1", billing_configuration: billing, ...extra });

describe("clientSupportRates", () => {
  it.each([
    ["the tier's overage rate", {}, tier({ incident_overage_rate: 120 }), 120],
    ["the client's default hourly rate without one", { billing_overrides: { default_hourly_rate: 90 } }, tier({}), 90],
    ["a tier rate of 0 is used as it is", { billing_overrides: { default_hourly_rate: 120 } }, tier({ incident_overage_rate: 0 }), 0],
    ["the tier's rate before the override", { billing_overrides: { default_hourly_rate: 120 } }, tier({ incident_overage_rate: 95 }), 95],
  ])("prices an incident at %s", (_name, client, t, rate) => {
    expect(clientSupportRates(client, t, NONE, "EUR").overageRate).toBe(rate);
  });

  it.each([
    ["the tier editor's names", tier({ change_rate_per_hour: 110, emergency_premium_multiplier: 2 })],
    ["the billing pages' names", tier({ change_request_rate: 110, emergency_multiplier: 2 })],
  ])("prices changes of a tier saved under %s at its rates, not at 0", (_name, t) => {
    expect(clientSupportRates({}, t, NONE, "EUR")).toMatchObject({ changeRate: 110, emergencyMultiplier: 2 });
  });

  it("takes the currency from the configuration, the tier's contract, the client, then the default", () => {
    expect(clientSupportRates({}, tier({ currency: "USD" }), NONE, "EUR").currency).toBe("USD");
    expect(clientSupportRates({}, tier({}, { contract_currency: "GBP" }), NONE, "EUR").currency).toBe("GBP");
    expect(clientSupportRates({ billing_overrides: { currency: "BGN" } }, tier({}), NONE, "EUR").currency).toBe("BGN");
    expect(clientSupportRates({}, tier({}), NONE, "USD").currency).toBe("USD");
  });

  it("falls back to the support prices without a tier configuration", () => {
    const rates = clientSupportRates({ billing_overrides: { currency: "GBP" } }, { _id: "t1" }, { incidentPrice: 40, changePrice: 300, changePricingMode: "flat" }, "EUR");
    expect(rates).toEqual({ overageRate: 40, changeRate: 300, emergencyMultiplier: 1, changePricingMode: "flat", currency: "GBP" });
  });

  it("finds each client's tier by id", () => {
    const rates = supportRatesByClient(
      [{ _id: "c1", tier_id: "t1" }, { id: "c2" }, { name: "no id" }],
      [tier({ change_request_rate: 100 })],
      () => ({ incidentPrice: 5, changePrice: 7, changePricingMode: "per_hour" }),
      "EUR",
    );
    expect([...rates.keys()]).toEqual(["c1", "c2"]);
    expect(rates.get("c1")).toMatchObject({ changeRate: 100, emergencyMultiplier: 1.5, changePricingMode: "per_hour" });
    expect(rates.get("c2")).toMatchObject({ overageRate: 5, changeRate: 7 });
  });
});

describe("ticket prices", () => {
  const perHour = clientSupportRates({}, tier({ change_request_rate: 100 }), NONE, "EUR");
  const flat = clientSupportRates({}, undefined, { incidentPrice: 0, changePrice: 300, changePricingMode: "flat" }, "EUR");
  it.each([
    ["a normal change of 2.5 hours", perHour, { billable_hours: 2.5 }, { hours: 2.5, rate: 100, amount: 250 }],
    ["an emergency change at the default multiplier", perHour, { billable_hours: 2.5, type: "emergency" }, { hours: 2.5, rate: 150, amount: 375 }],
    ["an emergency change with no multiplier of its own at 80", clientSupportRates({}, tier({ change_request_rate: 80 }), NONE, "EUR"), { billable_hours: 2.5, type: "emergency" }, { hours: 2.5, rate: 120, amount: 300 }],
    ["1.333 hours at 75, rounded to cents", clientSupportRates({}, tier({ change_request_rate: 75 }), NONE, "EUR"), { billable_hours: 1.333 }, { hours: 1.333, rate: 75, amount: 99.98 }],
    ["`hours` when no billable hours are stored", perHour, { hours: 1 }, { hours: 1, rate: 100, amount: 100 }],
    ["a flat change whatever its hours", flat, { billable_hours: 7 }, { hours: 7, rate: 300, amount: 300 }],
    ["a change of a client that is not loaded", undefined, { billable_hours: 3 }, { hours: 3, rate: 0, amount: 0 }],
  ])("%s", (_name, rates, change, expected) => {
    expect(priceChange(rates, change)).toMatchObject(expected);
  });

  it("charges an incident once at the overage rate, with no hours", () => {
    expect(priceIncident(clientSupportRates({}, tier({ incident_overage_rate: 120 }), NONE, "EUR"))).toEqual({ hours: 0, rate: 120, amount: 120 });
    expect(priceIncident(undefined).amount).toBe(0);
  });
});
