// What a project's client invoices add up to: the figures of one invoice,
// which invoices belong to the project and of what kind, what each phase and
// resource role has left to bill. The budget tab, its billing card and its
// invoices card all read these. Pure; missing numbers count as 0.
import { entityId } from "../../../api/records/identity";
import type { Subtask, Task } from "../../../api/records/work";
import { numberOr, textOf } from "../budget/budget-record";
import { billedMilestones, billedPhases, invoiceKind, type BillingInvoice } from "../budget/invoice-facts";

// The invoice fields these figures read besides those that tie an invoice to
// the budget.
export type ProjectInvoice = BillingInvoice & { amount?: unknown };

export type InvoiceStatusKey = "draft" | "sent" | "partial" | "paid" | "overdue" | "cancelled";
export type ThemeColor = "slate" | "dusty" | "amber" | "sage" | "terracotta";

export const INVOICE_STATUSES: Readonly<Record<InvoiceStatusKey, { labelKey: string; english: string; color: ThemeColor }>> = {
  draft: { labelKey: "invoiceStatusDraft", english: "Draft", color: "slate" },
  sent: { labelKey: "invoiceStatusSent", english: "Sent", color: "dusty" },
  partial: { labelKey: "invoiceStatusPartial", english: "Partial", color: "amber" },
  paid: { labelKey: "invoiceStatusPaid", english: "Paid", color: "sage" },
  overdue: { labelKey: "invoiceStatusOverdue", english: "Overdue", color: "terracotta" },
  cancelled: { labelKey: "invoiceStatusCancelled", english: "Cancelled", color: "slate" },
};

export function invoiceStatusOf(status: unknown): InvoiceStatusKey {
  const key = typeof status === "string" ? status.trim().toLowerCase() : "";
  return key in INVOICE_STATUSES ? (key as InvoiceStatusKey) : "draft";
}

// A number the service may send as text; anything unreadable is absent.
export function numberOrUndefined(value: unknown): number | undefined {
  if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
  if (typeof value === "string" && value.trim() !== "") {
    const n = Number(value);
    return Number.isFinite(n) ? n : undefined;
  }
  return undefined;
}

export function roundCents(value: number): number {
  const rounded = Math.round((value + Math.sign(value) * Number.EPSILON) * 100) / 100;
  return rounded === 0 ? 0 : rounded;
}

export type InvoiceFigures = { subtotal: number; gross: number; tax: number; taxPercent: number };

export function invoiceFigures(invoice: ProjectInvoice): InvoiceFigures {
  const subtotal = numberOrUndefined(invoice.subtotal) ?? numberOrUndefined(invoice.amount) ?? 0;
  const gross = numberOrUndefined(invoice.total_amount) ?? numberOrUndefined(invoice.amount) ?? subtotal;
  const tax = numberOrUndefined(invoice.tax_amount) ?? Math.max(0, gross - subtotal);
  const taxPercent = subtotal > 0 && tax > 0 ? Math.round((tax / subtotal) * 100) : 0;
  return { subtotal, gross, tax, taxPercent };
}

export function invoiceChipText(invoice: ProjectInvoice): string {
  const number = textOf(invoice.invoice_number).trim();
  if (number) return number;
  return `#${entityId(invoice).slice(-6)}`;
}

export type PhaseRecord = {
  id?: unknown;
  phase_name?: unknown;
  budget_type?: unknown;
  estimated_cost?: unknown;
  resources?: unknown;
  [field: string]: unknown;
};

export type ValidPhase = PhaseRecord & { id: string; phase_name: string };

export function isValidPhase(phase: unknown): phase is ValidPhase {
  if (phase === null || typeof phase !== "object") return false;
  const { id, phase_name } = phase as PhaseRecord;
  return typeof id === "string" && id !== "" && typeof phase_name === "string" && phase_name.trim() !== "";
}

export function validPhases(byPhase: unknown): ValidPhase[] {
  return Array.isArray(byPhase) ? byPhase.filter(isValidPhase) : [];
}

