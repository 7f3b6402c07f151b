// The figures of the budget tab's two summary cards and of the resource
// table: how much of the estimate the tracked work has used, what is left,
// and the pace per day. Pure.
import type { Task } from "../../../api/records/work";
import { numberOr, type ResourceLine } from "./budget-record";

export const percentOf = (part: number, whole: number): number => (whole > 0 ? Math.round((part / whole) * 100) : 0);
export const barWidth = (percent: number): number => Math.max(0, Math.min(100, percent));

export type UsageFigures = { percent: number; remaining: number; perDay: number };

export function costUsage(actual: number, estimated: number, daysElapsed: number): UsageFigures {
  return {
    percent: percentOf(actual, estimated),
    remaining: Math.max(0, estimated - actual),
    perDay: daysElapsed > 0 ? Math.round(actual / daysElapsed) : 0,
  };
}

export function hoursUsage(actual: number, effective: number, daysElapsed: number): UsageFigures {
  return {
    percent: percentOf(actual, effective),
    remaining: Math.max(0, effective - actual),
    perDay: daysElapsed > 0 ? actual / daysElapsed : 0,
  };
}

// Less than half a minute a day is not worth a line.
export const showsHoursPerDay = (hoursPerDay: number): boolean => Math.round(hoursPerDay * 60) > 0;

export type UsedLine = ResourceLine & { usedHours: number; usedCost: number; percent: number };

// A role's hours come from the tasks that name it; a role no task names
// keeps the hours stored on its line.
export function usedLines(lines: readonly ResourceLine[], tasks: readonly Pick<Task, "resource_role" | "actual_hours">[]): UsedLine[] {
  const taskHours = new Map<string, number>();
  for (const task of tasks) {
    const role = typeof task.resource_role === "string" ? task.resource_role : "";
    if (!role) continue;
    taskHours.set(role, (taskHours.get(role) ?? 0) + numberOr(task.actual_hours));
  }
  return lines.map((line) => {
    const usedHours = taskHours.get(line.role) ?? line.actual_hours;
    return { ...line, usedHours, usedCost: usedHours * line.rate, percent: percentOf(usedHours, line.estimated_hours) };
  });
}

export type LineTotals = { estimatedHours: number; estimatedCost: number; usedHours: number; usedCost: number; percent: number };

export function lineTotals(lines: readonly UsedLine[]): LineTotals {
  const sum = (pick: (line: UsedLine) => number) => lines.reduce((total, line) => total + pick(line), 0);
  const estimatedHours = sum((l) => l.estimated_hours);
  const usedHours = sum((l) => l.usedHours);
  return { estimatedHours, estimatedCost: sum((l) => l.estimated_cost), usedHours, usedCost: sum((l) => l.usedCost), percent: percentOf(usedHours, estimatedHours) };
}

// Typed values: what does not read as a number counts as the fallback.
export function readNumber(text: string, fallback = 0): number {
  const n = text.trim() === "" ? NaN : Number(text);
  return Number.isFinite(n) ? n : fallback;
}

export function readSeats(text: string): number {
  const n = Math.floor(readNumber(text, 1));
  return n >= 1 ? n : 1;
}

// Hours are held to 0..max; a max of 0 means no upper limit.
export function clampHours(hours: number, max: number): number {
  if (!(hours > 0)) return 0;
  return max > 0 ? Math.min(hours, max) : hours;
}
