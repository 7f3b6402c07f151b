import { describe, expect, it } from "vitest";

import { billingReadiness, issueSubTabs, type BillingSettings } from "./readiness";

describe("billingReadiness", () => {
  it.each<[string, BillingSettings | null, boolean, { isReady: boolean; keys: string[] }]>([
    ["blank currency, rate 0", { default_currency: "   ", default_tax_rate: 0 }, false, { isReady: false, keys: ["currency"] }],
    ["no rate", { default_currency: "EUR" }, false, { isReady: false, keys: ["taxRate"] }],
    ["null rate", { default_currency: "EUR", default_tax_rate: null }, false, { isReady: false, keys: ["taxRate"] }],
    ["both set", { default_currency: "EUR", default_tax_rate: 20 }, false, { isReady: true, keys: [] }],
    ["zero rate is a rate", { default_currency: "BGN", default_tax_rate: 0 }, false, { isReady: true, keys: [] }],
    ["still loading", { default_currency: "EUR", default_tax_rate: 20 }, true, { isReady: false, keys: [] }],
    ["no record (failed load)", null, false, { isReady: false, keys: ["currency", "taxRate"] }],
  ])("%s", (_name, settings, loading, expected) => {
    const readiness = billingReadiness(settings, loading);
    expect({ isReady: readiness.isReady, keys: readiness.issues.map((i) => i.key) }).toEqual(expected);
    expect(readiness.isLoading).toBe(loading);
  });

  it("points every issue to the general settings, once", () => {
    expect(issueSubTabs(billingReadiness(null, false).issues)).toEqual(["general"]);
  });
});
