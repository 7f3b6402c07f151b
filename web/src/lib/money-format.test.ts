import { beforeEach, describe, expect, it } from "vitest";

import { setDisplayCurrency } from "./money-currency";
import {
  currencySymbol,
  formatCurrencyTotals,
  formatMoney,
  formatMoneyCompact,
  normalizeCurrency,
  sumByCurrency,
} from "./money-format";

beforeEach(() => setDisplayCurrency("EUR"));

describe("money texts", () => {
  it.each([
    [formatMoney, 1234.5, "BGN", "lv1,234.50"],
    [formatMoney, 0, "USD", "$0.00"],
    [formatMoney, 1_000_000, "GBP", "£1,000,000.00"],
    [formatMoney, -12.345, "EUR", "€-12.35"],
    [formatMoney, 5, "XYZ", "€5.00"],
    [formatMoney, 5, undefined, "€5.00"],
    [formatMoneyCompact, 9_950_000, "EUR", "€10.0M"],
    [formatMoneyCompact, 1_250_000, "EUR", "€1.3M"],
    [formatMoneyCompact, 12_300_000, "EUR", "€12M"],
    [formatMoneyCompact, -1_500, "EUR", "-€1.5K"],
    [formatMoneyCompact, 99_949, "USD", "$99.9K"],
    [formatMoneyCompact, 150_000, "USD", "$150K"],
    [formatMoneyCompact, 999.6, "BGN", "lv1,000"],
    [formatMoneyCompact, 42, "GBP", "£42"],
  ])("%o(%d, %s) reads %s", (format, amount, code, expected) => {
    expect(format(amount, code)).toBe(expected);
  });

  it("normalises codes to the four known ones, else the display currency", () => {
    setDisplayCurrency("GBP");
    expect(normalizeCurrency("USD")).toBe("USD");
    expect(normalizeCurrency("usd")).toBe("GBP");
    expect(normalizeCurrency(null)).toBe("GBP");
    expect(currencySymbol()).toBe("£");
  });

  it("sums finite amounts per currency in the order first met and joins the totals", () => {
    const items = [
      { amount: 10, currency: "USD" },
      { amount: 2.5, currency: "EUR" },
      { amount: Number.NaN, currency: "USD" },
      { amount: 5, currency: "USD" },
      { amount: 1, currency: "???" },
    ];
    const totals = sumByCurrency(
      items,
      (i) => i.amount,
      (i) => i.currency,
    );
    expect([...totals]).toEqual([
      ["USD", 15],
      ["EUR", 3.5],
    ]);
    expect(formatCurrencyTotals(totals)).toBe("$15.00 + €3.50");
    expect(formatCurrencyTotals(new Map())).toBe("€0.00");
  });
});
