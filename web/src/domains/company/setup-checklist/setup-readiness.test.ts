import { describe, expect, it } from "vitest";

import { readinessOf, setupPrereqs, type SetupReplies } from "./setup-readiness";

const COMPLETE: SetupReplies = {
  companySettings: [{ default_currency: "EUR", default_tax_rate: 20, standard_hours_per_day: 8, standard_hours_per_week: 40 }],
  payrollSettings: [],
  payrollComponents: [{ id: "c1" }],
  laborLawRates: { data: [{ id: "r1" }] },
};

const unmet = (replies: Partial<SetupReplies>) =>
  setupPrereqs({ ...COMPLETE, ...replies })
    .filter((p) => !p.satisfied)
    .map((p) => p.key);

describe("setup prerequisites", () => {
  it.each<[string, Partial<SetupReplies>, string[]]>([
    ["everything set", {}, []],
    ["a tax rate of 0 counts as set", { companySettings: [{ ...(COMPLETE.companySettings as object[])[0], default_tax_rate: 0 }] }, []],
    ["a missing tax rate", { companySettings: [{ default_currency: "EUR", standard_hours_per_day: 8, standard_hours_per_week: 40 }] }, ["taxRate"]],
    ["a currency only in the payroll settings", { companySettings: [{ default_tax_rate: 5, standard_hours_per_day: 8, standard_hours_per_week: 40 }], payrollSettings: { data: [{ default_currency: "BGN" }] } }, []],
    ["a blank currency everywhere", { companySettings: [{ default_currency: "  ", default_tax_rate: 5, standard_hours_per_day: 8, standard_hours_per_week: 40 }], payrollSettings: [{ default_currency: "" }] }, ["currency"]],
    ["8 hours a day and 0 a week", { companySettings: [{ default_currency: "EUR", default_tax_rate: 5, standard_hours_per_day: 8, standard_hours_per_week: 0 }] }, ["workingHours"]],
    ["no components and no rates", { payrollComponents: [], laborLawRates: undefined }, ["payrollComponents", "laborLawRates"]],
    ["nothing read yet", { companySettings: undefined, payrollSettings: undefined, payrollComponents: undefined, laborLawRates: undefined }, ["currency", "taxRate", "workingHours", "payrollComponents", "laborLawRates"]],
  ])("%s", (_name, replies, keys) => {
    expect(unmet(replies)).toEqual(keys);
  });

  it("names the modules and settings tab of each prerequisite", () => {
    expect(setupPrereqs(COMPLETE).map((p) => [p.key, p.affectedModules, p.settingsSubTab])).toEqual([
      ["currency", ["billing", "payroll"], "general"],
      ["taxRate", ["billing"], "general"],
      ["workingHours", ["payroll", "shifts"], "general"],
      ["payrollComponents", ["payroll"], "payroll"],
      ["laborLawRates", ["payroll"], "compliance"],
    ]);
  });

  it("is complete only once loaded with all satisfied", () => {
    const all = setupPrereqs(COMPLETE);
    expect([readinessOf(all, false).isComplete, readinessOf(all, true).isComplete]).toEqual([true, false]);
    expect(readinessOf(setupPrereqs({ ...COMPLETE, payrollComponents: [] }), false)).toMatchObject({ satisfiedCount: 4, totalCount: 5, isComplete: false });
  });
});
