// Who works on a project and how much, from its tasks, subtasks and roster:
// the hour rows the work gives, the roster that joins formal members with
// everyone holding or logging work, the seat budget of each member and the
// facts of the budget record these are set against. Pure.
import { entityId, idText } from "../../../api/records/identity";
import type { Employee } from "../../../api/records/people";
import type { Project, ProjectAssignment, Subtask, Task } from "../../../api/records/work";
import { initialsOf } from "../../../domains/projects/work-item/work-item-figures";
import { isRecord, numberOr, textOf } from "../budget/budget-record";

export const NO_ROLE = "—";

export type BudgetRole = { role: string; quantity: number; rate: number; estimated_hours: number };
export type PhaseWindow = { id: string; start_date?: string; end_date?: string };

export type BudgetFacts = {
  type: string;
  currency: string | undefined;
  estimatedHours: number;
  roles: BudgetRole[];
  phaseWindows: PhaseWindow[];
  phases: Record<string, unknown>[];
};

export type HourRow = {
  employeeId: string;
  hours: number;
  role?: string;
  fromSubtask: boolean;
  fallbackName?: string;
  updatedAt?: string;
  taskId: string;
  startDate?: string;
  dueDate?: string;
};

export type ProjectMember = {
  employee_id: string;
  assignment_id?: string;
  name: string;
  initials: string;
  role: string;
  isLead: boolean;
  hoursLogged: number;
  tasksOwned: number;
  subtasksContributed: number;
  lastActivityAt?: string;
  assignedAt?: string;
  hoursByRole: Record<string, number>;
  hoursByPhaseId: Record<string, number>;
  phaseId?: string;
  phaseName?: string;
};

export type MemberHourLimit = { used: number; limit: number; role: string };

export const roundToMinute = (hours: number): number => Math.round(hours * 60) / 60;

export function readBudgetFacts(project: Pick<Project, "budget" | "budget_structure_type">): BudgetFacts {
  const budget: Record<string, unknown> = isRecord(project.budget) ? (project.budget as Record<string, unknown>) : {};
  const overall = isRecord(budget.overall) ? budget.overall : {};
  const type = typeof project.budget_structure_type === "string" && project.budget_structure_type !== "" ? project.budget_structure_type : "simple";
  const roles = (Array.isArray(budget.by_resource) ? budget.by_resource : []).filter(isRecord).map((r) => ({
    role: textOf(r.role ?? r.role_name),
    quantity: numberOr(r.quantity, 1),
    rate: numberOr(r.rate),
    estimated_hours: numberOr(r.estimated_hours),
  }));
  const phases = type === "phased" || type === "detailed" ? (Array.isArray(budget.by_phase) ? budget.by_phase : []).filter(isRecord).filter((p) => typeof p.id === "string") : [];
  return {
    type,
    currency: typeof overall.currency === "string" ? overall.currency : undefined,
    estimatedHours: numberOr(overall.estimated_hours),
    roles,
    phaseWindows: phases.map((p: Record<string, unknown>) => ({ id: p.id as string, start_date: textOf(p.start_date) || undefined, end_date: textOf(p.end_date) || undefined })),
    phases,
  };
}

export function projectTasksOf(tasks: readonly Task[], projectId: string): Task[] {
  return tasks.filter((t) => idText(t.project_id) === projectId);
}

export function subtasksOfTasks(subtasks: readonly Subtask[], tasks: readonly Task[]): Subtask[] {
  const ids = new Set(tasks.map(entityId));
  return subtasks.filter((s) => ids.has(idText(s.task_id)));
}

