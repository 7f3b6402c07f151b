// The shift template step's arithmetic: the length of a shift (overnight
// when the end is not after the start), the break a length suggests, the
// rules on the break, the preview figures, and the one break sent with the
// template, placed in the middle of the shift. Times are "HH:MM". Pure.

export type ShiftValues = { name: string; startTime: string; endTime: string; break_duration_minutes: number };

export const SHIFT_DEFAULTS: ShiftValues = { name: "", startTime: "09:00", endTime: "17:00", break_duration_minutes: 30 };

export const MAX_BREAK_MINUTES = 480;
const DAY_MINUTES = 24 * 60;

export function minutesOf(time: string): number | null {
  const match = /^(\d{2}):(\d{2})$/.exec(time);
  if (!match) return null;
  const hours = Number(match[1]);
  const minutes = Number(match[2]);
  return hours < 24 && minutes < 60 ? hours * 60 + minutes : null;
}

export function timeOf(minutes: number): string {
  const inDay = ((minutes % DAY_MINUTES) + DAY_MINUTES) % DAY_MINUTES;
  return `${String(Math.floor(inDay / 60)).padStart(2, "0")}:${String(inDay % 60).padStart(2, "0")}`;
}

// Minutes from start to end; an end not after the start lies on the next day.
export function shiftMinutes(startTime: string, endTime: string): number | null {
  const start = minutesOf(startTime);
  const end = minutesOf(endTime);
  if (start === null || end === null) return null;
  return end > start ? end - start : end - start + DAY_MINUTES;
}

export function suggestedBreak(shift: number | null): number {
  if (shift === null || shift < 6 * 60) return 0;
  return shift <= 10 * 60 ? 30 : 45;
}

export type ShiftErrors = Partial<Record<"name" | "break_duration_minutes", string>>;

// Message keys of the `onboarding` namespace.
export function shiftErrors(values: ShiftValues): ShiftErrors {
  const errors: ShiftErrors = {};
  if (values.name.trim() === "") errors.name = "steps.shiftTemplate.nameRequired";
  const breakMinutes = values.break_duration_minutes;
  const shift = shiftMinutes(values.startTime, values.endTime);
  if (!Number.isFinite(breakMinutes) || breakMinutes < 0) errors.break_duration_minutes = "steps.shiftTemplate.breakMin";
  else if (breakMinutes > MAX_BREAK_MINUTES) errors.break_duration_minutes = "steps.shiftTemplate.breakMax";
  else if (shift !== null && breakMinutes >= shift) errors.break_duration_minutes = "steps.shiftTemplate.breakTooLong";
  return errors;
}

export type ShiftPreview = { grossMinutes: number; breakMinutes: number; netMinutes: number; breakStart: string | null };

export type ShiftBreak = { start_time: string; duration_minutes: number; label: string };

// The break in the middle of the shift, on a five-minute mark, never before
// the start nor running past the end.
export function middleBreak(values: ShiftValues): ShiftBreak | null {
  const start = minutesOf(values.startTime);
  const shift = shiftMinutes(values.startTime, values.endTime);
  const length = values.break_duration_minutes;
  if (start === null || shift === null || !(length > 0) || length >= shift) return null;
  const middle = start + Math.round((shift - length) / 2);
  const onMark = Math.round(middle / 5) * 5;
  const placed = Math.min(Math.max(onMark, start), start + shift - length);
  return { start_time: timeOf(placed), duration_minutes: length, label: "Lunch" };
}

export function shiftPreview(values: ShiftValues): ShiftPreview | null {
  const gross = shiftMinutes(values.startTime, values.endTime);
  if (gross === null) return null;
  const breakMinutes = Math.max(0, values.break_duration_minutes || 0);
  return { grossMinutes: gross, breakMinutes, netMinutes: Math.max(0, gross - breakMinutes), breakStart: middleBreak(values)?.start_time ?? null };
}

export function shiftTemplateBody(values: ShiftValues): Record<string, unknown> {
  const body: Record<string, unknown> = {
    name: values.name.trim(),
    startTime: values.startTime,
    endTime: values.endTime,
    break_duration_minutes: values.break_duration_minutes,
  };
  const lunch = middleBreak(values);
  if (lunch) body.breaks = [lunch];
  return body;
}
