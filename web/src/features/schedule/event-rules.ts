// What the event dialog decides before anything is sent: default lengths,
// which overlaps block a save and which only warn, how an event is split
// around a shift break, the request body, and how a shift's break list is
// rewritten when one break changes.
import type { BandBreak, EntryKind, ScheduleEntry, ShiftBand } from "./entries";
import { buildRRule, parseEventKey, parseRRule, sameRecurrence, type RecurrenceRule, type RecurrenceScope } from "./recurrence";

export type EditableKind = "meeting" | "training" | "task" | "break" | "other";
export type ConflictRule = "block" | "warn";

export const EVENT_DEFAULT_DURATIONS: Readonly<Record<EditableKind, number>> = { meeting: 60, training: 120, task: 120, break: 30, other: 60 };

export const BREAK_PRESETS = [
  { label: "Lunch", minutes: 30, key: "breakPresetLunch" },
  { label: "Rest", minutes: 15, key: "breakPresetRest" },
  { label: "Coffee break", minutes: 15, key: "breakPresetCoffee" },
] as const;

const B = "block";
const W = "warn";
export const EVENT_CONFLICT_RULES: Readonly<Record<EditableKind, Readonly<Record<EditableKind, ConflictRule>>>> = {
  meeting: { meeting: B, training: B, task: W, break: B, other: W },
  training: { meeting: B, training: B, task: B, break: B, other: W },
  task: { meeting: W, training: B, task: B, break: B, other: W },
  break: { meeting: B, training: B, task: B, break: B, other: B },
  other: { meeting: W, training: W, task: W, break: B, other: W },
};

export function conflictRule(saving: string, existing: string): ConflictRule {
  const row = EVENT_CONFLICT_RULES[saving as EditableKind];
  return row?.[existing as EditableKind] ?? "warn";
}

export function parseClock(text: string | undefined, fallback: string): [number, number] {
  const value = text && text.includes(":") ? text : fallback;
  const [h, m] = value.split(":");
  return [Number(h) || 0, Number(m) || 0];
}

export const clockText = (hours: number, minutes: number) => `${String(hours).padStart(2, "0")}:${String(minutes).padStart(2, "0")}`;

function addMinutes(time: string | undefined, fallback: string, minutes: number): string {
  const [h, m] = parseClock(time, fallback);
  const total = Math.round(h * 60 + m + minutes);
  return clockText(Math.floor(total / 60) % 24, ((total % 60) + 60) % 60);
}

// The end a kind change or a break preset gives.
export const endForKind = (startTime: string, kind: string) =>
  addMinutes(startTime, "09:00", EVENT_DEFAULT_DURATIONS[kind as EditableKind] ?? 60);
export const endForPreset = (startTime: string, minutes: number) => addMinutes(startTime, "12:00", minutes);

// The end after the start moved: the event keeps its length, so moving the
// start past the old end never leaves the end before the start.
export function endKeepingLength(startTime: string, endTime: string, nextStart: string): string {
  return addMinutes(nextStart, "09:00", Math.round(durationHours(startTime, endTime) * 60));
}

// Length in hours; an end at or before the start runs past midnight.
export function durationHours(startTime: string, endTime: string): number {
  const [sh, sm] = parseClock(startTime, "09:00");
  const [eh, em] = parseClock(endTime, "10:00");
  const start = sh + sm / 60;
  const end = eh + em / 60;
  return end > start ? end - start : 24 - start + end;
}

type Span = { start: number; end: number };

function formSpan(startTime: string, endTime: string): Span {
  const [sh, sm] = parseClock(startTime, "09:00");
  const start = sh + sm / 60;
  return { start, end: start + durationHours(startTime, endTime) };
}

function itemSpan(item: { startHour: number; startMinute: number; endHour: number; endMinute: number }): Span {
  const start = item.startHour + item.startMinute / 60;
  let end = item.endHour + item.endMinute / 60;
  if (end <= start) end += 24;
  return { start, end };
}

const overlaps = (a: Span, b: Span) => b.start < a.end && b.end > a.start;

export type EventTimes = { date: string; startTime: string; endTime: string; employeeId: string };

export function overlappingBreaks(form: EventTimes, bands: readonly ShiftBand[]): BandBreak[] {
  const span = formSpan(form.startTime, form.endTime);
  return bands
    .filter((band) => band.employeeId === form.employeeId && band.date === form.date)
    .flatMap((band) => band.breaks)
    .filter((b) => overlaps(span, itemSpan(b)));
}

