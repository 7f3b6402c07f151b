// A project's budget record as every budget screen reads it: its parts, the
// resource lines and phases with their defaults filled in, the effective
// hours and hourly rate, and the money and rate texts. The record arrives as
// loosely typed service data, so each reader takes what it finds and falls
// back to the documented default; nothing here writes. Pure.
import i18next from "i18next";

import type { Project } from "../../../api/records/work";
import { budgetStructureType, currencySymbolFor, moneyFormatter, projectBudget } from "../../../domains/projects/budget/budget-reads";
import { phaseHours, safeRatio, type PhaseHours } from "../../../domains/projects/budget/phase-hours";
import { numericOr } from "../../../lib/finite-number";

export type BudgetType = "simple" | "resource" | "phased" | "detailed";
export const BUDGET_TYPES: readonly BudgetType[] = ["simple", "resource", "phased", "detailed"];

export type BudgetRecord = Record<string, unknown>;

export type ResourceLine = {
  role: string;
  quantity: number;
  rate: number;
  currency: string;
  estimated_hours: number;
  estimated_cost: number;
  actual_hours: number;
  actual_cost: number;
};

export type PhaseBudgetKind = "fixed" | "resource";

export type PhaseResourceLine = { role: string; rate: number; hours: number; quantity: number; currency: string };

export type BudgetPhase = {
  id: string;
  phase_name: string;
  start_date: string;
  end_date: string;
  budget_type: PhaseBudgetKind;
  estimated_cost: number;
  actual_cost: number;
  currency: string;
  resources?: PhaseResourceLine[];
};

export const isRecord = (value: unknown): value is BudgetRecord =>
  value !== null && typeof value === "object" && !Array.isArray(value);

// Numbers may arrive as numeric texts; anything else that is not a finite
// number reads as the fallback.
export const numberOr = numericOr;

// Names and ids may arrive as numbers; anything else reads as empty.
export const textOf = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

const textOr = (value: unknown, fallback = ""): string => (typeof value === "string" ? value : fallback);

const partOf = (record: unknown, field: string): BudgetRecord => {
  if (!isRecord(record)) return {};
  const value = record[field];
  return isRecord(value) ? value : {};
};

export function effectiveBudgetType(project: Pick<Project, "budget_structure_type"> | null | undefined): BudgetType {
  const type = budgetStructureType(project);
  return (BUDGET_TYPES as readonly string[]).includes(type) ? (type as BudgetType) : "simple";
}

// The record itself, or an empty one for a project without a budget.
export function budgetRecordOf(project: Pick<Project, "budget"> | null | undefined): BudgetRecord {
  return projectBudget(project) ?? {};
}

export const overallOf = (budget: unknown): BudgetRecord => partOf(budget, "overall");
export const billingOf = (budget: unknown): BudgetRecord => partOf(budget, "billing");

export const estimatedCostOf = (budget: unknown): number => numberOr(overallOf(budget).estimated_cost);
export const estimatedHoursOf = (budget: unknown): number => numberOr(overallOf(budget).estimated_hours);
export const manualRateOf = (budget: unknown): number => numberOr(billingOf(budget).hourly_rate);

// The currency the budget's own lines default to.
export function budgetCurrencyOf(budget: unknown, liveCurrency?: string | null): string {
  const own = overallOf(budget).currency;
  if (typeof own === "string" && own.trim() !== "") return own.trim();
  if (liveCurrency && liveCurrency.trim() !== "") return liveCurrency.trim();
  return "EUR";
}

export function resourceLinesOf(budget: unknown, fallbackCurrency: string): ResourceLine[] {
  const lines = isRecord(budget) && Array.isArray(budget.by_resource) ? budget.by_resource : [];
  return lines.filter(isRecord).map((line) => {
    const rate = numberOr(line.rate);
    const estimatedHours = numberOr(line.estimated_hours);
    const actualHours = numberOr(line.actual_hours);
    const role = textOr(line.role) || textOr(line.role_name);
    const quantity = Math.max(1, Math.round(numberOr(line.quantity, 1)));
    return {
      role,
      quantity,
      rate,
      currency: textOr(line.currency) || fallbackCurrency,
      estimated_hours: estimatedHours,
      estimated_cost: numberOr(line.estimated_cost, estimatedHours * rate),
      actual_hours: actualHours,
      actual_cost: numberOr(line.actual_cost, actualHours * rate),
    };
  });
}

