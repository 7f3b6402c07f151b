// What the task and subtask dialogs work out from their fields and the
// project's budget: whether the item takes a resource role, the hours left
// in each role, the warnings about a role's or a seat's budget, the estimate
// that the dates suggest and the body that is sent. Pure.
import { dayNumberOf } from "../../../../lib/calendar-days";
import { assignedHoursForRole, hoursPerUnit, type RoleWorkItem } from "../assigned-hours";
import { keywordsCoveredByText, parseTaskKeywords, TASK_KEYWORDS_MAX_ENTRIES } from "../../../../native/detection";
import { countBusinessDays, countCalendarDays } from "../../wizard-budget";

export const PRIORITIES = ["critical", "high", "medium", "low"] as const;
export type Priority = (typeof PRIORITIES)[number];

export const HOURS_PER_BUSINESS_DAY = 8;
const HOURS_PER_CALENDAR_DAY = 24;
export const TITLE_MIN_LENGTH = 2;
export const ESTIMATE_STEP = 0.5;

export type TaskFormValues = {
  title: string;
  description: string;
  priority: Priority;
  start_date: string;
  due_date: string;
  status_id: string;
  status_name: string;
  // As typed; read as a number on save, an empty field as 0.
  estimated_hours: string;
  assignee_id: string;
  resource_role: string;
  attribution_keywords: string;
};

export const EMPTY_TASK_FORM: TaskFormValues = {
  title: "",
  description: "",
  priority: "medium",
  start_date: "",
  due_date: "",
  status_id: "",
  status_name: "",
  estimated_hours: "",
  assignee_id: "",
  resource_role: "",
  attribution_keywords: "",
};

export type ResourceLineInput = { role?: string; estimated_hours?: number; quantity?: number; hours?: number };
export type PhaseResourceInput = { role?: string; hours?: number; quantity?: number };
export type PhaseEntryInput = { id?: string; phase_name?: string; budget_type?: string; resources?: PhaseResourceInput[] };
export type AssignmentInput = { employee_id?: string | number | null; role_name?: string | null; phase_name?: string | null };

export type RoleLine = { role: string; estimated_hours: number; quantity?: number; hours?: number };

export type BudgetContext = {
  budgetStructureType?: string | null;
  byResource?: readonly ResourceLineInput[] | null;
  byPhase?: readonly PhaseEntryInput[] | null;
  phaseName?: string | null;
  projectAssignments?: readonly AssignmentInput[] | null;
};

// `phase` is set when the roles are a phase's: seats are then that phase's.
export type RoleMode = { lines: RoleLine[]; assignments: AssignmentInput[]; phase?: PhaseEntryInput };

const num = (value: unknown) => {
  const n = typeof value === "number" ? value : Number(value);
  return Number.isFinite(n) ? n : 0;
};

// Null when the item takes no resource role.
export function roleModeOf(input: BudgetContext): RoleMode | null {
  const byResource = input.byResource ?? [];
  const assignments = input.projectAssignments ?? [];
  if (input.budgetStructureType === "resource" && byResource.length > 0) {
    return {
      lines: byResource.map((line) => ({ ...line, role: line.role ?? "", estimated_hours: num(line.estimated_hours) })),
      assignments: [...assignments],
    };
  }
  if (input.budgetStructureType !== "phased" || !input.phaseName || !input.byPhase) return null;
  const phase = input.byPhase.find((entry) => entry.phase_name === input.phaseName);
  if (!phase) return null;
  const resources = phase.resources ?? [];
  const byRoles = phase.budget_type === "resource" || (!phase.budget_type && resources.length > 0);
  if (!byRoles) return null;
  return {
    lines: resources.map((r) => ({ role: r.role ?? "", estimated_hours: num(r.hours) * num(r.quantity) })),
    assignments: assignments.filter((a) => a.phase_name === input.phaseName),
    phase,
  };
}

// Every task counts in its role, whether or not it has subtasks.
export function remainingHours(line: RoleLine, tasks: readonly RoleWorkItem[], subtasks: readonly RoleWorkItem[]): number {
  const inRole = (items: readonly RoleWorkItem[]) =>
    items.filter((item) => (item.resource_role ?? "") === line.role).reduce((sum, item) => sum + num(item.estimated_hours), 0);
  return line.estimated_hours - inRole(tasks) - inRole(subtasks);
}