export function hourRowsOf(tasks: readonly Task[], subtasks: readonly Subtask[]): HourRow[] {
  const byTask = new Map<string, Subtask[]>();
  for (const s of subtasks) {
    const key = idText(s.task_id);
    byTask.set(key, [...(byTask.get(key) ?? []), s]);
  }
  const rows: HourRow[] = [];
  for (const task of tasks) {
    const taskId = entityId(task);
    const dates = { taskId, startDate: task.start_date || undefined, dueDate: task.due_date || undefined };
    const subs = byTask.get(taskId) ?? [];
    const estimated = subs.reduce((sum, s) => sum + numberOr(s.estimated_hours), 0);
    if (subs.length > 0 && estimated > 0) {
      for (const s of subs) {
        const own = idText(s.assignee_id);
        const hours = numberOr(s.actual_hours);
        if (!own && hours <= 0) continue;
        const employeeId = own || idText(task.assignee_id);
        if (!employeeId) continue;
        rows.push({
          employeeId,
          hours,
          role: s.resource_role || task.resource_role || undefined,
          fromSubtask: true,
          fallbackName: s.assignee_name || task.assignee_name || undefined,
          updatedAt: s.updated_at,
          ...dates,
        });
      }
      continue;
    }
    const employeeId = idText(task.assignee_id);
    if (!employeeId) continue;
    rows.push({
      employeeId,
      hours: numberOr(task.actual_hours),
      role: task.resource_role || undefined,
      fromSubtask: false,
      fallbackName: task.assignee_name || undefined,
      updatedAt: task.updated_at,
      ...dates,
    });
  }
  return rows;
}

const instant = (value: string | undefined): number => {
  if (!value) return NaN;
  // A date alone is read as that day in the machine's zone, so a window's
  // last day holds every task dated on it.
  const t = /^\d{4}-\d{2}-\d{2}$/.test(value) ? new Date(`${value}T00:00:00`).getTime() : new Date(value).getTime();
  return t;
};

export function phaseOfDate(windows: readonly PhaseWindow[], date: string | undefined): string | undefined {
  const at = instant(date);
  if (!Number.isFinite(at)) return undefined;
  for (const w of windows) {
    const start = instant(w.start_date);
    const end = instant(w.end_date);
    if (Number.isFinite(start) && Number.isFinite(end) && start <= at && at <= end) return w.id;
  }
  return undefined;
}

type Entry = {
  hours: number;
  owned: number;
  contributed: Set<string>;
  ownedTasks: Set<string>;
  lastActivity?: string;
  byRole: Record<string, number>;
  byPhase: Record<string, number>;
  fallbackName?: string;
};

const laterOf = (a: string | undefined, b: string | undefined): string | undefined => {
  if (!a) return b;
  if (!b) return a;
  return new Date(b).getTime() > new Date(a).getTime() ? b : a;
};

export type RosterInput = {
  project: Pick<Project, "manager_id">;
  tasks: readonly Task[];
  subtasks: readonly Subtask[];
  assignments: readonly ProjectAssignment[];
  employees: readonly Employee[];
  phaseWindows: readonly PhaseWindow[];
  locale?: string;
};

