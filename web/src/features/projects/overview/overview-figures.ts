// The figures of a project's overview: money and hours against the
// estimate, the day count of its schedule, the members'
// weekly hours, and the change a details edit sends. Pure.
import { differenceInDays, isValid, parseISO } from "date-fns";

import type { Project } from "../../../api/records/work";
import { projectBudget } from "../../../domains/projects/budget/budget-reads";
import { numericOr } from "../../../lib/finite-number";
import { localDayText } from "../../../lib/local-day";

type Overall = { estimated_cost?: unknown; estimated_hours?: unknown };
type Billing = { fixed_project_rate?: unknown };
type Basic = { amount?: unknown };

function budgetPart<T>(project: Pick<Project, "budget">, part: string): T | undefined {
  const budget = projectBudget(project) as Record<string, unknown> | undefined;
  const value = budget?.[part];
  return value && typeof value === "object" ? (value as T) : undefined;
}

export function estimatedCost(project: Pick<Project, "budget">): number {
  return numericOr(budgetPart<Overall>(project, "overall")?.estimated_cost);
}

export function estimatedHours(project: Pick<Project, "budget">): number {
  return numericOr(budgetPart<Overall>(project, "overall")?.estimated_hours);
}

// The amount a proposal names before any estimate exists.
export function proposedBudgetAmount(project: Pick<Project, "budget">): number {
  const fixed = budgetPart<Billing>(project, "billing_configuration")?.fixed_project_rate;
  const raw = fixed ?? budgetPart<Basic>(project, "basic")?.amount;
  const n = typeof raw === "number" ? raw : typeof raw === "string" && raw.trim() !== "" ? Number(raw) : NaN;
  return Number.isFinite(n) && n > 0 ? n : 0;
}

export const percentOf = (part: number, whole: number) => (whole > 0 ? Math.round((part / whole) * 100) : 0);

export const clampPercent = (pct: number) => Math.min(100, Math.max(0, pct));

// A date without a time is that day's local midnight.
function momentOf(value: unknown): Date | null {
  if (typeof value !== "string" || value.trim() === "") return null;
  const date = parseISO(value);
  return isValid(date) ? date : null;
}

export type DayFigures = { total: number; elapsed: number; left: number; elapsedPct: number };

// Complete days only: the day before the end already has none left.
export function dayFigures(start: unknown, end: unknown, now: Date): DayFigures {
  const from = momentOf(start);
  const to = momentOf(end);
  if (!from || !to) return { total: 0, elapsed: 0, left: 0, elapsedPct: 0 };
  const total = Math.max(1, differenceInDays(to, from));
  const elapsed = Math.min(total, Math.max(0, differenceInDays(now, from)));
  const left = Math.max(0, differenceInDays(to, now));
  return { total, elapsed, left, elapsedPct: Math.round((elapsed / total) * 100) };
}

export function compactMoney(symbol: string, amount: number): string {
  if (amount >= 1_000_000) return `${symbol}${(amount / 1_000_000).toFixed(1)}M`;
  if (amount >= 1_000) return `${symbol}${Math.round(amount / 1_000)}K`;
  return `${symbol}${Math.round(amount)}`;
}

export const weeklyHours = (allocationPercentage: unknown) =>
  Math.round(((allocationPercentage === undefined || allocationPercentage === null ? 100 : numericOr(allocationPercentage)) / 100) * 40);

// "yyyy-MM-dd" for a date picker; empty when missing or unreadable.
export function toDateInputValue(value: unknown): string {
  const date = momentOf(value);
  if (!date) return "";
  return localDayText(date);
}

export type ScheduleCheck = "end_before_start" | null;

// Equal dates are a one-day project; an end that sorts before the start is
// refused.
export function scheduleProblem(start: string, end: string): ScheduleCheck {
  return start !== "" && end !== "" && end < start ? "end_before_start" : null;
}

export type DetailsDraft = { manager_id: string; budget_structure_type: string; project_type: string; tags: string };

export type DetailsProject = Pick<Project, "manager_id" | "budget_structure_type" | "project_type"> & { tags?: unknown };

export const tagsOf = (project: { tags?: unknown }) =>
  Array.isArray(project.tags) ? project.tags.filter((tag): tag is string => typeof tag === "string") : [];

export function detailsDraftOf(project: DetailsProject): DetailsDraft {
  return {
    manager_id: project.manager_id ? String(project.manager_id) : "",
    budget_structure_type: project.budget_structure_type ?? "",
    project_type: project.project_type ?? "",
    tags: tagsOf(project).join(", "),
  };
}

export type DetailsChange = {
  body: Record<string, unknown>;
  // The new lead (null for none) when it differs from the stored one.
  lead: { changed: false } | { changed: true; managerId: string | null };
};

// Only what changed: an empty type choice leaves the stored one alone.
export function detailsChange(project: DetailsProject, draft: DetailsDraft): DetailsChange {
  const body: Record<string, unknown> = {};
  if (draft.budget_structure_type !== "" && draft.budget_structure_type !== (project.budget_structure_type ?? "")) {
    body.budget_structure_type = draft.budget_structure_type;
  }
  if (draft.project_type !== "" && draft.project_type !== (project.project_type ?? "")) body.project_type = draft.project_type;
  const tags = draft.tags
    .split(",")
    .map((tag) => tag.trim())
    .filter(Boolean);
  const stored = tagsOf(project);
  if (tags.length !== stored.length || tags.some((tag, i) => tag !== stored[i])) body.tags = tags;
  const next = draft.manager_id === "" ? null : draft.manager_id;
  const current = project.manager_id ? String(project.manager_id) : null;
  return { body, lead: next === current ? { changed: false } : { changed: true, managerId: next } };
}
