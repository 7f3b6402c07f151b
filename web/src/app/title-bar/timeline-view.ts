// The shift timeline's arithmetic, in minutes of the local day (0 to 1440):
// reading wall times, the visible range and its wheel zoom, the items drawn
// on it and the ticks. Pure; the component only wires it up.
import type { CalendarEvent } from "../../api/records/time";
import { eventColor, EVENT_TYPE_COLORS } from "./event-colors";
import { dayOf } from "./local-day";
import type { TimelineBreak } from "./day-status";

export const DAY_MINUTES = 1440;
export const MIN_SPAN_MINUTES = 60;
export const HALF_HOUR_TICKS_UP_TO = 300;
const ZOOM_BASE = 1.0015;
const DEFAULT_EVENT_MINUTES = 30;
const DEFAULT_BREAK_MINUTES = 30;

export type TimelineView = { from: number; to: number };
export type MinuteRange = { start: number; end: number };

export const WHOLE_DAY: TimelineView = { from: 0, to: DAY_MINUTES };

const WALL_TIME = /^(\d{1,2}):(\d{2})(?::\d{2})?$/;

// "HH:MM" (seconds allowed) as minutes of the day; "24:00" is the day's end.
export function wallMinutes(value: unknown): number | null {
  if (typeof value !== "string") return null;
  const m = WALL_TIME.exec(value.trim());
  if (!m) return null;
  const h = Number(m[1]);
  const min = Number(m[2]);
  if (min > 59) return null;
  if (h === 24 && min === 0) return DAY_MINUTES;
  return h <= 23 ? h * 60 + min : null;
}

// A shift's range; none when a time is malformed or the end is not after the
// start (an overnight shift is shown by its label alone).
export function shiftRange(start: unknown, end: unknown): MinuteRange | null {
  const s = wallMinutes(start);
  const e = wallMinutes(end);
  return s === null || e === null || e <= s ? null : { start: s, end: e };
}

// Wheel zoom: the minute under the pointer stays put, the span changes by
// 1.0015 per unit of vertical delta within one hour and the whole day, and
// the range is pushed back inside the day when it leaves it.
export function zoomView(view: TimelineView, pointerMinute: number, deltaY: number): TimelineView {
  const span = view.to - view.from;
  const next = Math.min(DAY_MINUTES, Math.max(MIN_SPAN_MINUTES, span * ZOOM_BASE ** deltaY));
  const ratio = span > 0 ? (pointerMinute - view.from) / span : 0.5;
  let from = pointerMinute - ratio * next;
  if (from < 0) from = 0;
  if (from + next > DAY_MINUTES) from = DAY_MINUTES - next;
  return { from, to: from + next };
}

export function minuteAt(view: TimelineView, fraction: number): number {
  return view.from + Math.min(1, Math.max(0, fraction)) * (view.to - view.from);
}

export function percentOf(view: TimelineView, minute: number): number {
  return ((minute - view.from) / (view.to - view.from)) * 100;
}

export type TimelineItem = {
  key: string;
  start: number;
  end: number;
  label: string;
  color: string;
  type: string;
};

// Minutes from today's local midnight to a service time (negative before
// today, beyond 1440 after it); a date-only text is its day's midnight.
function minutesFromToday(value: string, today: string): number | null {
  const [y, m, d] = today.split("-").map(Number) as [number, number, number];
  const midnight = new Date(y, m - 1, d).getTime();
  const at = /^\d{4}-\d{2}-\d{2}$/.test(value)
    ? new Date(Number(value.slice(0, 4)), Number(value.slice(5, 7)) - 1, Number(value.slice(8, 10))).getTime()
    : new Date(value).getTime();
  return Number.isNaN(at) ? null : (at - midnight) / 60_000;
}

const clip = (minute: number) => Math.min(DAY_MINUTES, Math.max(0, minute));

export function timelineItems(events: readonly CalendarEvent[], breaks: readonly TimelineBreak[], today: string): TimelineItem[] {
  const items: TimelineItem[] = [];
  events.forEach((event, i) => {
    if (typeof event.start_date !== "string" || dayOf(event.start_date) !== today) return;
    const start = minutesFromToday(event.start_date, today);
    if (start === null) return;
    const endAt = typeof event.end_date === "string" ? minutesFromToday(event.end_date, today) : null;
    const end = endAt !== null && endAt > start ? endAt : start + DEFAULT_EVENT_MINUTES;
    items.push({
      key: `event:${String(event.id ?? event._id ?? i)}:${i}`,
      start: clip(start),
      end: clip(end),
      label: typeof event.title === "string" && event.title !== "" ? event.title : "(untitled)",
      color: eventColor(event),
      type: typeof event.type === "string" && event.type !== "" ? event.type.toLowerCase() : "other",
    });
  });
  breaks.forEach((b, i) => {
    const start = wallMinutes(b.start_time);
    if (start === null) return;
    const minutes = typeof b.duration_minutes === "number" && b.duration_minutes > 0 ? b.duration_minutes : DEFAULT_BREAK_MINUTES;
    items.push({
      key: `break:${i}`,
      start,
      end: clip(start + minutes),
      label: b.label || "Break",
      color: EVENT_TYPE_COLORS.break as string,
      type: "break",
    });
  });
  return items.sort((a, b) => a.start - b.start);
}

export type TimelineTick = { minute: number; label: string; major: boolean; half: boolean };

// A minute of the day as HH:MM; the day's end reads "24:00".
export function minuteClock(minute: number): string {
  const m = Math.round(clip(minute));
  return `${String(Math.floor(m / 60)).padStart(2, "0")}:${String(m % 60).padStart(2, "0")}`;
}

export function timelineTicks(view: TimelineView): TimelineTick[] {
  const ticks: TimelineTick[] = [];
  for (let h = Math.ceil(view.from / 60); h * 60 <= view.to; h += 1) {
    ticks.push({ minute: h * 60, label: String(h).padStart(2, "0"), major: h % 6 === 0, half: false });
  }
  if (view.to - view.from <= HALF_HOUR_TICKS_UP_TO) {
    for (let h = Math.floor(view.from / 60); h * 60 + 30 <= view.to; h += 1) {
      const minute = h * 60 + 30;
      if (minute >= view.from) ticks.push({ minute, label: ":30", major: false, half: true });
    }
  }
  return ticks.sort((a, b) => a.minute - b.minute);
}
