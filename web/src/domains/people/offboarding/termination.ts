// The rules of ending an employment: the reasons offered, when the request
// may go, and its body. Destructive steps on a person go only after the
// person's name was typed exactly. Pure.
import { dayNumberOf } from "../../../lib/calendar-days";

export const TERMINATION_REASONS = [
  { value: "resignation", labelKey: "terminationResignation" },
  { value: "mutualAgreement", labelKey: "terminationMutualAgreement" },
  { value: "endOfContract", labelKey: "terminationEndOfContract" },
  { value: "redundancy", labelKey: "terminationRedundancy" },
  { value: "performanceBased", labelKey: "terminationPerformanceBased" },
  { value: "misconduct", labelKey: "terminationMisconduct" },
  { value: "retirement", labelKey: "terminationRetirement" },
  { value: "other", labelKey: "terminationOther" },
] as const;

export type TerminationDraft = { reason: string; notes: string; effectiveDate: string; confirmation: string };

export type TerminationBody = { termination_reason: string; termination_notes?: string; effective_date: string };

export function nameConfirmed(typed: string, name: string | null | undefined): boolean {
  return Boolean(name) && typed === name;
}

const MS_PER_DAY = 86_400_000;

// The chosen calendar day as midnight UTC of that day, whatever the zone the
// user is in; null for a cleared or impossible date.
export function effectiveInstant(day: string): string | null {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(day)) return null;
  const n = dayNumberOf(day);
  return n === null ? null : new Date(n * MS_PER_DAY).toISOString();
}

export function canTerminate(draft: TerminationDraft, name: string | null | undefined, busy: boolean): boolean {
  return !busy && draft.reason !== "" && effectiveInstant(draft.effectiveDate) !== null && nameConfirmed(draft.confirmation, name);
}

export function terminationBody(draft: TerminationDraft): TerminationBody | null {
  const effective = effectiveInstant(draft.effectiveDate);
  if (!draft.reason || effective === null) return null;
  return {
    termination_reason: draft.reason,
    ...(draft.notes !== "" ? { termination_notes: draft.notes } : {}),
    effective_date: effective,
  };
}