export type Conflict = { entry: ScheduleEntry; rule: ConflictRule };

export function findConflicts(form: EventTimes & { type: string }, entries: readonly ScheduleEntry[], editedId?: string): Conflict[] {
  const span = formSpan(form.startTime, form.endTime);
  return entries
    .filter(
      (e) =>
        e.date === form.date &&
        e.employeeId === form.employeeId &&
        e.id !== editedId &&
        e.type !== "shift" &&
        !(e.type === "time-off" && e.pending) &&
        !e.sourceShiftId &&
        overlaps(span, itemSpan(e)),
    )
    .map((entry) => ({ entry, rule: conflictRule(form.type, entry.type) }));
}

export const blocks = (conflicts: readonly Conflict[]) => conflicts.some((c) => c.rule === "block");

// The stretches of the event that lie outside the overlapping breaks, as
// clock texts; a stretch may end past midnight.
export function splitAroundBreaks(startTime: string, endTime: string, breaks: readonly BandBreak[]): Array<{ startTime: string; endTime: string }> {
  const span = formSpan(startTime, endTime);
  const sorted = breaks.map(itemSpan).sort((a, b) => a.start - b.start);
  const blocksOut: Span[] = [];
  let point = span.start;
  for (const b of sorted) {
    if (b.start > point) blocksOut.push({ start: point, end: b.start });
    point = Math.max(point, b.end);
  }
  if (point < span.end) blocksOut.push({ start: point, end: span.end });
  const text = (hours: number) => {
    const total = Math.round(hours * 60);
    return clockText(Math.floor(total / 60) % 24, total % 60);
  };
  return blocksOut.map((b) => ({ startTime: text(b.start), endTime: text(b.end) }));
}

export type EventFormValues = {
  title: string;
  description: string;
  date: string;
  startTime: string;
  endTime: string;
  type: EditableKind | EntryKind;
  location: string;
  participants: string[];
  employeeId: string;
  meetingFormat: "discussion" | "standup" | "planning";
  projectId?: string;
  taskId?: string;
  subtaskId?: string;
};

export type SaveRights = { userId: string; canEditEvents: boolean };

// Local start and end of the form; an end at or before the start is on the next day.
export function eventMoments(values: Pick<EventFormValues, "date" | "startTime" | "endTime">): { start: Date; end: Date } {
  const [y = NaN, mo = NaN, d = NaN] = values.date.split("-").map(Number);
  const [sh, sm] = parseClock(values.startTime, "09:00");
  const [eh, em] = parseClock(values.endTime, "10:00");
  const start = new Date(y, mo - 1, d, sh, sm);
  const endSameDay = eh * 60 + em <= sh * 60 + sm ? d + 1 : d;
  return { start, end: new Date(y, mo - 1, endSameDay, eh, em) };
}

export type EventBody = Record<string, unknown>;

// The body of POST and PATCH /events, or a refusal when the user may not
// create events for the chosen employee.
export function eventBody(values: EventFormValues, rights: SaveRights, creating: boolean): EventBody | "own-events-only" {
  if (values.employeeId && values.employeeId !== rights.userId && !rights.canEditEvents) return "own-events-only";
  const { start, end } = eventMoments(values);
  const owner = rights.canEditEvents && values.employeeId ? values.employeeId : rights.userId;
  const organizer = rights.canEditEvents ? values.employeeId || undefined : rights.userId;
  const body: EventBody = { title: values.title };
  if (values.description) body.description = values.description;
  body.start_date = start.toISOString();
  body.end_date = end.toISOString();
  if (values.location) body.location = values.location;
  body.type = values.type;
  if (organizer) body.organizer_id = organizer;
  body.attendee_ids = values.participants.filter((p) => p !== owner);
  if (values.projectId) body.project_id = values.projectId;
  if (values.taskId) body.task_id = values.taskId;
  if (values.type === "meeting") body.meeting_format = values.meetingFormat;
  if (creating) body.user_id = owner;
  return body;
}

export type BreakValues = { label: string; start_time: string; duration_minutes: number };
export type ShiftBreakRecord = { start_time: string; duration_minutes: number; label: string };

const breakRecord = (b: BandBreak): ShiftBreakRecord => {
  let minutes = b.endHour * 60 + b.endMinute - (b.startHour * 60 + b.startMinute);
  if (minutes <= 0) minutes += 1440;
  return { start_time: clockText(b.startHour, b.startMinute), duration_minutes: minutes, label: b.label };
};

