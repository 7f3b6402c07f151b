// Dates and durations of the support lists and exports. The unit letters
// and phrases come from the `support` translations at each call, so a
// language switch applies to the next drawing. Pure apart from the clock.
import { format, isValid, parseISO } from "date-fns";
import i18next from "i18next";

import { dateLocale } from "../../lib/date-locale";

const FALLBACK: Readonly<Record<string, string>> = {
  minShort: "m",
  hourShort: "h",
  daysShortUnit: "d",
  justNow: "Just now",
  minsAgo: "{{count}}m ago",
  hoursAgo: "{{count}}h ago",
  daysAgo: "{{count}}d ago",
};

function text(key: string, count?: number): string {
  const options = count === undefined ? {} : { count };
  const found = i18next.isInitialized && i18next.exists(`support:${key}`) ? i18next.t(`support:${key}`, options) : "";
  return found || (FALLBACK[key] ?? key).replace("{{count}}", String(count ?? ""));
}

// A bare date is local midnight and a time without an offset local time,
// as the ISO reading of date-fns takes them.
export function parseSupportInstant(value: string | null | undefined): Date | null {
  const ms = instantMs(value);
  return ms === null ? null : new Date(ms);
}

// A table draws the same few thousand instants on every redraw and re-sort,
// and reading ISO text and formatting with a locale are the costly part of
// a cell. Both results hang only on the text, the pattern, the language and
// the machine's time zone, so they are kept; the stores are emptied when
// they grow past a few lists' worth, or when the time zone (looked at once
// a second at most) has changed.
const KEPT_MAX = 20000;
const instants = new Map<string, number | null>();
const formatted = new Map<string, string>();
let keptZone: string | undefined;
let zoneSeenAt = -Infinity;

function keepCurrent(): void {
  const now = Date.now();
  if (now - zoneSeenAt < 1000 && now >= zoneSeenAt) return;
  zoneSeenAt = now;
  const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
  if (zone === keptZone) return;
  keptZone = zone;
  instants.clear();
  formatted.clear();
}

function keep<V>(store: Map<string, V>, key: string, value: V): V {
  if (store.size >= KEPT_MAX) store.clear();
  store.set(key, value);
  return value;
}

function instantMs(value: string | null | undefined): number | null {
  if (typeof value !== "string") return null;
  keepCurrent();
  const found = instants.get(value);
  if (found !== undefined) return found;
  const text = value.trim();
  const date = text === "" ? null : parseISO(text);
  return keep(instants, value, date && isValid(date) ? date.getTime() : null);
}

export function formatSupportDate(value: string | null | undefined, pattern: string): string {
  const ms = instantMs(value);
  if (ms === null) return "—";
  const locale = dateLocale();
  const key = `${locale.code ?? ""}\u0000${pattern}\u0000${value}`;
  const found = formatted.get(key);
  if (found !== undefined) return found;
  return keep(formatted, key, format(new Date(ms), pattern, { locale }));
}

// Halves go up; a whole number of the next unit shows in that unit.
export function formatCompactMinutes(minutes: number): string {
  const n = Math.max(0, Math.floor(minutes));
  if (n < 60) return `${n}${text("minShort")}`;
  if (n < 1440) return `${Math.floor(n / 60 + 0.5)}${text("hourShort")}`;
  return `${Math.floor(n / 1440 + 0.5)}${text("daysShortUnit")}`;
}

export function formatTimeAgo(value: string | null | undefined, now: number = Date.now()): string {
  const date = parseSupportInstant(value);
  if (!date) return "—";
  const minutes = Math.floor((now - date.getTime()) / 60000);
  if (minutes < 1) return text("justNow");
  if (minutes < 60) return text("minsAgo", minutes);
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return text("hoursAgo", hours);
  return text("daysAgo", Math.floor(hours / 24));
}

export function formatElapsedShort(ms: number): string {
  const total = Math.max(0, Math.floor((Number.isFinite(ms) ? ms : 0) / 60000));
  const days = Math.floor(total / 1440);
  const hours = Math.floor(total / 60) % 24;
  const minutes = total % 60;
  if (days > 0) return `${days}${text("daysShortUnit")} ${hours}${text("hourShort")}`;
  if (hours > 0) return `${hours}${text("hourShort")} ${minutes}${text("minShort")}`;
  return `${minutes}${text("minShort")}`;
}

// The first wait of a live elapsed time, so each redraw falls just after a
// whole minute since the start.
export function nextElapsedTick(startMs: number, now: number = Date.now()): number {
  const since = Math.max(0, now - startMs);
  return 60000 - (since % 60000) + 50;
}

export type SlaCellState =
  | { kind: "none" }
  | { kind: "met" }
  | { kind: "breached" }
  | { kind: "overdue"; minutes: number }
  | { kind: "left"; minutes: number; tone: "urgent" | "soon" | "calm" };

// How one incident stands against one target; the list never computes a
// due time, it only reads the service's.
export function slaCellState(due: string | null | undefined, breached: boolean, isClosed: boolean, now: number = Date.now()): SlaCellState {
  const at = parseSupportInstant(due);
  if (!at) return { kind: "none" };
  if (isClosed && !breached) return { kind: "met" };
  if (breached) return { kind: "breached" };
  const diff = at.getTime() - now;
  if (diff < 0) return { kind: "overdue", minutes: Math.floor(-diff / 60000) };
  const minutes = Math.floor(diff / 60000);
  return { kind: "left", minutes, tone: minutes < 60 ? "urgent" : minutes < 240 ? "soon" : "calm" };
}
