// How a project may be invoiced: the frequency its budget type and its
// invoices allow, the correction of a stored frequency that no longer fits,
// the effective hourly rate and the record a billing edit saves. Pure.
import { safeRatio } from "../../../domains/projects/budget/phase-hours";
import { numberOr } from "../budget/budget-record";
import { numberOrUndefined, validPhases, type InvoiceFacts } from "./invoice-figures";

export type InvoiceFrequency = "tm_actuals" | "per_phase" | "milestone" | "on_completion";

// Invoices of these frequencies are only ever created by hand, so automatic
// invoicing stays off with them.
export const MANUAL_ONLY_FREQUENCIES: readonly string[] = ["tm_actuals", "per_phase", "milestone"];

export const isManualOnly = (frequency: string): boolean => MANUAL_ONLY_FREQUENCIES.includes(frequency);

export type FrequencyFacts = Pick<
  InvoiceFacts,
  "wholeExists" | "tmExists" | "hasMilestones" | "someMilestoneBilled" | "hasPhases" | "somePhaseBilled"
>;

// The two replacements of each type apply one after the other, so with both
// kinds of invoice the later rule wins.
export function normalizeInvoiceFrequency(frequency: unknown, budgetType: string, facts: FrequencyFacts): InvoiceFrequency {
  const value = typeof frequency === "string" ? frequency : "";
  switch (budgetType) {
    case "resource": {
      let f: InvoiceFrequency = value === "on_completion" ? "on_completion" : "tm_actuals";
      if (f === "on_completion" && facts.tmExists) f = "tm_actuals";
      if (f === "tm_actuals" && facts.wholeExists) f = "on_completion";
      return f;
    }
    case "simple": {
      let f: InvoiceFrequency = value === "milestone" ? "milestone" : "on_completion";
      if (f === "milestone" && (!facts.hasMilestones || facts.wholeExists)) f = "on_completion";
      if (f === "on_completion" && facts.someMilestoneBilled) f = "milestone";
      return f;
    }
    case "phased": {
      let f: InvoiceFrequency = value === "on_completion" ? "on_completion" : "per_phase";
      if (f === "per_phase" && (!facts.hasPhases || facts.wholeExists)) f = "on_completion";
      if (f === "on_completion" && facts.somePhaseBilled) f = "per_phase";
      return f;
    }
    default:
      return "on_completion";
  }
}

export type BillingPart = {
  payment_terms_days?: unknown;
  auto_invoice?: unknown;
  invoice_frequency?: unknown;
  hourly_rate?: unknown;
  [field: string]: unknown;
};

export type BillingCorrection = { invoice_frequency: InvoiceFrequency; auto_invoice: boolean };

export function billingCorrection(
  billing: BillingPart | undefined,
  budgetType: string,
  byPhase: unknown,
  facts: FrequencyFacts,
): BillingCorrection | null {
  if (!billing) return null;
  // Phases the service sent without id or name cannot be billed yet; judging
  // the frequency against them would flip it back and forth.
  if (budgetType === "phased" && Array.isArray(byPhase) && byPhase.length > 0 && validPhases(byPhase).length === 0) return null;
  const current = typeof billing.invoice_frequency === "string" ? billing.invoice_frequency : "";
  const target = normalizeInvoiceFrequency(current, budgetType, facts);
  const changed = current !== target;
  const stored = billing.auto_invoice === true;
  const flag = isManualOnly(target) || changed ? false : stored;
  if (!changed && flag === stored) return null;
  return { invoice_frequency: target, auto_invoice: flag };
}

export function correctionKey(projectId: string, correction: BillingCorrection): string {
  return `${projectId}:${correction.invoice_frequency}:${correction.auto_invoice ? 1 : 0}`;
}

export type EffectiveRate = { rate: number; auto: boolean };

export function billingRateShown(billingRate: unknown, estimatedCost: number, effectiveHours: number): EffectiveRate {
  const manual = numberOr(billingRate);
  if (manual > 0) return { rate: manual, auto: false };
  const derived = safeRatio(estimatedCost, effectiveHours);
  return { rate: derived, auto: derived > 0 };
}

export type FrequencyOption = { value: InvoiceFrequency; hintKey: string; disabled: boolean };

type PerItemHintKeys = { wholeBilled: string; open: string; none: string; itemBilled: string };

// Phases and milestones bill alike: per item while there are items and no
// invoice for the whole project, or once on completion while no item has
// been billed on its own.
function perItemOptions(
  value: InvoiceFrequency,
  hasItems: boolean,
  someItemBilled: boolean,
  wholeExists: boolean,
  keys: PerItemHintKeys,
): FrequencyOption[] {
  return [
    {
      value,
      hintKey: wholeExists ? keys.wholeBilled : hasItems ? keys.open : keys.none,
      disabled: !hasItems || wholeExists,
    },
    {
      value: "on_completion",
      hintKey: someItemBilled ? keys.itemBilled : "billingFreqOnCompletionHint",
      disabled: someItemBilled,
    },
  ];
}

