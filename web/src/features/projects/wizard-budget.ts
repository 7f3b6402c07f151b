// The budget a new project is given in the creation wizard: its rows and
// phases, their costs and the total, the day counts and hour limits of a
// date span, the phases proposed for a fresh phased budget, the billing
// choices each budget type allows and the checks of the budget step
// (the create request's budget fields are in wizard-budget-request.ts).
// Dates are `yyyy-MM-dd` texts counted as calendar days, never local Dates,
// so every answer is the same in every time zone. Pure.
import { businessDaysInclusive, calendarDaysInclusive, dayNumberOf } from "../../lib/calendar-days";
import { HOURS_PER_BUSINESS_DAY, HOURS_PER_CALENDAR_DAY } from "../../domains/projects/budget/phase-hours";
import { dayText } from "../../lib/timeline/timeline-geometry";
import { numericOr } from "../../lib/finite-number";

export type BudgetType = "simple" | "resource" | "phased";
export type PhaseBudgetType = "resource" | "fixed";
export type BillingFrequency = "on_completion" | "milestone" | "tm_actuals" | "per_phase";
export type WizardProjectType = "client" | "internal" | "proposal";

export const BUDGET_TYPES: readonly BudgetType[] = ["simple", "resource", "phased"];

export type ResourceRow = {
  id: string;
  role_id: string;
  role_name: string;
  rate: number;
  hours: number;
  quantity: number;
};

export type WizardPhase = {
  id: string;
  name: string;
  start_date: string;
  end_date: string;
  budget_type: PhaseBudgetType;
  fixed_cost: number;
  resources: ResourceRow[];
  expanded: boolean;
};

export type RoleRate = { role: string; hourly_rate: number };

// The wizard state this module reads; the wizard's own record carries more.
export type WizardBudgetState = {
  project_type: WizardProjectType | null;
  start_date: string;
  end_date: string;
  currency: string;
  payment_terms_days: number;
  default_hourly_rate: number;
  tax_rate: number;
  rates_by_role: RoleRate[];
  budget_type: BudgetType | null;
  simple_total: number;
  resources: ResourceRow[];
  phases: WizardPhase[];
  billing_frequency: BillingFrequency;
  auto_generate_invoices: boolean;
};

export type NewId = () => string;

export function emptyResourceRow(newId: NewId): ResourceRow {
  return { id: newId(), role_id: "", role_name: "", rate: 0, hours: 0, quantity: 1 };
}

export function emptyPhase(newId: NewId): WizardPhase {
  return {
    id: newId(),
    name: "",
    start_date: "",
    end_date: "",
    budget_type: "resource",
    fixed_cost: 0,
    resources: [emptyResourceRow(newId)],
    expanded: true,
  };
}

// What a number field holds: whatever was typed read as a number, and text
// that is none (or a value that is not finite) counts as 0.
export const inputNumber = (value: unknown): number => numericOr(value);

export function resourceRowCost(row: Pick<ResourceRow, "rate" | "hours" | "quantity">): number {
  return inputNumber(row.rate) * inputNumber(row.hours) * inputNumber(row.quantity);
}

export const sumOf = <T>(items: readonly T[], value: (item: T) => number) => items.reduce((sum, item) => sum + value(item), 0);

export function phaseCost(phase: Pick<WizardPhase, "budget_type" | "fixed_cost" | "resources">): number {
  if (phase.budget_type === "fixed") return inputNumber(phase.fixed_cost);
  return sumOf(phase.resources, resourceRowCost);
}

export function wizardBudgetTotal(
  state: Pick<WizardBudgetState, "budget_type" | "simple_total" | "resources" | "phases">,
): number {
  switch (state.budget_type) {
    case "simple":
      return inputNumber(state.simple_total);
    case "resource":
      return sumOf(state.resources, resourceRowCost);
    case "phased":
      return sumOf(state.phases, phaseCost);
    default:
      return 0;
  }
}

export function countBusinessDays(start: string | null | undefined, end: string | null | undefined): number {
  return businessDaysInclusive(start, end);
}

export function countCalendarDays(start: string | null | undefined, end: string | null | undefined): number {
  return calendarDaysInclusive(start, end);
}

export type HourLimits = { soft: number; hard: number };

export function resourceHourLimits(start: string | null | undefined, end: string | null | undefined): HourLimits | null {
  if (!start || !end) return null;
  return {
    soft: countBusinessDays(start, end) * HOURS_PER_BUSINESS_DAY,
    hard: countCalendarDays(start, end) * HOURS_PER_CALENDAR_DAY,
  };
}

