import { describe, expect, it } from "vitest";

import {
  applyBillingCorrection,
  applyBillingDraft,
  billingCorrection,
  billingDraftFrom,
  correctionKey,
  billingRateShown,
  fieldNumber,
  frequencyOptions,
  normalizeInvoiceFrequency,
  type FrequencyFacts,
} from "./billing-settings";

const none: FrequencyFacts = {
  wholeExists: false,
  tmExists: false,
  hasMilestones: false,
  someMilestoneBilled: false,
  hasPhases: false,
  somePhaseBilled: false,
};
const facts = (changes: Partial<FrequencyFacts>): FrequencyFacts => ({ ...none, ...changes });

describe("normalizeInvoiceFrequency", () => {
  it.each<[string, unknown, Partial<FrequencyFacts>, string]>([
    ["resource", "on_completion", {}, "on_completion"],
    ["resource", "monthly", {}, "tm_actuals"],
    ["resource", undefined, {}, "tm_actuals"],
    ["resource", "on_completion", { tmExists: true }, "tm_actuals"],
    ["resource", "tm_actuals", { wholeExists: true }, "on_completion"],
    ["resource", "on_completion", { tmExists: true, wholeExists: true }, "on_completion"],
    ["simple", "milestone", { hasMilestones: true }, "milestone"],
    ["simple", "milestone", {}, "on_completion"],
    ["simple", "milestone", { hasMilestones: true, wholeExists: true }, "on_completion"],
    ["simple", "weekly", {}, "on_completion"],
    ["simple", "on_completion", { hasMilestones: true, someMilestoneBilled: true }, "milestone"],
    ["simple", "milestone", { hasMilestones: true, someMilestoneBilled: true, wholeExists: true }, "milestone"],
    ["phased", "per_phase", { hasPhases: true }, "per_phase"],
    ["phased", "tm_actuals", { hasPhases: true }, "per_phase"],
    ["phased", "per_phase", {}, "on_completion"],
    ["phased", "on_completion", { hasPhases: true, somePhaseBilled: true }, "per_phase"],
    ["phased", "per_phase", { hasPhases: true, somePhaseBilled: true, wholeExists: true }, "per_phase"],
    ["detailed", "milestone", { hasMilestones: true }, "on_completion"],
    ["unknown", "tm_actuals", {}, "on_completion"],
  ])("%s %s with %j becomes %s", (type, frequency, changes, expected) => {
    expect(normalizeInvoiceFrequency(frequency, type, facts(changes))).toBe(expected);
  });
});

describe("billingCorrection", () => {
  it.each<[string, string, Record<string, unknown> | undefined, unknown, Partial<FrequencyFacts>, unknown]>([
    ["monthly with auto on", "simple", { invoice_frequency: "monthly", auto_invoice: true }, undefined, {}, { invoice_frequency: "on_completion", auto_invoice: false }],
    ["on completion with a billed milestone", "simple", { invoice_frequency: "on_completion", auto_invoice: true }, undefined, { hasMilestones: true, someMilestoneBilled: true }, { invoice_frequency: "milestone", auto_invoice: false }],
    ["resource without frequency", "resource", {}, undefined, {}, { invoice_frequency: "tm_actuals", auto_invoice: false }],
    ["resource without frequency, whole invoice", "resource", {}, undefined, { wholeExists: true }, { invoice_frequency: "on_completion", auto_invoice: false }],
    ["milestone with auto on", "simple", { invoice_frequency: "milestone", auto_invoice: true }, undefined, { hasMilestones: true }, { invoice_frequency: "milestone", auto_invoice: false }],
    ["fitting pair", "simple", { invoice_frequency: "on_completion", auto_invoice: true }, undefined, {}, null],
    ["fitting manual pair", "resource", { invoice_frequency: "tm_actuals", auto_invoice: false }, undefined, {}, null],
    ["no billing part", "simple", undefined, undefined, {}, null],
    ["phased with only unnamed phases", "phased", { invoice_frequency: "monthly" }, [{ phase_name: "No id" }, { id: "x" }], {}, null],
    ["phased with no phases at all", "phased", { invoice_frequency: "per_phase" }, [], {}, { invoice_frequency: "on_completion", auto_invoice: false }],
  ])("%s", (_name, type, billing, byPhase, changes, expected) => {
    expect(billingCorrection(billing, type, byPhase, facts(changes))).toEqual(expected);
  });

  it("names a correction by project, frequency and flag", () => {
    expect(correctionKey("p1", { invoice_frequency: "milestone", auto_invoice: false })).toBe("p1:milestone:0");
    expect(correctionKey("p1", { invoice_frequency: "on_completion", auto_invoice: true })).toBe("p1:on_completion:1");
  });

  it("merges the correction and keeps the rest of the record", () => {
    const record = { overall: { estimated_cost: 5 }, billing: { tax_rate: 20, invoice_frequency: "monthly", auto_invoice: true } };
    expect(applyBillingCorrection(record, { invoice_frequency: "on_completion", auto_invoice: false })).toEqual({
      overall: { estimated_cost: 5 },
      billing: { tax_rate: 20, invoice_frequency: "on_completion", auto_invoice: false },
    });
  });
});

