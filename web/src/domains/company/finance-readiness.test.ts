import { describe, expect, it } from "vitest";

import { companySettingsRecord, financeReadiness } from "./finance-readiness";

describe("finance readiness", () => {
  it.each<[name: string, settings: Record<string, unknown> | null, expected: ReturnType<typeof financeReadiness>]>([
    [
      "everything set",
      { default_currency: "EUR", default_tax_rate: 0, standard_hours_per_day: 8, standard_hours_per_week: 40 },
      { hasCurrency: true, hasTaxRate: true, hasWorkingHours: true },
    ],
    [
      "a blank currency, no tax rate, no weekly hours",
      { default_currency: "  ", standard_hours_per_day: 8, standard_hours_per_week: 0 },
      { hasCurrency: false, hasTaxRate: false, hasWorkingHours: false },
    ],
    ["no settings at all", null, { hasCurrency: false, hasTaxRate: false, hasWorkingHours: false }],
  ])("%s", (_, settings, expected) => {
    expect(financeReadiness(settings)).toEqual(expected);
  });

  it.each<[reply: unknown, currency: string | undefined]>([
    [[{ default_currency: "BGN" }, { default_currency: "EUR" }], "BGN"],
    [{ data: [{ default_currency: "USD" }] }, "USD"],
    [{ default_currency: "GBP" }, "GBP"],
    [[], undefined],
  ])("reads the first record of %j", (reply, currency) => {
    expect(companySettingsRecord(reply)?.default_currency).toBe(currency);
  });
});