export function frequencyOptions(budgetType: string, facts: FrequencyFacts): FrequencyOption[] {
  switch (budgetType) {
    case "resource":
      return [
        {
          value: "tm_actuals",
          hintKey: facts.wholeExists ? "billingFreqTMActualsWholeBilledHint" : "billingFreqTMActualsHint",
          disabled: facts.wholeExists,
        },
        {
          value: "on_completion",
          hintKey: facts.tmExists ? "billingFreqOnCompletionTMHint" : "billingFreqOnCompletionResourceHint",
          disabled: facts.tmExists,
        },
      ];
    case "phased":
      return perItemOptions("per_phase", facts.hasPhases, facts.somePhaseBilled, facts.wholeExists, {
        wholeBilled: "billingFreqPerPhaseWholeBilledHint",
        open: "billingFreqPerPhaseHint",
        none: "billingFreqPerPhaseDisabledHint",
        itemBilled: "billingFreqOnCompletionPhasesBilledHint",
      });
    case "simple":
      return perItemOptions("milestone", facts.hasMilestones, facts.someMilestoneBilled, facts.wholeExists, {
        wholeBilled: "billingFreqMilestoneWholeBilledHint",
        open: "billingFreqMilestoneHint",
        none: "billingFreqMilestoneDisabledHint",
        itemBilled: "billingFreqOnCompletionMilestonesBilledHint",
      });
    default:
      // A detailed budget is billed with one invoice only.
      return [{ value: "on_completion", hintKey: "billingFreqOnCompletionHint", disabled: false }];
  }
}

export const FREQUENCY_LABEL_KEYS: Readonly<Record<string, string>> = {
  milestone: "billingFreqMilestone",
  per_phase: "billingFreqPerPhase",
  tm_actuals: "billingFreqTMActuals",
  on_completion: "billingFreqOnCompletion",
  weekly: "billingFreqOnCompletion",
  biweekly: "billingFreqOnCompletion",
  monthly: "billingFreqOnCompletion",
};

export type BillingDraft = {
  payment_terms_days: number;
  auto_invoice: boolean;
  invoice_frequency: InvoiceFrequency;
  hourly_rate: number;
};

export function billingDraftFrom(billing: BillingPart | undefined, budgetType: string, facts: FrequencyFacts): BillingDraft {
  return {
    payment_terms_days: numberOrUndefined(billing?.payment_terms_days) ?? 30,
    auto_invoice: billing?.auto_invoice === true,
    invoice_frequency: normalizeInvoiceFrequency(billing?.invoice_frequency, budgetType, facts),
    hourly_rate: numberOr(billing?.hourly_rate),
  };
}

// A typed number field: empty or unreadable counts as 0.
export function fieldNumber(value: string): number {
  const n = Number(value);
  return value.trim() !== "" && Number.isFinite(n) ? n : 0;
}

type BudgetRecordLike = { overall?: unknown; billing?: unknown; [field: string]: unknown };

const objectOf = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

// Whether saving the draft prices a simple budget by its rate: only a rate
// the edit set does, so changing the payment terms or the frequency of a
// project priced by the hour never rewrites its estimated cost.
export function draftPricesCost(draftRate: number, storedRate: unknown, budgetType: string, effectiveHours: number): boolean {
  const stored = typeof storedRate === "number" ? storedRate : Number(storedRate) || 0;
  return budgetType === "simple" && draftRate > 0 && effectiveHours > 0 && draftRate !== stored;
}

// The record a billing edit saves: the stored one with the four billing
// fields of the draft and, for a simple budget given a new hourly rate, the
// cost the rate implies. A manual-only frequency never goes out with
// automatic invoicing on.
export function applyBillingDraft<R extends BudgetRecordLike>(
  record: R | undefined,
  draft: BillingDraft,
  budgetType: string,
  effectiveHours: number,
): R {
  const base = (record ?? {}) as R;
  const overall = objectOf(base.overall);
  const priced = draftPricesCost(draft.hourly_rate, objectOf(base.billing).hourly_rate, budgetType, effectiveHours);
  return {
    ...base,
    overall: priced ? { ...overall, estimated_cost: draft.hourly_rate * effectiveHours } : base.overall,
    billing: {
      ...objectOf(base.billing),
      payment_terms_days: draft.payment_terms_days,
      auto_invoice: isManualOnly(draft.invoice_frequency) ? false : draft.auto_invoice,
      invoice_frequency: draft.invoice_frequency,
      hourly_rate: draft.hourly_rate,
    },
  };
}

export function applyBillingCorrection<R extends BudgetRecordLike>(record: R | undefined, correction: BillingCorrection): R {
  const base = (record ?? {}) as R;
  return { ...base, billing: { ...objectOf(base.billing), ...correction } };
}
