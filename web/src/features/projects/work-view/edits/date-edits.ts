// The rules of the dates dialog: the limits its two pickers take from the
// parent's dates and the chosen start, the start-after-due check, who may
// save, and what is sent. Dates are yyyy-MM-dd texts; longer values are read
// by their first ten characters. Pure.
export type DatedKind = "milestone" | "task" | "subtask";

// The parent's dates a work item must lie within; null when it has no parent
// (a task outside any milestone).
export type DateBounds = { start?: string | null; due?: string | null } | null;

export type DateLimits = { startMin?: string; startMax?: string; dueMin?: string; dueMax?: string };

export const dayOf = (value: string | null | undefined): string => (value ?? "").slice(0, 10);

const orNone = (text: string) => (text === "" ? undefined : text);

export function dateLimits(bounds: DateBounds, chosenStart: string): DateLimits {
  const start = orNone(dayOf(bounds?.start));
  const due = orNone(dayOf(bounds?.due));
  return { startMin: start, startMax: due, dueMin: orNone(chosenStart) ?? start, dueMax: due };
}

export function startAfterDue(start: string, due: string): boolean {
  return start !== "" && due !== "" && start > due;
}

export function mayChangeDates(kind: DatedKind, flags: { readOnly: boolean; readOnlyMilestones: boolean }): boolean {
  return kind === "milestone" ? !flags.readOnlyMilestones : !flags.readOnly;
}

export function datesBody(start: string, due: string): { start_date: string | null; due_date: string | null } {
  return { start_date: start === "" ? null : start, due_date: due === "" ? null : due };
}