export type InvoiceFacts = {
  wholeExists: boolean;
  tmExists: boolean;
  billedMilestoneIds: ReadonlySet<string>;
  billedPhaseIds: ReadonlySet<string>;
  someMilestoneBilled: boolean;
  somePhaseBilled: boolean;
  hasMilestones: boolean;
  hasPhases: boolean;
  unbilledMilestoneIds: string[];
  allMilestonesBilled: boolean;
  milestoneBilledSubtotal: number;
};

export function invoiceFacts(
  invoices: readonly ProjectInvoice[],
  milestoneIds: readonly string[],
  phaseCount: number,
): InvoiceFacts {
  const kinds = invoices.map(invoiceKind);
  const billedMilestoneIds = billedMilestones(invoices);
  const billedPhaseIds = billedPhases(invoices);
  const unbilledMilestoneIds = milestoneIds.filter((id) => !billedMilestoneIds.has(id));
  const milestoneBilledSubtotal = invoices
    .filter((_, index) => kinds[index] === "milestone")
    .reduce((sum, invoice) => sum + numberOr(invoice.subtotal), 0);
  return {
    wholeExists: kinds.includes("whole"),
    tmExists: kinds.includes("tm"),
    billedMilestoneIds,
    billedPhaseIds,
    someMilestoneBilled: billedMilestoneIds.size > 0,
    somePhaseBilled: billedPhaseIds.size > 0,
    hasMilestones: milestoneIds.length > 0,
    hasPhases: phaseCount > 0,
    unbilledMilestoneIds,
    allMilestonesBilled: milestoneIds.length > 0 && unbilledMilestoneIds.length === 0,
    milestoneBilledSubtotal,
  };
}

export type InvoiceTotals = { totalInvoiced: number; taxTotal: number; grossTotal: number; leftToInvoice: number };

export function invoiceTotals(invoices: readonly ProjectInvoice[], estimatedCost: number): InvoiceTotals {
  let totalInvoiced = 0;
  let taxTotal = 0;
  for (const invoice of invoices) {
    const figures = invoiceFigures(invoice);
    totalInvoiced += figures.subtotal;
    taxTotal += figures.tax;
  }
  return { totalInvoiced, taxTotal, grossTotal: totalInvoiced + taxTotal, leftToInvoice: Math.max(0, estimatedCost - totalInvoiced) };
}

export type PhaseBillingRow = { id: string; title: string; amount: number; billedAmount: number; delta: number; isBilled: boolean };

type PhaseResource = { role: string; rate: number; hours: number; quantity: number };

function phaseResources(phase: PhaseRecord): PhaseResource[] {
  if (!Array.isArray(phase.resources)) return [];
  return phase.resources.map((raw: unknown) => {
    const r = (raw ?? {}) as Record<string, unknown>;
    return {
      role: textOf(r.role) || textOf(r.role_name),
      rate: numberOr(r.rate),
      hours: numberOr(r.hours),
      quantity: numberOrUndefined(r.quantity) ?? 1,
    };
  });
}

export function phaseBillingRows(phases: readonly ValidPhase[], invoices: readonly ProjectInvoice[]): PhaseBillingRow[] {
  return phases.map((phase) => {
    const resources = phaseResources(phase);
    const itemized = phase.budget_type === "resource" && resources.length > 0;
    const amount = roundCents(
      itemized ? resources.reduce((sum, r) => sum + r.rate * r.hours * r.quantity, 0) : numberOr(phase.estimated_cost),
    );
    const own = invoices.filter((invoice) => textOf(invoice.phase_id) === phase.id);
    const billedAmount = roundCents(own.reduce((sum, invoice) => sum + numberOr(invoice.subtotal), 0));
    let delta: number;
    if (itemized) {
      const billedQuantity = (role: string) =>
        own
          .flatMap((invoice) => invoice.line_items ?? [])
          .filter((line) => textOf(line?.role) === role)
          .reduce((sum, line) => sum + numberOr(line.quantity), 0);
      delta = resources
        .filter((r) => r.role !== "")
        .reduce((sum, r) => sum + Math.max(0, r.hours * r.quantity - billedQuantity(r.role)) * r.rate, 0);
    } else {
      delta = Math.max(0, amount - billedAmount);
    }
    delta = roundCents(delta);
    return { id: phase.id, title: phase.phase_name, amount, billedAmount, delta, isBilled: delta <= 0 && billedAmount > 0 };
  });
}

