import { describe, expect, it } from "vitest";

import {
  chooseOverrideMode,
  companySettingsRecordOf,
  effectivePricing,
  overrideBody,
  overrideDraftOf,
  overrideProblem,
  type OverrideDraft,
} from "./support-pricing-override";

const COMPANY = { support_pricing_incident_price: 80, support_pricing_change_price: 150, support_pricing_change_mode: "per_hour" };

describe("effectivePricing", () => {
  it.each([
    ["inherits the company's incident price", {}, COMPANY, { amount: 80, stated: true, overridden: false }, "per_hour"],
    ["the client's 0 is an override, stated, not missing", { support_pricing_incident_price: 0 }, COMPANY, { amount: 0, stated: true, overridden: true }, "per_hour"],
    ["nobody states a price", {}, null, { amount: 0, stated: false, overridden: false }, "flat"],
    ["the client's mode alone", { support_pricing_change_mode: "flat" }, COMPANY, { amount: 80, stated: true, overridden: false }, "flat"],
  ])("%s", (_name, client, company, incident, mode) => {
    const pricing = effectivePricing(client, company);
    expect(pricing.incident).toEqual(incident);
    expect(pricing.mode).toBe(mode);
  });

  it("badges the change price by the client's change price alone", () => {
    const flatWithoutPrice = effectivePricing({ support_pricing_change_mode: "flat", support_pricing_change_price: null }, COMPANY);
    expect(flatWithoutPrice.change).toEqual({ amount: 150, stated: true, overridden: false });
    expect(flatWithoutPrice.mode).toBe("flat");
    expect(effectivePricing({ support_pricing_change_mode: "flat", support_pricing_change_price: 200 }, COMPANY).change.overridden).toBe(true);
  });
});

describe("override draft", () => {
  it.each([
    ["nothing of its own", {}, { incident: "", mode: "inherit", change: "" }],
    ["an incident price of 0 and a flat change", { support_pricing_incident_price: 0, support_pricing_change_mode: "flat", support_pricing_change_price: 200 }, { incident: "0", mode: "flat", change: "200" }],
    ["a change price without a mode starts empty", { support_pricing_change_price: 90 }, { incident: "", mode: "inherit", change: "" }],
    ["a mode without a price", { support_pricing_change_mode: "per_hour" }, { incident: "", mode: "per_hour", change: "" }],
  ])("starts from %s", (_name, client, draft) => {
    expect(overrideDraftOf(client)).toEqual(draft);
  });

  it("empties the change field when a mode is chosen", () => {
    expect(chooseOverrideMode({ incident: "5", mode: "flat", change: "200" }, "per_hour")).toEqual({ incident: "5", mode: "per_hour", change: "" });
  });

  it.each<[string, OverrideDraft, ReturnType<typeof overrideProblem>]>([
    ["a mode without a price", { incident: "", mode: "flat", change: "  " }, "modeRequiresValue"],
    ["inherit with no price", { incident: "", mode: "inherit", change: "" }, null],
    ["a negative incident price", { incident: "-1", mode: "inherit", change: "" }, "invalidPrice"],
    ["a change price that is no number", { incident: "", mode: "per_hour", change: "abc" }, "invalidPrice"],
    ["a price of 0", { incident: "0", mode: "flat", change: "0" }, null],
  ])("%s", (_name, draft, problem) => {
    expect(overrideProblem(draft)).toBe(problem);
  });

  it.each<[string, OverrideDraft, ReturnType<typeof overrideBody>]>([
    ["everything inherited sends three nulls", { incident: "", mode: "inherit", change: "" }, { support_pricing_incident_price: null, support_pricing_change_mode: null, support_pricing_change_price: null }],
    ["a flat change and an incident price", { incident: "80.5", mode: "flat", change: "200" }, { support_pricing_incident_price: 80.5, support_pricing_change_mode: "flat", support_pricing_change_price: 200 }],
    ["0 is sent as 0", { incident: "0", mode: "per_hour", change: "0" }, { support_pricing_incident_price: 0, support_pricing_change_mode: "per_hour", support_pricing_change_price: 0 }],
  ])("%s", (_name, draft, body) => {
    expect(overrideBody(draft)).toEqual(body);
  });
});

describe("companySettingsRecordOf", () => {
  it.each([
    ["a list", [{ _id: "s1" }], { _id: "s1" }],
    ["a list under data", { data: [{ _id: "s2" }] }, { _id: "s2" }],
    ["the record itself", { _id: "s3" }, { _id: "s3" }],
    ["an empty list", [], null],
    ["nothing", undefined, null],
  ])("%s", (_name, reply, record) => {
    expect(companySettingsRecordOf(reply)).toEqual(record);
  });
});
