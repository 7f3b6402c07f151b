// Repeating events. The service stores a series once with an RRULE text and
// the time zone of whoever set it, and expands it itself; the front end only
// turns the small subset its editor offers into rule text and back, and
// describes a rule in one sentence.
import { addDays, format, isValid } from "date-fns";
import type { TFunction } from "i18next";
import { dateLocale } from "../../lib/date-locale";

export type RecurrenceFreq = "DAILY" | "WEEKLY" | "MONTHLY" | "YEARLY";
export type WeekdayCode = "MO" | "TU" | "WE" | "TH" | "FR" | "SA" | "SU";
export type RecurrenceEnds = "never" | "on" | "after";

export type RecurrenceRule = {
  freq: RecurrenceFreq;
  interval: number;
  byDay: WeekdayCode[];
  monthly: "date" | "nth";
  ends: RecurrenceEnds;
  until: string;
  count: number;
};

export type RecurrenceScope = "this" | "following" | "all";

export const WEEKDAY_CODES: readonly WeekdayCode[] = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"];
export const MAX_RECURRENCE_COUNT = 500;
export const MAX_RECURRENCE_INTERVAL = 99;
const FREQS: readonly RecurrenceFreq[] = ["DAILY", "WEEKLY", "MONTHLY", "YEARLY"];
const WORK_WEEK = "MO,TU,WE,TH,FR";

export function weekdayCode(date: Date): WeekdayCode {
  // getDay counts from Sunday; the codes run from Monday.
  return WEEKDAY_CODES[(date.getDay() + 6) % 7] ?? "MO";
}

export function nthWeekdayIndex(date: Date): number {
  const day = date.getDate();
  return day > 28 ? -1 : Math.ceil(day / 7);
}

export function defaultRecurrenceRule(freq: RecurrenceFreq): RecurrenceRule {
  return { freq, interval: 1, byDay: [], monthly: "date", ends: "never", until: "", count: 10 };
}

const whole = (value: unknown) => Math.trunc(Number(value));

export function clampInterval(value: unknown): number {
  const n = whole(value);
  if (!Number.isFinite(n)) return 1;
  return Math.min(MAX_RECURRENCE_INTERVAL, Math.max(1, n));
}

export function clampCount(value: unknown): number {
  const n = whole(value);
  if (!Number.isFinite(n)) return 1;
  return Math.min(MAX_RECURRENCE_COUNT, Math.max(1, n));
}

const pad = (n: number, width = 2) => String(n).padStart(width, "0");

// The last second of a local day written as a UTC moment, the way UNTIL wants it.
function untilMoment(day: string): string | undefined {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day);
  if (!m) return undefined;
  const end = new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]), 23, 59, 59);
  if (!isValid(end)) return undefined;
  return (
    `${pad(end.getUTCFullYear(), 4)}${pad(end.getUTCMonth() + 1)}${pad(end.getUTCDate())}` +
    `T${pad(end.getUTCHours())}${pad(end.getUTCMinutes())}${pad(end.getUTCSeconds())}Z`
  );
}

const chosenDays = (rule: RecurrenceRule) => WEEKDAY_CODES.filter((code) => rule.byDay.includes(code));

export function buildRRule(rule: RecurrenceRule, start: Date): string {
  const parts = [`FREQ=${rule.freq}`];
  const interval = whole(rule.interval);
  if (interval > 1) parts.push(`INTERVAL=${interval}`);
  if (rule.freq === "WEEKLY") {
    const days = chosenDays(rule);
    parts.push(`BYDAY=${days.length ? days.join(",") : weekdayCode(start)}`);
  } else if (rule.freq === "MONTHLY") {
    parts.push(rule.monthly === "nth" ? `BYDAY=${nthWeekdayIndex(start)}${weekdayCode(start)}` : `BYMONTHDAY=${start.getDate()}`);
  }
  if (rule.ends === "after") {
    parts.push(`COUNT=${clampCount(rule.count || 1)}`);
  } else if (rule.ends === "on") {
    const until = untilMoment(rule.until);
    if (until) parts.push(`UNTIL=${until}`);
  }
  return parts.join(";");
}

function parseUntil(value: string): string {
  const m = /^(\d{4})(\d{2})(\d{2})(?:T(\d{2})(\d{2})(\d{2})(Z)?)?$/.exec(value);
  if (!m) return "";
  const [, y, mo, d, h, mi, s, z] = m;
  if (h === undefined) {
    const day = new Date(Number(y), Number(mo) - 1, Number(d));
    return isValid(day) && day.getDate() === Number(d) ? `${y}-${mo}-${d}` : "";
  }
  const args = [Number(y), Number(mo) - 1, Number(d), Number(h), Number(mi), Number(s)] as const;
  const moment = z ? new Date(Date.UTC(...args)) : new Date(...args);
  return isValid(moment) ? format(moment, "yyyy-MM-dd") : "";
}

