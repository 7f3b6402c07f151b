// Dates and durations of the change screens. Texts without a zone (the
// "yyyy-MM-dd" planned dates and the fields' "yyyy-MM-ddTHH:mm") are read as
// local time; full ISO texts keep their offset. Pure apart from the unit
// letters and the date locale of the interface language.
import { format, isValid, parseISO } from "date-fns";
import i18next from "i18next";

import { dateLocale } from "../../../lib/date-locale";

export { formatRelativeTime, nameInitials } from "../incident-format";

const UNITS = { minShort: "m", hourShort: "h", daysShortUnit: "d", secShort: "s" } as const;
type Unit = keyof typeof UNITS;

function unit(key: Unit): string {
  const text = i18next.isInitialized ? i18next.t(`support:${key}`) : "";
  return text && text !== key && text !== `support:${key}` ? text : UNITS[key];
}

function readDate(text: string | null | undefined): Date | null {
  if (!text) return null;
  const date = parseISO(text);
  return isValid(date) ? date : null;
}

function formatWith(text: string | null | undefined, pattern: string): string {
  if (!text) return "--";
  const date = readDate(text);
  return date ? format(date, pattern, { locale: dateLocale() }) : text;
}

export const formatChangeDate = (text: string | null | undefined) => formatWith(text, "MMM d, yyyy");
export const formatChangeDateTime = (text: string | null | undefined) => formatWith(text, "MMM d, yyyy HH:mm");

export function formatDurationMinutes(minutes: number | null | undefined): string {
  if (minutes === null || minutes === undefined || !Number.isFinite(minutes)) return "--";
  if (minutes < 60) return `${minutes}${unit("minShort")}`;
  const h = Math.floor(minutes / 60);
  const r = minutes % 60;
  if (h >= 24) {
    const rest = h % 24;
    return `${Math.floor(h / 24)}${unit("daysShortUnit")}${rest ? ` ${rest}${unit("hourShort")}` : ""}`;
  }
  return `${h}${unit("hourShort")}${r ? ` ${r}${unit("minShort")}` : ""}`;
}

export function formatImplementationElapsed(ms: number): string {
  const s = Math.max(0, Math.floor(ms / 1000));
  const days = Math.floor(s / 86400);
  const hours = Math.floor(s / 3600) % 24;
  const minutes = Math.floor(s / 60) % 60;
  const seconds = s % 60;
  const [d, h, m, sec] = [unit("daysShortUnit"), unit("hourShort"), unit("minShort"), unit("secShort")];
  if (days) return `${days}${d} ${hours}${h} ${minutes}${m}`;
  if (hours) return `${hours}${h} ${minutes}${m} ${seconds}${sec}`;
  return `${minutes}${m} ${seconds}${sec}`;
}

export function toDateInputValue(text: string | null | undefined): string {
  const date = readDate(text);
  return date ? format(date, "yyyy-MM-dd") : "";
}

export function toDateTimeInputValue(text: string | null | undefined): string {
  const date = readDate(text);
  return date ? format(date, "yyyy-MM-dd'T'HH:mm") : "";
}

// A local "yyyy-MM-ddTHH:mm" from a field as the instant in UTC, or null.
export function fromDateTimeInputValue(text: string): string | null {
  const date = readDate(text.trim());
  return date ? date.toISOString() : null;
}

export function elapsedHoursSince(start: string | null | undefined, now: number): number | null {
  const date = readDate(start);
  if (!date || now <= date.getTime()) return null;
  return Math.round(((now - date.getTime()) / 3600000) * 100) / 100;
}

// Planned dates are whole days: every calendar day of the inclusive range
// allows 24 hours. Days are counted on the calendar, not as elapsed hours, so
// a range across a daylight-saving change still gives 24 per day.
export function maxDurationHoursForDates(start: string | null | undefined, end: string | null | undefined): number | null {
  const from = readDate(start);
  const to = readDate(end);
  if (!from || !to) return null;
  const day = (d: Date) => Date.UTC(d.getFullYear(), d.getMonth(), d.getDate());
  const days = Math.round((day(to) - day(from)) / 86400000) + 1;
  return Math.max(1, days * 24);
}
