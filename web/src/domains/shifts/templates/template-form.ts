// The shift template editor's form and everything worked out from it: the
// hours, the policy checks, the keeping of the automatic break plan, and the
// body the service receives. Pure; the editor only wires it up.
import { buildAutoBreaks, formatClockTime, type ShiftBreak } from "../breaks";
import { shiftColorName, type ShiftColorName } from "../shift-colors";
import { grossHours, parseTimeToHours } from "../shift-time";
import type { ShiftTemplateView } from "../shift-views";
import type { TemplatePolicy } from "./template-policy";

export type TemplateForm = {
  name: string;
  start_time: string;
  end_time: string;
  breaks: ShiftBreak[];
  color: ShiftColorName;
  description: string;
  is_active: boolean;
};

export type TemplateHours = { gross: number; breakMinutes: number; net: number; overnight: boolean };

export type EditorState = { form: TemplateForm; auto: boolean; policy: TemplatePolicy | null };

export type EditorAction =
  | { type: "name" | "description"; value: string }
  | { type: "color"; value: ShiftColorName }
  | { type: "active"; value: boolean }
  | { type: "start" | "end"; value: string }
  | { type: "policy"; policy: TemplatePolicy | null }
  | { type: "auto"; on: boolean }
  | { type: "addBreak" }
  | { type: "changeBreak"; index: number; change: Partial<ShiftBreak> }
  | { type: "removeBreak"; index: number };

export type TemplateCheck = { kind: "error" | "warning"; key: string; values: Record<string, string | number> };


export function templateHours(start: string, end: string, breaks: readonly ShiftBreak[]): TemplateHours {
  const s = parseTimeToHours(start);
  const e = parseTimeToHours(end);
  const gross = grossHours(s, e);
  const breakMinutes = breaks.reduce((sum, b) => sum + (Number(b.duration_minutes) || 0), 0);
  return { gross, breakMinutes, net: Math.max(0, gross - breakMinutes / 60), overnight: e <= s };
}

const planFor = (start: string, end: string, policy: TemplatePolicy | null) => buildAutoBreaks(start, end, policy ?? {});

export function openEditor(template: ShiftTemplateView | null, policy: TemplatePolicy | null): EditorState {
  if (!template) {
    return {
      form: { name: "", start_time: "09:00", end_time: "17:00", breaks: planFor("09:00", "17:00", policy), color: "blue", description: "", is_active: true },
      auto: true,
      policy,
    };
  }
  const breaks = template.breaks.length ? template.breaks.map((b) => ({ ...b })) : planFor(template.start_time, template.end_time, policy);
  return {
    form: { name: template.name, start_time: template.start_time, end_time: template.end_time, breaks, color: shiftColorName(template.color), description: template.description, is_active: template.is_active },
    auto: false,
    policy,
  };
}

function withBreaks(state: EditorState, breaks: ShiftBreak[]): EditorState {
  return { ...state, form: { ...state.form, breaks }, auto: false };
}

// While the plan is automatic, new times or a new policy bring a new plan;
// any change of a break by hand ends the automatic plan.
export function editorReducer(state: EditorState, action: EditorAction): EditorState {
  const { form } = state;
  switch (action.type) {
    case "name":
    case "description":
      return { ...state, form: { ...form, [action.type]: action.value } };
    case "color":
      return { ...state, form: { ...form, color: action.value } };
    case "active":
      return { ...state, form: { ...form, is_active: action.value } };
    case "start":
    case "end": {
      const next = { ...form, [action.type === "start" ? "start_time" : "end_time"]: action.value };
      return { ...state, form: state.auto ? { ...next, breaks: planFor(next.start_time, next.end_time, state.policy) } : next };
    }
    case "policy":
      return { ...state, policy: action.policy, form: state.auto ? { ...form, breaks: planFor(form.start_time, form.end_time, action.policy) } : form };
    case "auto":
      return action.on ? { ...state, auto: true, form: { ...form, breaks: planFor(form.start_time, form.end_time, state.policy) } } : { ...state, auto: false };
    case "addBreak": {
      const start = parseTimeToHours(form.start_time);
      const { gross } = templateHours(form.start_time, form.end_time, []);
      return withBreaks(state, [...form.breaks, { start_time: formatClockTime(start + Math.max(1, gross / 2)), duration_minutes: 15, label: "Rest" }]);
    }
    case "changeBreak":
      return withBreaks(state, form.breaks.map((b, i) => (i === action.index ? { ...b, ...action.change } : b)));
    case "removeBreak":
      return withBreaks(state, form.breaks.filter((_, i) => i !== action.index));
  }
}