describe("billingRateShown", () => {
  it.each<[unknown, number, number, { rate: number; auto: boolean }]>([
    [120, 4000, 40, { rate: 120, auto: false }],
    [0, 4000, 40, { rate: 100, auto: true }],
    [undefined, 4000, 0, { rate: 0, auto: false }],
    ["abc", 0, 40, { rate: 0, auto: false }],
  ])("rate %s, cost %s, hours %s", (rate, cost, hours, expected) => {
    expect(billingRateShown(rate, cost, hours)).toEqual(expected);
  });
});

describe("frequencyOptions", () => {
  it.each<[string, Partial<FrequencyFacts>, Array<[string, string, boolean]>]>([
    ["resource", {}, [["tm_actuals", "billingFreqTMActualsHint", false], ["on_completion", "billingFreqOnCompletionResourceHint", false]]],
    ["resource", { wholeExists: true, tmExists: true }, [["tm_actuals", "billingFreqTMActualsWholeBilledHint", true], ["on_completion", "billingFreqOnCompletionTMHint", true]]],
    ["phased", {}, [["per_phase", "billingFreqPerPhaseDisabledHint", true], ["on_completion", "billingFreqOnCompletionHint", false]]],
    ["phased", { hasPhases: true, somePhaseBilled: true }, [["per_phase", "billingFreqPerPhaseHint", false], ["on_completion", "billingFreqOnCompletionPhasesBilledHint", true]]],
    ["phased", { hasPhases: true, wholeExists: true }, [["per_phase", "billingFreqPerPhaseWholeBilledHint", true], ["on_completion", "billingFreqOnCompletionHint", false]]],
    ["simple", { hasMilestones: true }, [["milestone", "billingFreqMilestoneHint", false], ["on_completion", "billingFreqOnCompletionHint", false]]],
    ["simple", { someMilestoneBilled: true, hasMilestones: true }, [["milestone", "billingFreqMilestoneHint", false], ["on_completion", "billingFreqOnCompletionMilestonesBilledHint", true]]],
    ["simple", {}, [["milestone", "billingFreqMilestoneDisabledHint", true], ["on_completion", "billingFreqOnCompletionHint", false]]],
    ["detailed", { hasMilestones: true }, [["on_completion", "billingFreqOnCompletionHint", false]]],
  ])("%s with %j", (type, changes, expected) => {
    expect(frequencyOptions(type, facts(changes)).map((o) => [o.value, o.hintKey, o.disabled])).toEqual(expected);
  });
});

describe("billing edit", () => {
  it("starts from the stored part with defaults and the allowed frequency", () => {
    expect(billingDraftFrom(undefined, "resource", none)).toEqual({ payment_terms_days: 30, auto_invoice: false, invoice_frequency: "tm_actuals", hourly_rate: 0 });
    expect(billingDraftFrom({ payment_terms_days: 14, auto_invoice: true, invoice_frequency: "biweekly", hourly_rate: 90 }, "simple", none)).toEqual({
      payment_terms_days: 14,
      auto_invoice: true,
      invoice_frequency: "on_completion",
      hourly_rate: 90,
    });
  });

  it.each<[string, string, number, boolean, number, number | undefined]>([
    ["simple with rate and hours prices the project", "simple", 100, true, 40, 4000],
    ["simple without hours keeps the cost", "simple", 100, true, 0, 1234],
    ["simple without rate keeps the cost", "simple", 0, true, 40, 1234],
    ["resource never prices from the rate", "resource", 100, true, 40, 1234],
    ["simple keeping its stored rate keeps the cost", "simple", 60, true, 40, 1234],
  ])("%s", (_name, type, rate, auto, hours, cost) => {
    const stored = { tax_rate: 20, hourly_rate: 60 };
    const record = { overall: { estimated_cost: 1234, currency: "EUR" }, billing: stored, by_phase: [] };
    const saved = applyBillingDraft(record, { payment_terms_days: 0, auto_invoice: auto, invoice_frequency: "on_completion", hourly_rate: rate }, type, hours);
    expect(saved.overall).toEqual({ estimated_cost: cost, currency: "EUR" });
    expect(saved.billing).toEqual({ ...stored, payment_terms_days: 0, auto_invoice: true, invoice_frequency: "on_completion", hourly_rate: rate });
    expect(saved.by_phase).toEqual([]);
  });

  it.each(["tm_actuals", "per_phase", "milestone"] as const)("sends %s with automatic invoicing off", (frequency) => {
    const saved = applyBillingDraft<{ billing?: unknown }>({}, { payment_terms_days: 30, auto_invoice: true, invoice_frequency: frequency, hourly_rate: 0 }, "simple", 0);
    expect(saved.billing).toMatchObject({ auto_invoice: false, invoice_frequency: frequency });
  });

  it.each([
    ["", 0],
    ["abc", 0],
    ["45", 45],
    ["12.5", 12.5],
  ])("field %j counts as %s", (value, expected) => {
    expect(fieldNumber(value)).toBe(expected);
  });
});
