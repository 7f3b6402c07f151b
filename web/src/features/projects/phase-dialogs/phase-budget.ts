// The arithmetic of adding a phase to a phased project: the phase's total,
// its date checks against the project and against the phases already
// planned, the budget entry it becomes and the budget that results. Dates
// are `yyyy-MM-dd` texts compared as text, so no time zone can move them.
// Pure.

export type PhaseBudgetType = "fixed" | "resource";

// Typed values are kept as typed; these read them.
export type ResourceRow = { role: string; rate: string; hours: string; quantity: string };

export type PhaseForm = {
  name: string;
  description: string;
  start: string;
  end: string;
  budgetType: PhaseBudgetType;
  fixedCost: string;
  resources: ResourceRow[];
};

export type PhaseResource = { role: string; rate: number; hours: number; quantity: number; currency: string };

export type PhaseEntry = {
  phase_name: string;
  start_date: string;
  end_date: string;
  estimated_cost: number;
  actual_cost: number;
  currency: string;
  budget_type: PhaseBudgetType;
  resources?: PhaseResource[];
};

export type PlannedPhase = { phase_name?: unknown; start_date?: unknown; end_date?: unknown };

type BudgetRecord = Record<string, unknown>;

const isRecord = (value: unknown): value is BudgetRecord => value !== null && typeof value === "object" && !Array.isArray(value);

export const EMPTY_RESOURCE_ROW: ResourceRow = { role: "", rate: "", hours: "", quantity: "1" };

export function emptyPhaseForm(): PhaseForm {
  return { name: "", description: "", start: "", end: "", budgetType: "fixed", fixedCost: "", resources: [{ ...EMPTY_RESOURCE_ROW }] };
}

// What does not read as a number counts as 0.
export function readAmount(text: string): number {
  const n = text.trim() === "" ? 0 : Number(text);
  return Number.isFinite(n) ? n : 0;
}

// An empty field, 0 or anything that is not a whole number counts as 1.
export function readQuantity(text: string): number {
  const trimmed = text.trim();
  const n = /^\d+$/.test(trimmed) ? Number(trimmed) : NaN;
  return Number.isSafeInteger(n) && n > 0 ? n : 1;
}

export function phaseTotal(form: Pick<PhaseForm, "budgetType" | "fixedCost" | "resources">): number {
  if (form.budgetType === "fixed") return readAmount(form.fixedCost);
  return form.resources.reduce((sum, row) => sum + readAmount(row.rate) * readAmount(row.hours) * readQuantity(row.quantity), 0);
}

export const projectDay = (value: unknown): string => (typeof value === "string" ? value.slice(0, 10) : "");

export type PhaseDateErrors = { beforeProject: boolean; afterProject: boolean; reversed: boolean };

// Each check needs both of its dates.
export function phaseDateErrors(start: string, end: string, projectStart: string, projectEnd: string): PhaseDateErrors {
  return {
    beforeProject: start !== "" && projectStart !== "" && start < projectStart,
    afterProject: end !== "" && projectEnd !== "" && end > projectEnd,
    reversed: start !== "" && end !== "" && start > end,
  };
}

export const hasDateError = (errors: PhaseDateErrors) => errors.beforeProject || errors.afterProject || errors.reversed;

const OPEN_START = "0000-00-00";
const OPEN_END = "9999-99-99";

// A phase without a date is open on that side; a new phase with neither
// date chosen overlaps nothing.
export function overlappingPhases<T extends PlannedPhase>(phases: readonly T[], start: string, end: string): T[] {
  if (start === "" && end === "") return [];
  const from = start || OPEN_START;
  const to = end || OPEN_END;
  return phases.filter((phase) => {
    const phaseStart = projectDay(phase.start_date) || OPEN_START;
    const phaseEnd = projectDay(phase.end_date) || OPEN_END;
    return phaseStart <= to && phaseEnd >= from;
  });
}

export function plannedPhases(budget: unknown): PlannedPhase[] {
  if (!isRecord(budget) || !Array.isArray(budget.by_phase)) return [];
  return budget.by_phase.filter(isRecord) as PlannedPhase[];
}

// Rows without a role name still count in the total but are not kept.
export function phaseEntry(form: PhaseForm, currency: string): PhaseEntry {
  const entry: PhaseEntry = {
    phase_name: form.name.trim(),
    start_date: form.start,
    end_date: form.end,
    estimated_cost: phaseTotal(form),
    actual_cost: 0,
    currency,
    budget_type: form.budgetType,
  };
  if (form.budgetType === "resource") {
    entry.resources = form.resources
      .filter((row) => row.role.trim() !== "")
      .map((row) => ({ role: row.role, rate: readAmount(row.rate), hours: readAmount(row.hours), quantity: readQuantity(row.quantity), currency }));
  }
  return entry;
}

// The phase is appended, and the overall estimate and the contract value
// both rise by its cost; every other part of the budget is kept as it is.
export function budgetWithPhase(budget: unknown, entry: PhaseEntry): BudgetRecord {
  const current = isRecord(budget) ? budget : {};
  const overall = isRecord(current.overall) ? current.overall : {};
  const terms = isRecord(current.contract_terms) ? current.contract_terms : {};
  const before = overall.estimated_cost;
  const estimated = (typeof before === "number" ? (Number.isFinite(before) ? before : 0) : readAmount(typeof before === "string" ? before : "")) + entry.estimated_cost;
  return {
    ...current,
    by_phase: [...(Array.isArray(current.by_phase) ? current.by_phase : []), entry],
    overall: { ...overall, estimated_cost: estimated },
    contract_terms: { ...terms, contract_value: estimated },
  };
}
