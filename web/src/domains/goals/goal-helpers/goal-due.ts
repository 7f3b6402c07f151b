// How a goal's due date and period read.
import { format, getQuarter } from "date-fns";

import { dateLocale } from "../../../lib/date-locale";
import type { GoalView } from "../goal-view";
import { parseGoalDate, wholeDays } from "./goal-dates";

export type GoalTranslate = (key: string, options?: Record<string, unknown>) => string;

export type GoalDueInfo = { text: string; colorClass: string; detail: string };

const MUTED = "text-muted-foreground";

export function formatGoalDate(value: string | null | undefined, pattern: string): string {
  const date = parseGoalDate(value);
  return date ? format(date, pattern, { locale: dateLocale() }) : "--";
}

export function goalDueInfo(goal: Pick<GoalView, "due_date" | "status">, t?: GoalTranslate, now: Date = new Date()): GoalDueInfo {
  const due = parseGoalDate(goal.due_date);
  if (!due) return { text: "--", colorClass: MUTED, detail: "" };
  const text = format(due, "MMM d, yyyy", { locale: dateLocale() });
  if (goal.status === "completed" || goal.status === "cancelled") return { text, colorClass: MUTED, detail: "" };
  const days = wholeDays(now, due);
  if (due.getTime() < now.getTime()) {
    const count = Math.abs(days);
    return { text, colorClass: "text-destructive font-medium", detail: t ? t("goalStatus.daysOverdueLabel", { count }) : `${count}d overdue` };
  }
  const detail = t ? t("goalStatus.daysLeftLabel", { count: days }) : `${days}d left`;
  return { text, colorClass: days <= 7 ? "text-amber font-medium" : MUTED, detail };
}

// A period of six weeks or more is named by the due date's quarter, a
// shorter one by its month.
export function goalPeriodLabel(goal: Pick<GoalView, "start_date" | "due_date">): string {
  const due = parseGoalDate(goal.due_date);
  if (!due) return "";
  const start = parseGoalDate(goal.start_date);
  if (start && Math.abs(wholeDays(start, due)) >= 42) return `Q${getQuarter(due)} ${due.getFullYear()}`;
  return format(due, "MMM yyyy", { locale: dateLocale() });
}
