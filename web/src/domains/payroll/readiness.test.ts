import { describe, expect, it } from "vitest";

import { payrollReadiness, subTabsOf } from "./readiness";

const READY = {
  company: [{ default_currency: "EUR", standard_hours_per_day: 8, standard_hours_per_week: 40 }],
  payroll: [{ default_currency: "EUR" }],
  components: [{ name: "Tax" }],
  rates: { data: [{ overtime_rate_regular: 1.5 }] },
};

describe("payrollReadiness", () => {
  it.each([
    ["a complete setup", READY, []],
    ["no components and no currency", { ...READY, components: [], payroll: [{ default_currency: "" }], company: [{ standard_hours_per_day: 8, standard_hours_per_week: 40 }] }, ["components", "currency"]],
    ["payroll settings without the field fall to the company's", { ...READY, payroll: [{}] }, []],
    ["payroll settings of blanks win over the company's", { ...READY, payroll: { data: { default_currency: "  " } } }, ["currency"]],
    ["a week of 0 hours", { ...READY, company: [{ default_currency: "EUR", standard_hours_per_day: 8, standard_hours_per_week: 0 }] }, ["workingHours"]],
    ["no labour-law rates", { ...READY, rates: [] }, ["laborLawRates"]],
  ])("%s", (_name, replies, keys) => {
    const r = payrollReadiness(replies, false);
    expect(r.issues.map((i) => i.key)).toEqual(keys);
    expect(r.isReady).toBe(keys.length === 0);
  });

  it("is not ready while loading, and names each sub-tab once", () => {
    expect(payrollReadiness(READY, true).isReady).toBe(false);
    const r = payrollReadiness({ company: [], payroll: [], components: [], rates: [] }, false);
    expect(subTabsOf(r.issues)).toEqual(["payroll", "general", "compliance"]);
  });
});
