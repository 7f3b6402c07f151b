// What each create-invoice dialog lets the user do: which of its two ways to
// bill are open, what the selected items would charge and what stays held
// back, and whether Create may be pressed. Pure; the dialogs only render it.
import { roundCents, type PhaseBillingRow, type ResourceTM } from "./invoice-figures";

export type InvoiceMode = "whole" | "milestones" | "tm_actuals" | "phases";

export type InvoiceMilestone = { id: string; title: string; isBilled: boolean };

export type MilestoneAllowance = {
  singleAllowed: boolean;
  perItemAllowed: boolean;
  remaining: number;
  share: number;
  unbilled: InvoiceMilestone[];
  selected: InvoiceMilestone[];
  thisBatch: number;
  heldBack: number;
  heldBackCount: number;
  budgetExhausted: boolean;
  canCreate: boolean;
};

export function milestoneAllowance(input: {
  mode: InvoiceMode;
  estimatedCost: number;
  alreadyBilledSubtotal: number;
  milestones: readonly InvoiceMilestone[];
  supported: boolean;
  ticked: ReadonlySet<string>;
}): MilestoneAllowance {
  const { mode, estimatedCost, alreadyBilledSubtotal, milestones, supported, ticked } = input;
  const unbilled = milestones.filter((m) => !m.isBilled);
  const anyBilled = unbilled.length < milestones.length;
  const singleAllowed = !supported || !anyBilled;
  const perItemAllowed = supported && unbilled.length > 0;
  const remaining = Math.max(0, estimatedCost - alreadyBilledSubtotal);
  const share = unbilled.length > 0 ? roundCents(remaining / unbilled.length) : 0;
  const selected = unbilled.filter((m) => ticked.has(m.id));
  const heldBackCount = unbilled.length - selected.length;
  const perItem = mode === "milestones";
  return {
    singleAllowed,
    perItemAllowed,
    remaining,
    share,
    unbilled,
    selected,
    thisBatch: roundCents(share * selected.length),
    heldBack: roundCents(share * heldBackCount),
    heldBackCount,
    budgetExhausted: perItem && perItemAllowed && share <= 0,
    canCreate: perItem ? perItemAllowed && selected.length > 0 && share > 0 : singleAllowed,
  };
}

export function initialMilestoneMode(singleAllowed: boolean): InvoiceMode {
  return singleAllowed ? "whole" : "milestones";
}

export type ResourceAllowance = {
  toBill: ResourceTM["rows"];
  somethingToBill: boolean;
  tmAllowed: boolean;
  singleAllowed: boolean;
  canCreate: boolean;
};

export function resourceAllowance(input: {
  mode: InvoiceMode;
  resourceTM: ResourceTM;
  hasWholeInvoice: boolean;
  hasTMInvoice: boolean;
  estimatedCost: number;
}): ResourceAllowance {
  const { mode, resourceTM, hasWholeInvoice, hasTMInvoice, estimatedCost } = input;
  const toBill = resourceTM.rows.filter((row) => row.deltaHours > 0);
  const somethingToBill = toBill.length > 0 && resourceTM.totalBillableNow > 0;
  const tmAllowed = !hasWholeInvoice && somethingToBill;
  const singleAllowed = !hasWholeInvoice && !hasTMInvoice;
  return {
    toBill,
    somethingToBill,
    tmAllowed,
    singleAllowed,
    canCreate: mode === "tm_actuals" ? tmAllowed : singleAllowed && estimatedCost > 0,
  };
}

export function initialResourceMode(tmAllowed: boolean, singleAllowed: boolean): InvoiceMode {
  if (tmAllowed) return "tm_actuals";
  return singleAllowed ? "whole" : "tm_actuals";
}

export type PhaseLine = PhaseBillingRow & { toBill: number; isTopUp: boolean };

export type PhasedAllowance = {
  lines: PhaseLine[];
  billable: PhaseLine[];
  billedTotal: number;
  remaining: number;
  singleAllowed: boolean;
  perItemAllowed: boolean;
  selected: PhaseLine[];
  thisBatch: number;
  heldBack: number;
  heldBackCount: number;
  canCreate: boolean;
};

export function phasedAllowance(input: {
  mode: InvoiceMode;
  estimatedCost: number;
  phases: readonly PhaseBillingRow[];
  supported: boolean;
  ticked: ReadonlySet<string>;
}): PhasedAllowance {
  const { mode, estimatedCost, phases, supported, ticked } = input;
  const lines = phases.map((phase) => {
    const toBill = Math.max(0, phase.delta);
    return { ...phase, toBill, isTopUp: toBill > 0 && phase.billedAmount > 0 };
  });
  const billable = lines.filter((line) => line.toBill > 0);
  const billedTotal = roundCents(lines.reduce((sum, line) => sum + line.billedAmount, 0));
  const singleAllowed = !supported || lines.every((line) => line.billedAmount === 0);
  const perItemAllowed = supported && billable.length > 0;
  const selected = billable.filter((line) => ticked.has(line.id));
  const unselected = billable.filter((line) => !ticked.has(line.id));
  const thisBatch = roundCents(selected.reduce((sum, line) => sum + line.toBill, 0));
  return {
    lines,
    billable,
    billedTotal,
    remaining: Math.max(0, estimatedCost - billedTotal),
    singleAllowed,
    perItemAllowed,
    selected,
    thisBatch,
    heldBack: roundCents(unselected.reduce((sum, line) => sum + line.toBill, 0)),
    heldBackCount: unselected.length,
    canCreate:
      mode === "phases" ? perItemAllowed && selected.length > 0 && thisBatch > 0 : singleAllowed && estimatedCost > 0,
  };
}

export function initialPhasedMode(perItemAllowed: boolean): InvoiceMode {
  return perItemAllowed ? "phases" : "whole";
}

export type GenerationRequest = { mode: InvoiceMode; milestoneIds?: string[]; phaseIds?: string[] };

export function generationRequest(mode: InvoiceMode, selectedIds: readonly string[]): GenerationRequest {
  if (mode === "milestones") return { mode, milestoneIds: [...selectedIds] };
  if (mode === "phases") return { mode, phaseIds: [...selectedIds] };
  return { mode };
}

// The text the dialog shows when the service generated nothing.
export const NOTHING_GENERATED_KEYS: Readonly<Record<InvoiceMode, string>> = {
  whole: "invoicesAlreadyExistToast",
  milestones: "noInvoicesGeneratedToast",
  phases: "noInvoicesGeneratedToast",
  tm_actuals: "noNewActualsToBillToast",
};
