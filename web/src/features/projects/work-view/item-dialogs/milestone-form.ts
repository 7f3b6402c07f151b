// What the milestone dialog works out from its fields: whether the dates lie
// outside the project or run backwards, which of the project's milestones
// the new one overlaps, and the body that is sent. Dates are yyyy-MM-dd
// texts, which order as their days do, so they are compared as text. Pure.
import { format } from "date-fns";
import { enUS } from "date-fns/locale";

import { parseIsoDay } from "../../../../ui/pickers/calendar-math";

export type MilestoneFormValues = {
  title: string;
  description: string;
  start_date: string;
  due_date: string;
  status_id: string;
  status_name: string;
};

export const EMPTY_MILESTONE_FORM: MilestoneFormValues = {
  title: "",
  description: "",
  start_date: "",
  due_date: "",
  status_id: "",
  status_name: "",
};

export type ProjectWindow = { start: string; end: string };

// The first ten characters of a date or date-time, or "" when there is none.
export const dayText = (value: unknown): string => (typeof value === "string" ? value.slice(0, 10) : "");

export function projectWindowOf(start: unknown, end: unknown): ProjectWindow {
  return { start: dayText(start), end: dayText(end) };
}

export type DateConditions = { beforeStart: boolean; afterEnd: boolean; inverted: boolean };

export function dateConditions(start: string, due: string, project: ProjectWindow): DateConditions {
  return {
    beforeStart: Boolean(start && project.start && start < project.start),
    afterEnd: Boolean(due && project.end && due > project.end),
    inverted: Boolean(start && due && start > due),
  };
}

// The first condition that stops a save, in the order they are reported.
export function firstDateProblem(conditions: DateConditions): keyof DateConditions | null {
  if (conditions.beforeStart) return "beforeStart";
  if (conditions.afterEnd) return "afterEnd";
  if (conditions.inverted) return "inverted";
  return null;
}

export type MilestoneLike = { id?: string; _id?: string; title?: string; start_date?: string | null; due_date?: string | null };

const OPEN_START = "0000-00-00";
const OPEN_END = "9999-99-99";

// A missing start or due date leaves that side of the window open.
export function overlappingMilestones<M extends MilestoneLike>(milestones: readonly M[], start: string, due: string): M[] {
  if (!start && !due) return [];
  const from = start || OPEN_START;
  const to = due || OPEN_END;
  return milestones.filter((m) => {
    const ownFrom = dayText(m.start_date) || OPEN_START;
    const ownTo = dayText(m.due_date) || OPEN_END;
    return ownFrom <= to && ownTo >= from;
  });
}

// Dates of the milestone dialog are written with English month names.
export function englishDay(value: unknown, pattern: "MMM d" | "MMM d, yyyy"): string {
  const day = parseIsoDay(dayText(value));
  return day ? format(day, pattern, { locale: enUS }) : "?";
}

export function overlapChip(milestone: MilestoneLike): string {
  return `${milestone.title ?? ""} (${englishDay(milestone.start_date, "MMM d")} – ${englishDay(milestone.due_date, "MMM d")})`;
}

export type StatusChoice = { id?: string; _id?: string; name?: string };

export function milestonePayload(values: MilestoneFormValues, projectId: string, statuses: readonly StatusChoice[]): Record<string, string> {
  const fields: Record<string, string> = { ...values, title: values.title.trim() };
  if (values.status_id) {
    const status = statuses.find((s) => String(s._id ?? s.id ?? "") === values.status_id);
    if (status?.name) fields.status_name = status.name;
  }
  const body: Record<string, string> = {};
  for (const [key, value] of Object.entries(fields)) if (value !== "") body[key] = value;
  body.project_id = projectId;
  return body;
}