export type ResourceTMRow = {
  role: string;
  rate: number;
  actualHours: number;
  billedHours: number;
  deltaHours: number;
  billableNow: number;
};

export type ResourceTM = {
  rows: ResourceTMRow[];
  totalActualCost: number;
  totalBilledSubtotal: number;
  totalBillableNow: number;
};

export const EMPTY_RESOURCE_TM: ResourceTM = { rows: [], totalActualCost: 0, totalBilledSubtotal: 0, totalBillableNow: 0 };

type HoursTask = Pick<Task, "id" | "_id" | "resource_role" | "actual_hours">;
type HoursSubtask = Pick<Subtask, "task_id" | "resource_role" | "actual_hours" | "estimated_hours">;

// Logged hours per role: a task split into estimated subtasks counts the
// subtasks' hours (each under its own role, else the task's); any other task
// counts its own.
export function hoursByRole(tasks: readonly HoursTask[], subtasks: readonly HoursSubtask[]): Map<string, number> {
  const hours = new Map<string, number>();
  const add = (role: unknown, value: unknown) => {
    const name = textOf(role).trim();
    if (!name) return;
    hours.set(name, (hours.get(name) ?? 0) + numberOr(value));
  };
  for (const task of tasks) {
    const taskId = entityId(task);
    const own = taskId ? subtasks.filter((s) => textOf(s.task_id) === taskId) : [];
    const estimated = own.reduce((sum, s) => sum + numberOr(s.estimated_hours), 0);
    if (own.length > 0 && estimated > 0) {
      for (const s of own) add(textOf(s.resource_role).trim() || task.resource_role, s.actual_hours);
    } else {
      add(task.resource_role, task.actual_hours);
    }
  }
  return hours;
}

export function resourceTM(
  byResource: unknown,
  tasks: readonly HoursTask[],
  subtasks: readonly HoursSubtask[],
  tmInvoices: readonly ProjectInvoice[],
): ResourceTM {
  if (!Array.isArray(byResource)) return EMPTY_RESOURCE_TM;
  const logged = hoursByRole(tasks, subtasks);
  const lines = tmInvoices.flatMap((invoice) => invoice.line_items ?? []);
  const rows = byResource.map((raw: unknown): ResourceTMRow => {
    const line = (raw ?? {}) as Record<string, unknown>;
    const role = (textOf(line.role) || textOf(line.role_name)).trim();
    const rate = numberOr(line.rate);
    const actualHours = role !== "" && logged.has(role) ? (logged.get(role) ?? 0) : numberOr(line.actual_hours);
    const billedHours = lines.filter((l) => textOf(l?.role) === role).reduce((sum, l) => sum + numberOr(l.quantity), 0);
    const deltaHours = Math.max(0, actualHours - billedHours);
    return { role, rate, actualHours, billedHours, deltaHours, billableNow: roundCents(deltaHours * rate) };
  });
  return {
    rows,
    totalActualCost: roundCents(rows.reduce((sum, r) => sum + r.actualHours * r.rate, 0)),
    totalBilledSubtotal: roundCents(tmInvoices.reduce((sum, invoice) => sum + numberOr(invoice.subtotal), 0)),
    totalBillableNow: roundCents(rows.reduce((sum, r) => sum + r.billableNow, 0)),
  };
}

// Nothing more to bill: a whole-project invoice, or every milestone (simple)
// or every phase (phased) billed.
export function isAlreadyInvoiced(budgetType: string, facts: InvoiceFacts, phaseRows: readonly PhaseBillingRow[]): boolean {
  if (facts.wholeExists) return true;
  if (budgetType === "simple") return facts.allMilestonesBilled;
  if (budgetType === "phased") return phaseRows.length > 0 && phaseRows.every((row) => row.isBilled);
  return false;
}