// yyyy-MM-dd texts order as their days do, so the text comparison is the
// date comparison.
export function latestDate(...dates: ReadonlyArray<string | null | undefined>): string | undefined {
  let latest: string | undefined;
  for (const date of dates) if (date && (latest === undefined || date > latest)) latest = date;
  return latest;
}

export function earliestDate(...dates: ReadonlyArray<string | null | undefined>): string | undefined {
  let earliest: string | undefined;
  for (const date of dates) if (date && (earliest === undefined || date < earliest)) earliest = date;
  return earliest;
}

export function addDays(date: string, days: number): string {
  const day = dayNumberOf(date);
  return day === null ? "" : dayText(day + days);
}

// The whole days from start to end, or null when either is not a date.
export function daysBetween(start: string | null | undefined, end: string | null | undefined): number | null {
  const from = dayNumberOf(start);
  const to = dayNumberOf(end);
  return from === null || to === null ? null : to - from;
}

export type DateRange = { min?: string; max?: string };
export type SpanBounds = { start: DateRange; end: DateRange };

// The dates a span in a sequence may take (a phase among phases, a milestone
// among milestones): after the previous one ends and within the project,
// before the next one starts, and its start no later than its own end.
export function sequenceDateBounds<T>(
  items: readonly T[],
  index: number,
  startOf: (item: T) => string,
  endOf: (item: T) => string,
  projectStart: string,
  projectEnd: string,
): SpanBounds {
  const item = items[index];
  const previous = index > 0 ? items[index - 1] : undefined;
  const next = index + 1 < items.length ? items[index + 1] : undefined;
  const previousEnd = previous ? endOf(previous) : undefined;
  const nextStart = next ? startOf(next) : undefined;
  const ownStart = item ? startOf(item) : undefined;
  const ownEnd = item ? endOf(item) : undefined;
  return {
    start: { min: latestDate(previousEnd, projectStart), max: earliestDate(ownEnd, nextStart, projectEnd) },
    end: { min: latestDate(ownStart, previousEnd, projectStart), max: earliestDate(nextStart, projectEnd) },
  };
}

export type DefaultPhaseNames = { kickoff: string; development: string; delivery: string };

// The phases a phased budget starts with: applied while the only phase is
// still unnamed and both project dates are set, so at most once per run.
// For spans under three days the three-way split would run phases backwards,
// so such spans get fewer phases (one per day, Delivery always last).
export function defaultPhases(
  state: Pick<WizardBudgetState, "budget_type" | "phases" | "start_date" | "end_date">,
  names: DefaultPhaseNames,
  newId: NewId,
): WizardPhase[] | null {
  if (state.budget_type !== "phased" || state.phases.length !== 1) return null;
  if ((state.phases[0]?.name ?? "").trim() !== "") return null;
  const days = daysBetween(state.start_date, state.end_date);
  if (days === null || days < 0) return null;
  const start = state.start_date;
  const phase = (name: string, from: string, to: string, expanded: boolean): WizardPhase => ({
    ...emptyPhase(newId),
    name,
    start_date: from,
    end_date: to,
    expanded,
  });
  if (days === 0) return [phase(names.delivery, start, start, true)];
  if (days === 1) return [phase(names.kickoff, start, start, false), phase(names.delivery, state.end_date, state.end_date, true)];
  const kickoffEnd = addDays(start, Math.floor(0.15 * days));
  const developmentEnd = addDays(start, Math.floor(0.6 * days));
  return [
    phase(names.kickoff, start, kickoffEnd, false),
    phase(names.development, addDays(kickoffEnd, 1), developmentEnd, false),
    phase(names.delivery, addDays(developmentEnd, 1), state.end_date, true),
  ];
}

export function rateForRole(rates: readonly RoleRate[], roleName: string): number | undefined {
  const wanted = roleName.toLowerCase();
  const found = rates.find((entry) => typeof entry.role === "string" && entry.role.toLowerCase() === wanted);
  return found ? inputNumber(found.hourly_rate) : undefined;
}

export type ResourceField = "role_name" | "rate" | "hours" | "quantity";