// The estimate as a number, or null while the field is empty or not a number.
export function enteredEstimate(text: string): number | null {
  if (text.trim() === "") return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

// How far an estimate goes past what is left of its role; null when it does
// not, or when the role is already overspent.
export function overRemaining(remaining: number, estimate: number | null): number | null {
  if (estimate === null || remaining < 0 || !(estimate > remaining)) return null;
  return estimate - remaining;
}

export type SeatHint = { projected: number; over: number; perSeat: number };

export function seatHint(
  mode: RoleMode,
  role: string,
  assigneeId: string,
  estimate: number | null,
  tasks: readonly RoleWorkItem[],
  subtasks: readonly RoleWorkItem[],
): SeatHint | null {
  if (!role || !assigneeId || estimate === null) return null;
  const line = mode.lines.find((l) => l.role === role);
  if (!line) return null;
  const seat = mode.phase?.resources?.find((r) => r.role === role);
  const perSeat = hoursPerUnit({ estimated_hours: line.estimated_hours, quantity: seat?.quantity, hours: seat?.hours });
  if (!(perSeat > 0)) return null;
  const projected = assignedHoursForRole(assigneeId, role, tasks, subtasks) + estimate;
  if (!(projected > perSeat)) return null;
  return { projected, over: projected - perSeat, perSeat };
}

// The estimate the two dates suggest: 8 hours per business day between them.
export function suggestedEstimate(start: string, due: string): number | null {
  if (!start || !due) return null;
  const hours = countBusinessDays(start, due) * HOURS_PER_BUSINESS_DAY;
  return hours > 0 ? hours : null;
}

// No more than 24 hours for every calendar day of the item.
export function maxHoursOf(start: string, due: string): number | null {
  const days = countCalendarDays(start, due);
  return days > 0 ? days * HOURS_PER_CALENDAR_DAY : null;
}

export type EstimateProblem = "negative" | "step" | "max" | "number";

export function estimateProblem(text: string, max: number | null): EstimateProblem | null {
  if (text.trim() === "") return null;
  const value = Number(text);
  if (!Number.isFinite(value)) return "number";
  if (value < 0) return "negative";
  if (max !== null && value > max) return "max";
  if (!Number.isInteger(value / ESTIMATE_STEP)) return "step";
  return null;
}

export type KeywordWarnings = { inert: string[]; overCap: boolean };

export function keywordWarnings(raw: string, title: string): KeywordWarnings {
  const parsed = parseTaskKeywords(raw);
  const distinct = new Set(
    raw
      .split(/[\n,]/)
      .map((piece) => piece.trim().toLowerCase())
      .filter((piece) => piece !== ""),
  );
  return { inert: keywordsCoveredByText(parsed, title), overCap: distinct.size > TASK_KEYWORDS_MAX_ENTRIES };
}

type Person = { id?: string; _id?: string; name?: string; status?: { is_active?: boolean } };

const personId = (p: Person) => String(p._id ?? p.id ?? "");

export const isActiveEmployee = (p: Person) => p.status?.is_active !== false;

// The active employees who hold the role on the project (or its phase).
export function eligibleEmployees<E extends Person>(employees: readonly E[], mode: RoleMode, role: string): E[] {
  if (!role) return [];
  const holders = new Set(mode.assignments.filter((a) => (a.role_name ?? "") === role).map((a) => String(a.employee_id ?? "")));
  return employees.filter((e) => isActiveEmployee(e) && holders.has(personId(e)));
}

export type TaskPlacement = { kind: "task"; projectId?: string; milestoneId?: string } | { kind: "subtask"; taskId: string };

export type StatusChoice = { id?: string; _id?: string; name?: string };

export type WorkItemBody = Record<string, string | number | string[]>;

// Hours cap of the body: 24 for every day from start to due, both counted.
function payloadCap(start: string, due: string): number | null {
  const from = dayNumberOf(start);
  const to = dayNumberOf(due);
  if (from === null || to === null) return null;
  return (to - from + 1) * HOURS_PER_CALENDAR_DAY;
}

export function taskPayload(
  values: TaskFormValues,
  placement: TaskPlacement,
  statuses: readonly StatusChoice[],
  employees: readonly Person[],
): WorkItemBody {
  const { attribution_keywords: keywordText, estimated_hours: estimateText, ...rest } = values;
  const fields: Record<string, string | number | undefined> = { ...rest, title: rest.title.trim() };
  if (values.status_id) {
    const status = statuses.find((s) => String(s._id ?? s.id ?? "") === values.status_id);
    if (status?.name) fields.status_name = status.name;
  }
  if (values.assignee_id) {
    const name = employees.find((e) => personId(e) === values.assignee_id)?.name;
    if (name) fields.assignee_name = name;
  }
  let estimate = enteredEstimate(estimateText) ?? 0;
  if (values.start_date && values.due_date) {
    const cap = payloadCap(values.start_date, values.due_date);
    if (cap !== null && cap > 0 && estimate > cap) estimate = cap;
  }
  fields.estimated_hours = estimate;

  const body: WorkItemBody = {};
  for (const [key, value] of Object.entries(fields)) {
    if (value === undefined || value === "") continue;
    body[key] = value;
  }
  if (placement.kind === "subtask") {
    body.task_id = placement.taskId;
    return body;
  }
  const keywords = parseTaskKeywords(keywordText);
  if (keywords.length > 0) body.attribution_keywords = keywords;
  if (placement.projectId) body.project_id = placement.projectId;
  if (placement.milestoneId) body.milestone_id = placement.milestoneId;
  return body;
}