function phaseResources(value: unknown, fallbackCurrency: string): PhaseResourceLine[] | undefined {
  if (!Array.isArray(value)) return undefined;
  return value.filter(isRecord).map((line) => ({
    role: textOr(line.role),
    rate: numberOr(line.rate),
    hours: numberOr(line.hours),
    quantity: numberOr(line.quantity, 1),
    currency: textOr(line.currency) || fallbackCurrency,
  }));
}

// Every stored phase, in order, with its defaults; one without an id reads
// with an empty id until it is given one.
export function phasesOf(budget: unknown, fallbackCurrency: string): BudgetPhase[] {
  const list = isRecord(budget) && Array.isArray(budget.by_phase) ? budget.by_phase : [];
  return list.filter(isRecord).map((phase) => {
    const read: BudgetPhase = {
      id: textOr(phase.id),
      phase_name: textOr(phase.phase_name),
      start_date: textOr(phase.start_date),
      end_date: textOr(phase.end_date),
      budget_type: phase.budget_type === "resource" ? "resource" : "fixed",
      estimated_cost: numberOr(phase.estimated_cost),
      actual_cost: numberOr(phase.actual_cost),
      currency: textOr(phase.currency) || fallbackCurrency,
    };
    const resources = phaseResources(phase.resources, fallbackCurrency);
    if (resources) read.resources = resources;
    return read;
  });
}

// The phases invoices can name: with an id and a name.
export function namedPhasesOf(budget: unknown, fallbackCurrency: string): BudgetPhase[] {
  return phasesOf(budget, fallbackCurrency).filter((phase) => phase.id !== "" && phase.phase_name.trim() !== "");
}

export function projectHours(project: Pick<Project, "start_date" | "end_date" | "budget">): PhaseHours {
  return phaseHours(project, estimatedHoursOf(budgetRecordOf(project)));
}

// The manual rate when one is set, else what the estimate works out to per
// effective hour.
export function effectiveHourlyRate(project: Pick<Project, "start_date" | "end_date" | "budget">): number {
  const budget = budgetRecordOf(project);
  const manual = manualRateOf(budget);
  if (manual > 0) return manual;
  return safeRatio(estimatedCostOf(budget), projectHours(project).effectiveHours);
}

// The hours per seat a stored line stands for.
export const hoursPerSeat = (line: Pick<ResourceLine, "estimated_hours" | "quantity">): number =>
  line.quantity > 0 ? line.estimated_hours / line.quantity : line.estimated_hours;

export type BudgetTexts = {
  symbol: string;
  money: (amount: number, code?: string | null) => string;
  rate: (amount: number, code?: string | null) => string;
};

// The hour letter of the interface language, read at each call.
function hoursUnit(): string {
  const text = i18next.isInitialized ? i18next.t("common:hoursAbbrev") : "";
  return text && text !== "hoursAbbrev" && text !== "common:hoursAbbrev" ? text : "h";
}

// Money is whole and grouped; a rate keeps its cents and says per hour.
export function budgetTexts(liveCurrency: string | null | undefined, locale: string = i18next.language || "en"): BudgetTexts {
  const symbol = currencySymbolFor(liveCurrency);
  const money = moneyFormatter(symbol, locale);
  const cents = new Intl.NumberFormat(locale, { minimumFractionDigits: 2, maximumFractionDigits: 2 });
  return {
    symbol,
    money,
    rate: (amount, code) => `${code ? currencySymbolFor(code) : symbol}${cents.format(amount)}/${hoursUnit()}`,
  };
}

// What the client asked for when it requested the project.
export { projectFixedRate as proposedBudgetAmount, projectBudgetCurrency as proposedBudgetCurrency } from "../../../domains/projects/budget/budget-reads";