// One edit of one row: numbers are read from what was typed and are never
// below 0, hours are held to the span's hard limit, and a role name that
// matches one of the client's role rates (in any case) brings that rate
// with it.
export function updateResourceRow(
  rows: readonly ResourceRow[],
  index: number,
  field: ResourceField,
  value: unknown,
  rates: readonly RoleRate[],
  limits: HourLimits | null,
): ResourceRow[] {
  return rows.map((row, at) => {
    if (at !== index) return row;
    if (field === "role_name") {
      const roleName = typeof value === "string" ? value : String(value ?? "");
      const rate = rateForRole(rates, roleName);
      return rate === undefined ? { ...row, role_name: roleName } : { ...row, role_name: roleName, rate };
    }
    let n = Math.max(0, inputNumber(value));
    if (field === "hours" && limits && n > limits.hard) n = limits.hard;
    return { ...row, [field]: n };
  });
}

export function addResourceRow(rows: readonly ResourceRow[], newId: NewId): ResourceRow[] {
  return [...rows, emptyResourceRow(newId)];
}

// The last row of a list stays: a budget always has a row to type into.
export function removeResourceRow(rows: readonly ResourceRow[], index: number): ResourceRow[] {
  if (rows.length <= 1) return [...rows];
  return rows.filter((_, at) => at !== index);
}

export function removePhase(phases: readonly WizardPhase[], index: number): WizardPhase[] {
  if (phases.length <= 1) return [...phases];
  return phases.filter((_, at) => at !== index);
}

// The two frequencies a budget type offers: its own per-item one, then
// on completion.
export function billingFrequencyOptions(type: BudgetType): [BillingFrequency, BillingFrequency] {
  const first: Record<BudgetType, BillingFrequency> = { simple: "milestone", resource: "tm_actuals", phased: "per_phase" };
  return [first[type], "on_completion"];
}

export function isPerItemFrequency(frequency: BillingFrequency): boolean {
  return frequency !== "on_completion";
}

// The billing choices as the section holds them for a budget type: a
// frequency the type does not offer falls back to on completion, and a
// per-item frequency never auto-invoices (going back to on completion does
// not switch auto-invoicing on again).
export function settleBilling(
  type: BudgetType,
  frequency: BillingFrequency,
  autoInvoice: boolean,
): { billing_frequency: BillingFrequency; auto_generate_invoices: boolean } {
  const offered = billingFrequencyOptions(type);
  const billing_frequency = offered.includes(frequency) ? frequency : "on_completion";
  return { billing_frequency, auto_generate_invoices: isPerItemFrequency(billing_frequency) ? false : autoInvoice };
}

export type BillingTextKeys = { frequencyHint: string; autoInvoiceLine: string };

// The hint under the frequency and the line under the auto-invoice switch.
export function billingTextKeys(type: BudgetType, frequency: BillingFrequency, autoInvoice: boolean): BillingTextKeys {
  const perItemHint: Record<BudgetType, string> = {
    simple: "billingFreqMilestoneHint",
    resource: "billingFreqTMActualsHint",
    phased: "billingFreqPerPhaseHint",
  };
  const perItemLine: Record<BudgetType, string> = {
    simple: "autoInvoicePerMilestoneHint",
    resource: "autoInvoiceTMHint",
    phased: "autoInvoicePerPhaseHint",
  };
  const completionLine: Record<BudgetType, string> = {
    simple: "wizardAutoInvoiceOnCompletionSimpleDesc",
    resource: "wizardAutoInvoiceOnCompletionResourceDesc",
    phased: "wizardAutoInvoiceOnCompletionPhasedDesc",
  };
  if (isPerItemFrequency(frequency)) return { frequencyHint: perItemHint[type], autoInvoiceLine: perItemLine[type] };
  return {
    frequencyHint: type === "resource" ? "billingFreqOnCompletionResourceHint" : "billingFreqOnCompletionHint",
    autoInvoiceLine: autoInvoice ? completionLine[type] : "wizardAutoInvoiceDisabledDesc",
  };
}

export type BudgetErrors = Partial<Record<"simple_total" | "resources" | "phases", string>>;

// The check of the budget step on "Next": field name to message key.
export function budgetConfigErrors(
  state: Pick<WizardBudgetState, "budget_type" | "simple_total" | "resources" | "phases">,
): BudgetErrors {
  switch (state.budget_type) {
    case "simple":
      return inputNumber(state.simple_total) > 0 ? {} : { simple_total: "wizardBudgetMustBeGreaterThan0" };
    case "resource": {
      const complete = state.resources.some(
        (row) => row.role_name !== "" && inputNumber(row.rate) > 0 && inputNumber(row.hours) > 0,
      );
      return complete ? {} : { resources: "wizardResourceRequired" };
    }
    case "phased":
      return state.phases.some((phase) => phase.name.trim() !== "") ? {} : { phases: "wizardPhaseRequired" };
    default:
      return {};
  }
}
