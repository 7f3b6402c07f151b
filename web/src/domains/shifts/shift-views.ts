// The view records every piece of the shifts page works on, built from the
// service's templates and assigned shifts: fallbacks for missing fields, the
// checks of each shift, and the part after midnight of an overnight shift as
// its own entry on the next day.
import { idText } from "../../api/records/identity";
import { shiftViolations, type ShiftViolation, type Translate } from "./compliance";
import type { ShiftBreak } from "./breaks";
import { DEFAULT_SHIFT_POLICY } from "./policy";
import { shiftColorName } from "./shift-colors";
import { dayKey, nextDay } from "./shift-time";

type Raw = Record<string, unknown>;

export type ShiftStatus = "scheduled" | "in-progress" | "completed" | "cancelled" | "no-show";

export type ShiftTemplateView = {
  id: string;
  name: string;
  start_time: string;
  end_time: string;
  start_hour: number;
  end_hour: number;
  break_duration: number;
  break_start_time: string;
  breaks: ShiftBreak[];
  color: string;
  description: string;
  is_active: boolean;
};

export type ShiftView = {
  id: string;
  employee_id: string;
  employee_name: string;
  shift_template_id: string;
  template_name: string;
  date: string;
  start_time: string;
  end_time: string;
  start_hour: number;
  end_hour: number;
  break_duration: number;
  breaks: ShiftBreak[];
  color: string;
  status: string;
  notes: string;
  violations: ShiftViolation[];
  _isContinuation?: boolean;
  _originalId?: string;
};

const text = (value: unknown) => (typeof value === "string" ? value : "");
const hourOf = (time: string) => Math.trunc(Number(time.split(":")[0]) || 0);
const breaksOf = (value: unknown): ShiftBreak[] => (Array.isArray(value) ? (value as ShiftBreak[]) : []);

export function buildTemplateView(record: Raw): ShiftTemplateView {
  const start = text(record.startTime) || text(record.start_time) || "09:00";
  const end = text(record.endTime) || text(record.end_time) || "17:00";
  return {
    id: idText(record._id) || idText(record.id),
    name: text(record.name),
    start_time: start,
    end_time: end,
    start_hour: hourOf(start),
    end_hour: hourOf(end),
    break_duration: Number(record.break_duration_minutes) || 0,
    break_start_time: text(record.break_start_time),
    breaks: breaksOf(record.breaks),
    color: shiftColorName(text(record.color) || text(record.color_hex) || "blue"),
    description: text(record.description),
    is_active: record.is_active !== false,
  };
}

export type ShiftBuildInput = {
  shifts: readonly Raw[];
  templates: readonly ShiftTemplateView[];
  employeeNames: ReadonlyMap<string, string>;
  today: Date;
  t: Translate;
};

export function buildShiftView(record: Raw, templates: ReadonlyMap<string, ShiftTemplateView>, names: ReadonlyMap<string, string>, today: string): ShiftView {
  const employeeId = idText(record.employeeId);
  const templateId = idText(record.templateId);
  const template = templates.get(templateId);
  const start = text(record.startTime) || template?.start_time || "09:00";
  const end = text(record.endTime) || template?.end_time || "17:00";
  const ownBreak = record.break_duration_minutes !== undefined && record.break_duration_minutes !== null;
  const date = text(record.date).slice(0, 10);
  return {
    id: idText(record.id) || idText(record._id),
    employee_id: employeeId,
    employee_name: names.get(employeeId) || employeeId,
    shift_template_id: templateId,
    template_name: template?.name ?? "",
    date,
    start_time: start,
    end_time: end,
    start_hour: hourOf(start),
    end_hour: hourOf(end),
    break_duration: ownBreak ? Number(record.break_duration_minutes) || 0 : (template?.break_duration ?? 30),
    breaks: ownBreak ? breaksOf(record.breaks) : (template?.breaks ?? []),
    color: template?.color || "blue",
    status: text(record.status) || (date < today ? "completed" : "scheduled"),
    notes: text(record.notes),
    violations: [],
  };
}

export function continuationOf(shift: ShiftView): ShiftView {
  return {
    ...shift,
    id: `${shift.id}_cont`,
    date: nextDay(shift.date),
    start_time: "00:00",
    start_hour: 0,
    break_duration: 0,
    breaks: [],
    template_name: `${shift.template_name} (cont.)`,
    violations: [],
    _isContinuation: true,
    _originalId: shift.id,
  };
}

// All shift views first, then the continuation entries of overnight shifts.
export function buildShiftList({ shifts, templates, employeeNames, today, t }: ShiftBuildInput): ShiftView[] {
  const byId = new Map(templates.map((tpl) => [tpl.id, tpl]));
  const todayKey = dayKey(today);
  const views = shifts.map((record) => buildShiftView(record, byId, employeeNames, todayKey));
  // The rules only compare an employee's own shifts, so each shift is checked
  // against its employee's list rather than the whole company's.
  const byEmployee = new Map<string, ShiftView[]>();
  for (const view of views) {
    const own = byEmployee.get(view.employee_id);
    if (own) own.push(view);
    else byEmployee.set(view.employee_id, [view]);
  }
  const checked = views.map((view) =>
    view.status === "cancelled" ? view : { ...view, violations: shiftViolations(view, byEmployee.get(view.employee_id) ?? [], DEFAULT_SHIFT_POLICY, t) },
  );
  const continuations = checked.filter((s) => s.status !== "cancelled" && s.end_hour <= s.start_hour).map(continuationOf);
  return [...checked, ...continuations];
}

// Opening a continuation opens the shift it continues, while that exists.
export function originalShift(shift: ShiftView, all: readonly ShiftView[]): ShiftView {
  if (!shift._isContinuation) return shift;
  return all.find((s) => s.id === shift._originalId && !s._isContinuation) ?? shift;
}