export function buildProjectMembers({ project, tasks, subtasks, assignments, employees, phaseWindows, locale }: RosterInput): ProjectMember[] {
  const entries = new Map<string, Entry>();
  const entryOf = (id: string): Entry => {
    let e = entries.get(id);
    if (!e) {
      e = { hours: 0, owned: 0, contributed: new Set(), ownedTasks: new Set(), byRole: {}, byPhase: {} };
      entries.set(id, e);
    }
    return e;
  };
  for (const task of tasks) {
    const id = idText(task.assignee_id);
    if (!id) continue;
    const e = entryOf(id);
    e.owned += 1;
    e.ownedTasks.add(entityId(task));
    e.fallbackName ??= task.assignee_name || undefined;
  }
  for (const row of hourRowsOf(tasks, subtasks)) {
    const e = entryOf(row.employeeId);
    e.hours += row.hours;
    if (row.role) e.byRole[row.role] = (e.byRole[row.role] ?? 0) + row.hours;
    const phase = phaseOfDate(phaseWindows, row.startDate ?? row.dueDate);
    if (phase) e.byPhase[phase] = (e.byPhase[phase] ?? 0) + row.hours;
    if (row.fromSubtask && !e.ownedTasks.has(row.taskId)) e.contributed.add(row.taskId);
    e.lastActivity = laterOf(e.lastActivity, row.updatedAt);
    e.fallbackName ??= row.fallbackName;
  }
  // One assignment per employee is read: the first the service lists.
  const assignmentOf = new Map<string, ProjectAssignment>();
  for (const a of assignments) {
    const id = idText(a.employee_id);
    if (!id || assignmentOf.has(id)) continue;
    assignmentOf.set(id, a);
    const e = entryOf(id);
    e.fallbackName ??= a.employee_name || undefined;
  }
  const names = new Map(employees.map((emp) => [entityId(emp), emp.name || [emp.first_name, emp.last_name].filter(Boolean).join(" ")]));
  const leadId = idText(project.manager_id);
  const members = [...entries].map(([id, e]): ProjectMember => {
    const a = assignmentOf.get(id);
    const name = names.get(id) || e.fallbackName || id;
    const meta: Record<string, unknown> = isRecord(a?.metadata) ? (a.metadata as Record<string, unknown>) : {};
    const round = (values: Record<string, number>) => Object.fromEntries(Object.entries(values).map(([k, v]) => [k, roundToMinute(v)]));
    return {
      employee_id: id,
      assignment_id: a ? entityId(a) || undefined : undefined,
      name,
      initials: initialsOf(name),
      role: a?.role_name?.trim() ? a.role_name : NO_ROLE,
      isLead: leadId !== "" && id === leadId,
      hoursLogged: roundToMinute(e.hours),
      tasksOwned: e.owned,
      subtasksContributed: e.contributed.size,
      lastActivityAt: e.lastActivity,
      assignedAt: a ? textOf((a as Record<string, unknown>).assigned_at) || undefined : undefined,
      hoursByRole: round(e.byRole),
      hoursByPhaseId: round(e.byPhase),
      phaseId: textOf(meta.phase_id) || undefined,
      phaseName: textOf(meta.phase_name) || undefined,
    };
  });
  const collator = new Intl.Collator(locale);
  return members.sort((a, b) => Number(b.isLead) - Number(a.isLead) || b.hoursLogged - a.hoursLogged || collator.compare(a.name, b.name));
}

export function memberHourLimits(members: readonly ProjectMember[], facts: Pick<BudgetFacts, "type" | "roles" | "phases">): Record<string, MemberHourLimit> {
  const limits: Record<string, MemberHourLimit> = {};
  const used = (m: ProjectMember) => m.hoursByRole[m.role] ?? 0;
  if (facts.type === "resource" || facts.type === "detailed") {
    for (const m of members) {
      if (m.role === NO_ROLE) continue;
      const role = facts.roles.find((r) => r.role === m.role);
      if (!role) continue;
      const limit = role.estimated_hours / Math.max(1, role.quantity);
      if (limit > 0) limits[m.employee_id] = { used: used(m), limit, role: m.role };
    }
  }
  if (facts.type === "phased" || facts.type === "detailed") {
    for (const m of members) {
      if (limits[m.employee_id] || m.role === NO_ROLE || !m.phaseId) continue;
      const phase = facts.phases.find((p) => p.id === m.phaseId);
      const resources = Array.isArray(phase?.resources) ? phase.resources.filter(isRecord) : [];
      const resource = resources.find((r) => textOf(r.role ?? r.role_name) === m.role && numberOr(r.hours) > 0);
      if (resource) limits[m.employee_id] = { used: used(m), limit: numberOr(resource.hours), role: m.role };
    }
  }
  return limits;
}

export function isOverSeat(limit: MemberHourLimit | undefined): boolean {
  return limit !== undefined && limit.limit > 0 && limit.used > limit.limit;
}

// The texts of a seat overrun: used and over with one decimal, the limit whole.
export function seatOverrunValues(limit: MemberHourLimit): { used: string; over: string; limit: string } {
  return { used: limit.used.toFixed(1), over: (limit.used - limit.limit).toFixed(1), limit: limit.limit.toFixed(0) };
}

export const isUnassignedContributor = (m: ProjectMember): boolean => !m.assignment_id && !m.isLead;

export function teamProgress(total: number, estimated: number): number {
  if (estimated <= 0) return 0;
  return Math.min(999, Math.round((total / estimated) * 100));
}
