import { describe, expect, it } from "vitest";

import { resolveSupportPricing } from "./support-pricing";

describe("resolveSupportPricing", () => {
  it.each([
    ["company prices", { support_pricing_incident_price: 80, support_pricing_change_price: 300, support_pricing_change_mode: "per_hour" }, {}, { incidentPrice: 80, changePrice: 300, changePricingMode: "per_hour" }],
    ["nothing set", {}, {}, { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" }],
    ["the client's own 0 replaces the company's price", { support_pricing_change_price: 300 }, { support_pricing_change_price: 0 }, { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" }],
    ["a null on the client keeps the company's", { support_pricing_incident_price: 60 }, { support_pricing_incident_price: null, support_pricing_change_mode: "per_hour" }, { incidentPrice: 60, changePrice: 0, changePricingMode: "per_hour" }],
  ])("%s", (_name, settings, client, expected) => {
    expect(resolveSupportPricing(settings, client)).toEqual(expected);
  });
});