export function parseRRule(text: string | null | undefined): RecurrenceRule | undefined {
  if (!text || !text.trim()) return undefined;
  const body = text.trim().replace(/^rrule:/i, "");
  const fields = new Map<string, string>();
  for (const part of body.split(";")) {
    const eq = part.indexOf("=");
    if (eq <= 0 || eq === part.length - 1) continue;
    fields.set(part.slice(0, eq).trim().toUpperCase(), part.slice(eq + 1).trim().toUpperCase());
  }
  const freq = fields.get("FREQ") as RecurrenceFreq | undefined;
  if (!freq || !FREQS.includes(freq)) return undefined;

  const intervalNumber = Number(fields.get("INTERVAL"));
  const interval = Number.isFinite(intervalNumber) && intervalNumber > 0 ? Math.max(1, Math.trunc(intervalNumber)) : 1;
  const byDayEntries = (fields.get("BYDAY") ?? "").split(",").map((s) => s.trim()).filter(Boolean);
  const byDay = freq === "WEEKLY" ? (byDayEntries.filter((e) => WEEKDAY_CODES.includes(e as WeekdayCode)) as WeekdayCode[]) : [];
  const monthly = freq === "MONTHLY" && byDayEntries.some((e) => /^[+-]?\d/.test(e)) ? "nth" : "date";
  const until = fields.has("UNTIL") ? parseUntil(fields.get("UNTIL") ?? "") : "";
  const ends: RecurrenceEnds = fields.has("COUNT") ? "after" : until ? "on" : "never";
  const countNumber = Math.trunc(Number(fields.get("COUNT")));
  const count = Number.isFinite(countNumber) && countNumber !== 0 ? countNumber : 10;
  return { freq, interval, byDay, monthly, ends, until, count };
}

export function isCustomRecurrence(rule: RecurrenceRule, start: Date): boolean {
  if (rule.interval > 1) return true;
  if (rule.freq === "WEEKLY" && rule.byDay.length > 0) {
    const own = weekdayCode(start);
    return !rule.byDay.every((d) => d === own);
  }
  return rule.freq === "MONTHLY" && rule.monthly === "nth";
}

// Full weekday name of a code in the interface language: any Monday serves.
function weekdayName(code: WeekdayCode): string {
  const monday = new Date(2024, 0, 1);
  return format(addDays(monday, WEEKDAY_CODES.indexOf(code)), "EEEE", { locale: dateLocale() });
}

export function nthWeekdayLabels(start: Date, t: TFunction): { nth: string; weekday: string } {
  const index = nthWeekdayIndex(start);
  const code = weekdayCode(start);
  const gender = t(`wdGender_${code}`, { ns: "schedule", defaultValue: "" });
  const key = index === -1 ? "nthLast" : `nth_${index}`;
  return { nth: t(key, { ns: "schedule", context: gender || undefined }), weekday: weekdayName(code) };
}

function ruleSentence(rule: RecurrenceRule, start: Date, t: TFunction): string {
  const count = rule.interval;
  const many = count > 1;
  const o = { ns: "schedule" };
  switch (rule.freq) {
    case "DAILY":
      return many ? t("recurSumDailyN", { ...o, count }) : t("recurSumDaily", o);
    case "WEEKLY": {
      const days = chosenDays(rule);
      const codes = days.length ? days : [weekdayCode(start)];
      if (!many && codes.join(",") === WORK_WEEK) return t("recurSumWeekdays", o);
      const names = codes.map(weekdayName).join(", ");
      return many ? t("recurSumWeeklyN", { ...o, count, days: names }) : t("recurSumWeekly", { ...o, days: names });
    }
    case "MONTHLY": {
      if (rule.monthly === "nth") {
        const { nth, weekday } = nthWeekdayLabels(start, t);
        return many ? t("recurSumMonthlyNthN", { ...o, count, nth, weekday }) : t("recurSumMonthlyNth", { ...o, nth, weekday });
      }
      const day = start.getDate();
      return many ? t("recurSumMonthlyDateN", { ...o, count, day }) : t("recurSumMonthlyDate", { ...o, day });
    }
    default: {
      const date = format(start, "d MMMM", { locale: dateLocale() });
      return many ? t("recurSumYearlyN", { ...o, count, date }) : t("recurSumYearly", { ...o, date });
    }
  }
}

export function describeRecurrence(rule: RecurrenceRule, start: Date, t: TFunction): string {
  const o = { ns: "schedule", interpolation: { escapeValue: false } };
  let text = t("recurSumAt", { ...o, rule: ruleSentence(rule, start, t), time: format(start, "HH:mm") });
  if (rule.ends === "after") {
    text = t("recurSumCount", { ...o, rule: text, count: clampCount(rule.count) });
  } else if (rule.ends === "on" && rule.until) {
    const [y = NaN, m = NaN, d = NaN] = rule.until.split("-").map(Number);
    const until = new Date(y, m - 1, d);
    if (isValid(until)) text = t("recurSumUntil", { ...o, rule: text, date: format(until, "d MMM yyyy", { locale: dateLocale() }) });
  }
  return text.charAt(0).toUpperCase() + text.slice(1);
}

// Field-by-field comparison: adding, changing and removing a rule all count.
export function sameRecurrence(a: RecurrenceRule | undefined, b: RecurrenceRule | undefined): boolean {
  if (!a || !b) return !a && !b;
  return (
    a.freq === b.freq &&
    a.interval === b.interval &&
    a.monthly === b.monthly &&
    a.ends === b.ends &&
    a.until === b.until &&
    a.count === b.count &&
    a.byDay.length === b.byDay.length &&
    a.byDay.every((d, i) => d === b.byDay[i])
  );
}

// An occurrence's key is the series id, "@", and the occurrence start.
export function parseEventKey(id: string): { seriesId: string; occurrenceStart?: string } {
  const at = id.indexOf("@");
  return at < 0 ? { seriesId: id } : { seriesId: id.slice(0, at), occurrenceStart: id.slice(at + 1) };
}

export function untilDefault(until: string, start: Date): string {
  return until || format(addDays(start, 90), "yyyy-MM-dd");
}