// Which of the band's breaks the entry stands for: the one starting at the
// entry's start; when two share a start, the one at the entry's own place.
function matchingBreak(band: ShiftBand, entry: ScheduleEntry): number {
  const matches = band.breaks.flatMap((b, i) => (b.startHour === entry.startHour && b.startMinute === entry.startMinute ? [i] : []));
  if (matches.length > 1 && entry.sourceBreakIndex !== undefined && matches.includes(entry.sourceBreakIndex)) return entry.sourceBreakIndex;
  return matches[0] ?? -1;
}

export function rewriteShiftBreaks(
  band: ShiftBand,
  entry: ScheduleEntry,
  change: BreakValues | "delete",
): { breaks: ShiftBreakRecord[]; break_duration_minutes: number } {
  const breaks = band.breaks.map(breakRecord);
  const index = matchingBreak(band, entry);
  if (change === "delete") {
    if (index >= 0) breaks.splice(index, 1);
  } else {
    const next = { start_time: change.start_time, duration_minutes: Number(change.duration_minutes), label: change.label };
    if (index >= 0) breaks[index] = next;
    else breaks.push(next);
  }
  return { breaks, break_duration_minutes: breaks.reduce((sum, b) => sum + b.duration_minutes, 0) };
}

export type DetailRights = { own: boolean; mayChange: boolean; guest: boolean; plainGuest: boolean };

export function detailRights(
  entry: ScheduleEntry,
  currentUserId: string,
  canEdit: boolean,
  canManageEmployee: (id: string) => boolean,
): DetailRights {
  const own = Boolean(currentUserId) && currentUserId === entry.employeeId;
  const mayChange = (canEdit || own) && (own || canManageEmployee(entry.employeeId));
  const guest = !own && (entry.participants ?? []).includes(currentUserId);
  const plainGuest = guest && !["shift", "time-off", "break"].includes(entry.type);
  return { own, mayChange, guest, plainGuest };
}

export type RecurrencePayload = { rrule: string; tz: string } | null;

// The PATCH of a repeating event: scope and occurrence, for "all" the series
// moved by as much as the occurrence moved, and the rule when it changed.
export function repeatingEventPatch(args: {
  body: EventBody;
  entry: Pick<ScheduleEntry, "id" | "occurrenceStart" | "rrule">;
  scope: RecurrenceScope;
  editedRule: RecurrenceRule | undefined;
  newStart: Date;
  newEnd: Date;
  seriesStart?: Date;
  timeZone: string;
}): { seriesId: string; body: EventBody } {
  const { seriesId, occurrenceStart: fromKey } = parseEventKey(args.entry.id);
  const occurrenceStart = args.entry.occurrenceStart || fromKey || "";
  const body: EventBody = { ...args.body, scope: args.scope, occurrence_start: occurrenceStart };
  let ruleStart = args.newStart;
  if (args.scope === "all" && args.seriesStart) {
    const moved = args.newStart.getTime() - new Date(occurrenceStart).getTime();
    const start = new Date(args.seriesStart.getTime() + (Number.isFinite(moved) ? moved : 0));
    const end = new Date(start.getTime() + (args.newEnd.getTime() - args.newStart.getTime()));
    body.start_date = start.toISOString();
    body.end_date = end.toISOString();
    ruleStart = start;
  }
  if (args.scope !== "this" && !sameRecurrence(parseRRule(args.entry.rrule), args.editedRule)) {
    body.recurrence = args.editedRule ? { rrule: buildRRule(args.editedRule, ruleStart), tz: args.timeZone } : null;
  }
  return { seriesId, body };
}

export type SplitStep = { block: number } & ({ send: "edited" } | { send: "update"; id: string; slot: number } | { send: "create"; slot: number });

// The requests of a split, given the events earlier tries of the same dialog
// created (by block, after the edited event's own). An edited event takes
// the first block; a block created before is updated rather than created
// again, and ones no longer needed are removed.
export function splitSteps(blockCount: number, editing: boolean, created: readonly string[]): { steps: SplitStep[]; surplus: string[] } {
  const steps: SplitStep[] = [];
  for (let block = 0; block < blockCount; block += 1) {
    if (editing && block === 0) {
      steps.push({ block, send: "edited" });
      continue;
    }
    const slot = editing ? block - 1 : block;
    const id = created[slot];
    steps.push(id ? { block, send: "update", id, slot } : { block, send: "create", slot });
  }
  const needed = Math.max(0, editing ? blockCount - 1 : blockCount);
  return { steps, surplus: created.slice(needed).filter(Boolean) };
}
