import { describe, expect, it } from "vitest";

import { addressText, bankingBody, bankingDraft, detailsBody, detailsDraft, hoursBody, hoursDraft, shownValue, taxRateText } from "./company-details-rules";

const stored = { _id: "s1", company_name: "Larkspur", trading_name: "Lark", website: "https://lark.example", city: "" };

describe("the company details draft and what a save sends", () => {
  it("starts every field from the record, empty where it has none", () => {
    const draft = detailsDraft(stored);
    expect(draft).toMatchObject({ company_name: "Larkspur", trading_name: "Lark", city: "", phone: "" });
  });

  it.each([
    ["an unchanged draft sends the stored values only", {}, { company_name: "Larkspur", trading_name: "Lark", website: "https://lark.example" }],
    ["a field emptied from a stored value is sent as null", { trading_name: "" }, { company_name: "Larkspur", trading_name: null, website: "https://lark.example" }],
    ["a field blanked with spaces counts as emptied", { website: "   " }, { company_name: "Larkspur", trading_name: "Lark", website: null }],
    ["a field that was empty and stays empty is not sent", { phone: "" }, { company_name: "Larkspur", trading_name: "Lark", website: "https://lark.example" }],
    ["a new value is sent as typed", { city: "Sofia" }, { company_name: "Larkspur", trading_name: "Lark", website: "https://lark.example", city: "Sofia" }],
  ])("%s", (_case, change, expected) => {
    expect(detailsBody({ ...detailsDraft(stored), ...change }, stored)).toEqual(expected);
  });
});

describe("the banking and invoicing body", () => {
  it.each<[string, Record<string, unknown>, Record<string, string>, Record<string, unknown>]>([
    ["a record without a rate starts at 0 and sends 0", {}, {}, { default_tax_rate: 0 }],
    ["a rate that reads as no number is 0", { default_tax_rate: 20 }, { default_tax_rate: "abc" }, { default_tax_rate: 0 }],
    ["a decimal rate is kept", {}, { default_tax_rate: "7.25" }, { default_tax_rate: 7.25 }],
    ["a currency is sent as chosen", {}, { default_currency: "BGN" }, { default_currency: "BGN", default_tax_rate: 0 }],
    ["an emptied note is cleared", { invoice_footer_note: "Thanks" }, { invoice_footer_note: "" }, { invoice_footer_note: null, default_tax_rate: 0 }],
  ])("%s", (_case, record, change, expected) => {
    expect(bankingBody({ ...bankingDraft(record), ...change }, record)).toMatchObject(expected);
  });

  it("starts with no currency when the record has none", () => {
    expect(bankingDraft({}).default_currency).toBe("");
  });
});

describe("the working hours body", () => {
  it("starts a record without working hours at the defaults and sends them all", () => {
    const draft = hoursDraft({});
    expect(draft).toEqual({
      standard_hours_per_day: "8",
      standard_hours_per_week: "40",
      break_required_after_hours: "6",
      break_duration_minutes: "30",
      min_rest_between_shifts_hours: "11",
      max_consecutive_work_days: "6",
    });
    expect(hoursBody(draft)).toEqual({
      ok: true,
      body: { standard_hours_per_day: 8, standard_hours_per_week: 40, break_required_after_hours: 6, break_duration_minutes: 30, min_rest_between_shifts_hours: 11, max_consecutive_work_days: 6 },
    });
  });

  it.each([
    ["decimal hours stay decimal", { standard_hours_per_day: "7.5" }, { standard_hours_per_day: 7.5 }],
    ["whole-number minutes drop the fraction", { break_duration_minutes: "45.7" }, { break_duration_minutes: 45 }],
    ["an unreadable field is 0", { min_rest_between_shifts_hours: "" }, { min_rest_between_shifts_hours: 0 }],
  ])("%s", (_case, change, expected) => {
    const result = hoursBody({ ...hoursDraft({}), ...change });
    expect(result.ok && result.body).toMatchObject(expected);
  });

  it.each(["", "0", "-1", "abc"])("refuses hours per day of %j", (value) => {
    expect(hoursBody({ ...hoursDraft({}), standard_hours_per_day: value })).toEqual({ ok: false, error: "hoursPerDayAboveZero" });
  });
});

describe("the read-only rows", () => {
  it.each([
    [undefined, "—"],
    [null, "—"],
    ["", ""],
    ["Sofia", "Sofia"],
    [0, "0"],
  ])("shows %j as %j", (value, expected) => {
    expect(shownValue(value)).toBe(expected);
  });

  it.each([
    [{ address_line1: "1 Main St", address_line2: "Floor 2" }, "1 Main St, Floor 2"],
    [{ address_line1: "", address_line2: "Floor 2" }, "Floor 2"],
    [{}, "—"],
  ])("joins the address %j", (record, expected) => {
    expect(addressText(record)).toBe(expected);
  });

  it.each([
    [{ default_tax_rate: 20 }, "20% (Tax)"],
    [{ default_tax_rate: 0, default_tax_label: "VAT" }, "0% (VAT)"],
    [{ default_tax_label: "VAT" }, "—"],
  ])("writes the tax rate of %j", (record, expected) => {
    expect(taxRateText(record, "Tax")).toBe(expected);
  });
});
