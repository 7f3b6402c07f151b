import { describe, expect, it } from "vitest";

import {
  billingStatusStyle,
  invoiceStatusStyle,
  paymentMethodKey,
  titleWords,
  transactionStatusStyle,
  transactionTypeStyle,
  unitLabelKey,
} from "./vocabulary";

describe("billing vocabulary", () => {
  it("reads values outside a table as its fallback row", () => {
    expect(invoiceStatusStyle("archived")).toEqual({ labelKey: "invStatusDraft", accent: "slate" });
    expect(invoiceStatusStyle(undefined).labelKey).toBe("invStatusDraft");
    expect(transactionTypeStyle("gift")).toMatchObject({ labelKey: "txTypeIncome", sign: "+" });
    expect(transactionStatusStyle("cancelled").labelKey).toBe("common:statusCompleted");
    expect(billingStatusStyle("toString").labelKey).toBe("support:actionUnbilled");
  });

  it("signs money out with the minus sign, not a hyphen", () => {
    expect(transactionTypeStyle("expense").sign).toBe("\u2212");
    expect(transactionTypeStyle("refund").sign).toBe("\u2212");
    expect(transactionTypeStyle("transfer").sign).toBe("+");
  });

  it.each<[unknown, string | null]>([
    ["hours", "unitLabel_hours"],
    ["incident", "unitLabel_incident"],
    ["change", "unitLabel_change"],
    ["pallets", null],
    [undefined, null],
  ])("unit %s has the label key %s", (unit, key) => {
    expect(unitLabelKey(unit)).toBe(key);
  });

  it("names known payment methods and spells out the rest", () => {
    expect(paymentMethodKey("paypal")).toBe("paymentMethod_paypal");
    expect(paymentMethodKey("wire_swift")).toBeNull();
    expect(titleWords("bank_transfer")).toBe("Bank Transfer");
  });
});