const oneDecimal = (n: number) => n.toFixed(1);

// Errors block saving, warnings only inform; in the order they are shown.
export function templateChecks(hours: TemplateHours, policy: TemplatePolicy | null): TemplateCheck[] {
  if (!policy) return [];
  const { gross, breakMinutes, net, overnight } = hours;
  const out: TemplateCheck[] = [];
  if (net > policy.standardHoursPerDay) out.push({ kind: "warning", key: "warningExceedsStandard", values: { hours: oneDecimal(net), standard: policy.standardHoursPerDay } });
  if (gross > 12) out.push({ kind: "warning", key: "warningGrossOver12", values: { hours: oneDecimal(gross) } });
  const needsBreak = gross > policy.breakRequiredAfterHours;
  if (needsBreak && breakMinutes < policy.breakDurationMinutes) {
    out.push({ kind: "error", key: "errorInsufficientBreak", values: { required: policy.breakDurationMinutes, threshold: policy.breakRequiredAfterHours, current: breakMinutes } });
  }
  if (needsBreak && breakMinutes === 0) out.push({ kind: "error", key: "errorNoBreak", values: { threshold: policy.breakRequiredAfterHours } });
  if (overnight) out.push({ kind: "warning", key: "warningOvernight", values: { restHours: policy.minRestBetweenShiftsHours } });
  return out;
}

export function canSaveTemplate(form: TemplateForm, checks: readonly TemplateCheck[]): boolean {
  return form.name.trim() !== "" && !checks.some((c) => c.kind === "error");
}

export type TemplateBody = {
  name: string;
  startTime: string;
  endTime: string;
  description: string;
  break_duration_minutes: number;
  breaks: ShiftBreak[];
  break_start_time: string;
  total_hours: number;
  color: ShiftColorName;
  is_overnight: boolean;
  is_active: boolean;
};

const twoDecimals = (n: number) => Math.round((n + Number.EPSILON) * 100) / 100;

export function templateBody(form: TemplateForm): TemplateBody {
  const hours = templateHours(form.start_time, form.end_time, form.breaks);
  return {
    name: form.name,
    startTime: form.start_time,
    endTime: form.end_time,
    description: form.description,
    break_duration_minutes: hours.breakMinutes,
    breaks: form.breaks.map((b) => ({ start_time: b.start_time, duration_minutes: Number(b.duration_minutes) || 0, label: b.label })),
    break_start_time: form.breaks[0]?.start_time ?? "",
    total_hours: twoDecimals(hours.net),
    color: form.color,
    is_overnight: hours.overnight,
    is_active: form.is_active,
  };
}

// The copy keeps the original's times, breaks, colour and active flag. A
// template stored with a break length but no list of breaks keeps that
// length, so the copy is not a longer shift than the original.
export function duplicateBody(template: ShiftTemplateView, copySuffix = " (Copy)"): TemplateBody {
  const form: TemplateForm = {
    name: `${template.name}${copySuffix}`,
    start_time: template.start_time,
    end_time: template.end_time,
    breaks: template.breaks.map((b) => ({ ...b })),
    color: shiftColorName(template.color),
    description: template.description,
    is_active: template.is_active,
  };
  const body = templateBody(form);
  if (template.breaks.length || !(template.break_duration > 0)) return body;
  const { gross } = templateHours(template.start_time, template.end_time, []);
  return { ...body, break_duration_minutes: template.break_duration, break_start_time: template.break_start_time, total_hours: twoDecimals(Math.max(0, gross - template.break_duration / 60)) };
}

// The net hours a template card shows, from the times' minutes.
export function templateCardNetHours(template: Pick<ShiftTemplateView, "start_time" | "end_time" | "break_duration">): number {
  const { gross } = templateHours(template.start_time, template.end_time, []);
  return Math.max(0, gross - (Number(template.break_duration) || 0) / 60);
}

export function filterTemplates<T extends Pick<ShiftTemplateView, "name" | "description" | "is_active">>(templates: readonly T[], search: string, showInactive: boolean): T[] {
  const needle = search.toLowerCase();
  return templates.filter((tpl) => (tpl.is_active || showInactive) && (tpl.name.toLowerCase().includes(needle) || tpl.description.toLowerCase().includes(needle)));
}
