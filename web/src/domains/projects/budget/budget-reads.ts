// Reading a project's budget as the project pages need it: the budget
// record itself, its fixed rate, its currency and structure, and money
// texts in a given symbol. Pure; the display currency is the only outside
// value read (for codes the service does not bill in).
import i18next from "i18next";

import type { Project } from "../../../api/records/work";
import { currencySymbol, normalizeCurrency } from "../../../lib/money-format";

export type MoneyAmount = { amount?: unknown; currency?: unknown };

export type ProjectBudgetRecord = {
  basic?: MoneyAmount;
  billing_configuration?: { fixed_project_rate?: unknown; currency?: unknown };
  [field: string]: unknown;
};

const isRecord = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value);

export function projectBudget(project: Pick<Project, "budget"> | null | undefined): ProjectBudgetRecord | undefined {
  const budget = project?.budget;
  return isRecord(budget) ? (budget as ProjectBudgetRecord) : undefined;
}

const sub = (record: unknown, field: string): Record<string, unknown> | undefined => {
  if (!isRecord(record)) return undefined;
  const value = record[field];
  return isRecord(value) ? value : undefined;
};

// The first value present is the one tested: an unreadable fixed rate is 0,
// it does not fall through to the basic amount.
export function projectFixedRate(project: Pick<Project, "budget"> | null | undefined): number {
  const budget = projectBudget(project);
  const fixed = sub(budget, "billing_configuration")?.fixed_project_rate;
  const raw = fixed ?? sub(budget, "basic")?.amount;
  const rate = typeof raw === "number" ? raw : typeof raw === "string" && raw.trim() !== "" ? Number(raw) : NaN;
  return Number.isFinite(rate) && rate > 0 ? rate : 0;
}

export function projectBudgetCurrency(project: Pick<Project, "budget"> | null | undefined): string | undefined {
  const budget = projectBudget(project);
  const raw = sub(budget, "billing_configuration")?.currency ?? sub(budget, "basic")?.currency;
  if (typeof raw !== "string") return undefined;
  const code = raw.trim();
  return code === "" ? undefined : code;
}

export function budgetStructureType(project: Pick<Project, "budget_structure_type"> | null | undefined): string {
  const type = project?.budget_structure_type;
  return typeof type === "string" && type !== "" ? type : "simple";
}

export function currencySymbolFor(code: string | null | undefined): string {
  return currencySymbol(normalizeCurrency(typeof code === "string" ? code.toUpperCase() : code));
}

export type MoneyText = (amount: number, code?: string | null) => string;

export function moneyFormatter(defaultSymbol: string, locale: string = i18next.language || "en"): MoneyText {
  const whole = new Intl.NumberFormat(locale, { maximumFractionDigits: 0 });
  return (amount, code) => `${code ? currencySymbolFor(code) : defaultSymbol}${whole.format(amount)}`;
}
