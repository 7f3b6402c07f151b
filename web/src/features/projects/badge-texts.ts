// Texts and colours of the small project badges: the late test, short dates
// and date spans, the budget type's name and accent, and the project's
// currency. Dates are read from their `yyyy-MM-dd` text so no time zone moves
// them. Pure apart from the interface language read for month names.
import { format } from "date-fns";
import type { TFunction } from "i18next";

import type { Project } from "../../api/records/work";
import { dateLocale } from "../../lib/date-locale";
import { normalizeCurrency } from "../../lib/money-format";
import type { CurrencyCode } from "../../lib/money-currency";
import { projectBudget } from "../../domains/projects/budget/budget-reads";
import { dayNumberOf } from "../../lib/calendar-days";

export { isProjectLate } from "../../domains/projects/proposal-pipeline";

const EMPTY = "--";

const isEmpty = (value: unknown) => value === null || value === undefined || (typeof value === "string" && value.trim() === "");

// The calendar day as a local Date at its midnight, for formatting only.
function calendarDate(value: unknown): Date | null {
  const day = dayNumberOf(value);
  if (day === null) return null;
  const utc = new Date(day * 86_400_000);
  return new Date(utc.getUTCFullYear(), utc.getUTCMonth(), utc.getUTCDate());
}

// Month names follow the interface language.
const fmt = (date: Date, pattern: string) => format(date, pattern, { locale: dateLocale() });

export function formatShortYearDate(value: unknown): string {
  if (isEmpty(value)) return EMPTY;
  const date = calendarDate(value);
  return date ? fmt(date, "MMM d ''yy") : String(value);
}

export function formatDateSpan(start: unknown, end: unknown): string {
  const noStart = isEmpty(start);
  const noEnd = isEmpty(end);
  if (noStart && noEnd) return EMPTY;
  if (noStart) return formatShortYearDate(end);
  if (noEnd) return formatShortYearDate(start);
  const from = calendarDate(start);
  const to = calendarDate(end);
  if (!from || !to) return `${String(start)} → ${String(end)}`;
  if (from.getFullYear() === to.getFullYear()) return `${fmt(from, "MMM d")} → ${fmt(to, "MMM d")}`;
  return `${fmt(from, "MMM ''yy")} → ${fmt(to, "MMM ''yy")}`;
}

export type BudgetAccent = "rose" | "teal" | "plum" | "sage" | "muted";

const BUDGET_TYPES: Readonly<Record<string, { key: string; english: string; accent: BudgetAccent }>> = {
  simple: { key: "budgetLabelSimple", english: "Simple", accent: "rose" },
  fixed: { key: "budgetLabelSimple", english: "Simple", accent: "rose" },
  resource: { key: "budgetLabelResource", english: "Resource", accent: "teal" },
  phased: { key: "budgetLabelPhased", english: "Phased", accent: "plum" },
  phase: { key: "budgetLabelSimple", english: "Simple", accent: "plum" },
  detailed: { key: "budgetLabelDetailed", english: "Detailed", accent: "sage" },
};
const OTHER_TYPE = { key: "budgetLabelSimple", english: "Simple", accent: "muted" as BudgetAccent };

const typeOf = (type: string | null | undefined) =>
  type && Object.prototype.hasOwnProperty.call(BUDGET_TYPES, type) ? (BUDGET_TYPES[type] ?? OTHER_TYPE) : OTHER_TYPE;

export function budgetTypeName(type: string | null | undefined, t: TFunction): string {
  const entry = typeOf(type);
  return t(`projects:${entry.key}`, { defaultValue: entry.english });
}

export function budgetTypeAccent(type: string | null | undefined): BudgetAccent {
  return typeOf(type).accent;
}

type CurrencyHolder = { overall?: { currency?: unknown }; billing?: { currency?: unknown } };

export function projectCurrency(project: Pick<Project, "budget"> | null | undefined): CurrencyCode {
  const record = (projectBudget(project) ?? {}) as CurrencyHolder;
  const code = record.overall?.currency ?? record.billing?.currency;
  return normalizeCurrency(typeof code === "string" ? code : null);
}
