import { describe, expect, it } from "vitest";

import { resolveSupportPricing } from "./support-pricing";

describe("resolveSupportPricing", () => {
  const company = { support_pricing_incident_price: 80, support_pricing_change_price: 50 };
  it.each([
    ["company prices", { support_pricing_incident_price: 80, support_pricing_change_price: 300, support_pricing_change_mode: "per_hour" }, {}, { incidentPrice: 80, changePrice: 300, changePricingMode: "per_hour" }],
    ["company prices without a mode, a client with none of the fields", company, {}, { incidentPrice: 80, changePrice: 50, changePricingMode: "flat" }],
    ["the client's mode alone changes", company, { support_pricing_change_mode: "per_hour" }, { incidentPrice: 80, changePrice: 50, changePricingMode: "per_hour" }],
    ["the client's own 0 replaces the company's price", company, { support_pricing_incident_price: 0 }, { incidentPrice: 0, changePrice: 50, changePricingMode: "flat" }],
    ["a null on the client keeps the company's", company, { support_pricing_change_price: null }, { incidentPrice: 80, changePrice: 50, changePricingMode: "flat" }],
    ["nothing set", {}, {}, { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" }],
    ["no settings and no client", null, undefined, { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" }],
    ["a numeric text reads as its number", company, { support_pricing_incident_price: "120.5" }, { incidentPrice: 120.5, changePrice: 50, changePricingMode: "flat" }],
    ["a text that reads as no number is 0, not the company's", company, { support_pricing_change_price: "a lot" }, { incidentPrice: 80, changePrice: 0, changePricingMode: "flat" }],
    ["an empty text is set and gives 0", company, { support_pricing_incident_price: "" }, { incidentPrice: 0, changePrice: 50, changePricingMode: "flat" }],
    ["a company price as text", { support_pricing_change_price: " 75 " }, null, { incidentPrice: 0, changePrice: 75, changePricingMode: "flat" }],
    ["no number of another kind", { support_pricing_incident_price: true, support_pricing_change_price: Number.POSITIVE_INFINITY }, {}, { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" }],
    ["a client's unknown mode wins and is priced flat", { support_pricing_change_mode: "per_hour" }, { support_pricing_change_mode: "weekly" }, { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" }],
  ])("%s", (_name, settings, client, expected) => {
    expect(resolveSupportPricing(settings, client)).toEqual(expected);
  });
});
