// What a project's invoices say about its budget: which invoices are the
// project's, which milestones and phases have been billed, and by how much
// each billed phase's price has moved since. Amounts are rounded to cents
// so that float dust never shows as a change of price. Pure.
import { idText } from "../../../api/records/identity";
import type { ClientInvoice } from "../../../api/records/clients";
import { isRecord, numberOr, type BudgetPhase } from "./budget-record";

// The fields of an invoice that tie it to a project's budget.
export type BillingInvoice = ClientInvoice & { milestone_id?: unknown; phase_id?: unknown; subtotal?: unknown };

export type InvoiceKind = "milestone" | "phase" | "tm" | "whole";

const cents = (amount: number) => Math.round(amount * 100) / 100;
const text = (value: unknown): string => idText(value) || "";
const linesOf = (invoice: BillingInvoice): Record<string, unknown>[] => (Array.isArray(invoice.line_items) ? invoice.line_items.filter(isRecord) : []);

// An invoice is the project's when it names the project, or, failing that,
// when one of its lines does.
export function projectInvoices<T extends BillingInvoice>(invoices: readonly T[], projectId: string): T[] {
  return invoices.filter((invoice) => {
    const named = Array.isArray(invoice.project_ids) ? invoice.project_ids.map((id) => text(id)) : [];
    if (named.includes(projectId)) return true;
    return linesOf(invoice).some((line) => text(line.project_id) === projectId);
  });
}

export function invoiceKind(invoice: BillingInvoice): InvoiceKind {
  if (text(invoice.milestone_id)) return "milestone";
  if (text(invoice.phase_id)) return "phase";
  if (linesOf(invoice).some((line) => text(line.role) !== "")) return "tm";
  return "whole";
}

const distinct = (invoices: readonly BillingInvoice[], field: "milestone_id" | "phase_id") =>
  new Set(invoices.map((invoice) => text(invoice[field])).filter((id) => id !== ""));

export const billedMilestones = (invoices: readonly BillingInvoice[]) => distinct(invoices, "milestone_id");
export const billedPhases = (invoices: readonly BillingInvoice[]) => distinct(invoices, "phase_id");

export type PhaseBilling = { billed: number; divergence: number };

type Billed = { subtotal: number; quantityByRole: Map<string, number> };

function billedByPhase(invoices: readonly BillingInvoice[]): Map<string, Billed> {
  const byPhase = new Map<string, Billed>();
  for (const invoice of invoices) {
    const phaseId = text(invoice.phase_id);
    if (!phaseId) continue;
    const entry = byPhase.get(phaseId) ?? { subtotal: 0, quantityByRole: new Map<string, number>() };
    entry.subtotal += numberOr(invoice.subtotal);
    for (const line of linesOf(invoice)) {
      const role = text(line.role);
      if (role) entry.quantityByRole.set(role, (entry.quantityByRole.get(role) ?? 0) + numberOr(line.quantity));
    }
    byPhase.set(phaseId, entry);
  }
  return byPhase;
}

// For each invoiced phase: what was billed and by how much its price moved
// since. Hours not billed yet count at today's rates and move nothing.
export function phaseBillingStates(phases: readonly BudgetPhase[], invoices: readonly BillingInvoice[]): Map<string, PhaseBilling> {
  const billed = billedByPhase(invoices);
  const states = new Map<string, PhaseBilling>();
  for (const phase of phases) {
    if (!phase.id) continue;
    const entry = billed.get(phase.id);
    const amount = cents(entry?.subtotal ?? 0);
    if (!entry || amount <= 0) continue;
    let unbilled = 0;
    if (phase.budget_type === "resource") {
      for (const line of phase.resources ?? []) {
        if (!line.role) continue;
        const open = Math.max(0, line.hours * line.quantity - (entry.quantityByRole.get(line.role) ?? 0));
        unbilled += open * line.rate;
      }
    }
    states.set(phase.id, { billed: amount, divergence: cents(phase.estimated_cost - amount - unbilled) });
  }
  return states;
}

export const showsDivergence = (state: PhaseBilling | undefined) => state !== undefined && Math.abs(state.divergence) >= 0.01;
