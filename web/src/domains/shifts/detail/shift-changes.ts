// What an edit of one assigned shift hands over and what of it goes to the
// service: only the fields that differ from the shift as the page holds it,
// the status among them.
import type { PaletteColorId } from "../../../lib/palette";
import { formatClockTime, type ShiftBreak } from "../breaks";
import { grossHours, parseTimeToHours } from "../shift-time";
import type { ShiftView } from "../shift-views";

export const SHIFT_STATUSES = ["scheduled", "in-progress", "completed", "cancelled", "no-show"] as const;

export const STATUS_LABEL_KEY: Readonly<Record<string, string>> = {
  scheduled: "statusScheduled",
  "in-progress": "statusInProgress",
  completed: "statusCompleted",
  cancelled: "statusCancelled",
  "no-show": "statusNoShow",
};

// Palette tones of the status badge; any other status reads as scheduled.
export const STATUS_TONE: Readonly<Record<string, PaletteColorId>> = {
  completed: "sage",
  "in-progress": "amber",
  cancelled: "slate",
  "no-show": "terracotta",
};

// A status the service sent that the texts do not know: its first "-" read
// as a blank and every word capitalised ("no-show" reads "No Show").
export function statusTitle(status: string): string {
  return status.replace("-", " ").replace(/\b\p{L}/gu, (c) => c.toUpperCase());
}

export type ShiftChanges = {
  status: string;
  start_time: string;
  end_time: string;
  start_hour: number;
  end_hour: number;
  break_duration: number;
  breaks: ShiftBreak[];
  notes: string;
};

export const breakMinutesOf = (breaks: readonly ShiftBreak[]) => breaks.reduce((sum, b) => sum + (Number(b.duration_minutes) || 0), 0);

export function editedHours(start: string, end: string, breaks: readonly ShiftBreak[]) {
  const gross = grossHours(parseTimeToHours(start), parseTimeToHours(end));
  const breakMinutes = breakMinutesOf(breaks);
  return { gross, breakMinutes, net: Math.max(0, gross - breakMinutes / 60) };
}

const wholeHour = (time: string) => Math.trunc(Number(time.split(":")[0]) || 0);
const plainBreaks = (breaks: readonly ShiftBreak[]): ShiftBreak[] =>
  breaks.map((b) => ({ start_time: b.start_time, duration_minutes: Number(b.duration_minutes) || 0, label: b.label }));

export function shiftChangesOf(edit: { status: string; start_time: string; end_time: string; breaks: readonly ShiftBreak[]; notes: string }): ShiftChanges {
  return {
    status: edit.status,
    start_time: edit.start_time,
    end_time: edit.end_time,
    start_hour: wholeHour(edit.start_time),
    end_hour: wholeHour(edit.end_time),
    break_duration: breakMinutesOf(edit.breaks),
    breaks: plainBreaks(edit.breaks),
    notes: edit.notes,
  };
}

const sameBreaks = (a: readonly ShiftBreak[], b: readonly ShiftBreak[]) =>
  a.length === b.length &&
  a.every((x, i) => {
    const y = b[i] as ShiftBreak;
    return x.start_time === y.start_time && Number(x.duration_minutes) === Number(y.duration_minutes) && x.label === y.label;
  });

// The PATCH body: empty when nothing differs. A shift that takes its breaks
// from its template gets its own once the minutes differ from the
// template's, so a later change of the template leaves it as saved.
export function shiftUpdateBody(current: ShiftView, changes: ShiftChanges): Record<string, unknown> {
  const body: Record<string, unknown> = {};
  if (changes.notes !== current.notes) body.notes = changes.notes;
  if (changes.start_time !== current.start_time) body.startTime = changes.start_time;
  if (changes.end_time !== current.end_time) body.endTime = changes.end_time;
  if (!sameBreaks(changes.breaks, current.breaks) || changes.break_duration !== current.break_duration) {
    body.breaks = plainBreaks(changes.breaks);
    body.break_duration_minutes = changes.break_duration;
  }
  if (changes.status !== current.status) body.status = changes.status;
  return body;
}

// "Add Break": a 15-minute rest an hour in, or half-way through a longer
// shift, appended as it is.
export function withAddedBreak(breaks: readonly ShiftBreak[], start: string, end: string): ShiftBreak[] {
  const s = parseTimeToHours(start);
  const gross = grossHours(s, parseTimeToHours(end));
  return [...breaks, { start_time: formatClockTime(s + Math.max(1, gross / 2)), duration_minutes: 15, label: "Rest" }];
}

// What the dialog compares to know it was given another version of the
// shift; a reload that brings the same values keeps what is being edited.
export const shiftVersion = (s: ShiftView) => JSON.stringify([s.id, s.status, s.start_time, s.end_time, s.breaks, s.break_duration, s.notes, s.date]);
